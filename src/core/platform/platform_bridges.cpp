#include "core/platform/platform_bridges.h"

#include "core/platform/freedesktop_notifier.h"
#include "core/platform/mpris_media_controls.h"
#include "core/platform/tray_message_notifier.h"

namespace tavrin {

std::unique_ptr<MediaControls> makeMediaControls(const QDBusConnection& bus) {
    if (!bus.isConnected())
        return std::make_unique<NullMediaControls>();
    return std::make_unique<MprisMediaControls>(bus);
}

std::unique_ptr<DesktopNotifier> makeDesktopNotifier(QSystemTrayIcon* tray, const QDBusConnection& bus) {
    // With a bus but neither a server nor a tray, the server is still the better bet: one may start later.
    if (FreedesktopNotifier::serverAvailable(bus) || (bus.isConnected() && !tray))
        return std::make_unique<FreedesktopNotifier>(bus);
    return std::make_unique<TrayMessageNotifier>(tray);
}

} // namespace tavrin
