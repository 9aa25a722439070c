/*
 * Gathers facts about the drawing environment into a RenderingHost and decides from them whether
 * Qt Quick's software renderer should be used.
 */
#include "core/platform/rendering_host.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdlib>
#include <xcb/xcb.h>

namespace tavrin {
namespace {

// Asks the X server whether it has the named extension; a failed query gives a null reply and
// counts as absent, and the reply is released with free(), as xcb requires.
bool x11HasExtension(xcb_connection_t* connection, const char* name) {
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, uint16_t(qstrlen(name)), name);
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

} // namespace

bool prefersSoftwareRendering(const RenderingHost& host) {
    if (host.backendChosenByUser)
        return false;
    if (host.softwareOpenGlForced || !host.hasGpuRenderNode)
        return true;
    return host.isX11 && !host.x11DirectRendering;
}

RenderingHost currentRenderingHost() {
    RenderingHost host;
    host.backendChosenByUser =
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    host.softwareOpenGlForced = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    host.hasGpuRenderNode =
        !QDir(u"/dev/dri"_qs).entryList({u"renderD*"_qs}, QDir::System | QDir::Files).isEmpty();
    // Only an X11 session gives a connection; elsewhere, or with no application object, isX11 and
    // x11DirectRendering stay false.
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        host.isX11 = true;
        host.x11DirectRendering = x11HasExtension(connection, "DRI3") || x11HasExtension(connection, "DRI2");
    }
    return host;
}

} // namespace tavrin
