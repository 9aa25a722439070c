#pragma once

#include <QStringList>
#include <QtGlobal>

namespace tavrin::testing {

// Collects the debug lines logged while it is alive, for tests that check the exact log lines.
class LogCapture {
public:
    LogCapture() {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        s_lines.append(message);
    }

    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

} // namespace tavrin::testing
