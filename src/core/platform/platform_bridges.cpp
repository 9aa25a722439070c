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

std::unique_ptr<DesktopNotifier> makeDesktopNotifier(TrayMessageNotifier::TrayProvider tray,
                                                     const QDBusConnection& bus) {
    // With a bus but no server the server is still the better bet: one may start later, and a tray on a
    // bus shows its messages through that same server.
    if (bus.isConnected() || FreedesktopNotifier::serverAvailable(bus))
        return std::make_unique<FreedesktopNotifier>(bus);
    return std::make_unique<TrayMessageNotifier>(std::move(tray));
}

std::unique_ptr<TrayHost> makeTrayHost(const QDBusConnection& bus) {
    if (bus.isConnected())
        return std::make_unique<StatusNotifierTrayHost>(bus);
    return std::make_unique<ToolkitTrayHost>();
}

} // namespace tavrin
