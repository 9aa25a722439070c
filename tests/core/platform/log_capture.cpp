/*
 * Swaps in a process-wide Qt message handler that appends debug messages to the one live capture,
 * and puts the previous handler back on destruction.
 */
#include "log_capture.h"

namespace {
LogCapture* g_active = nullptr;
}

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler(&LogCapture::handler)) {
    g_active = this;
}

LogCapture::~LogCapture() {
    g_active = nullptr;
    qInstallMessageHandler(m_previous);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg && g_active)
        g_active->m_lines.append(message);
}
