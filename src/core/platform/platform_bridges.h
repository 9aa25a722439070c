#pragma once

#include "core/platform/desktop_notifier.h"
#include "core/platform/media_controls.h"
#include "core/platform/tray_host.h"
#include "core/platform/tray_message_notifier.h"

#include <QDBusConnection>

#include <memory>

namespace tavrin {

// The MPRIS player when a session bus is there, the silent stand-in otherwise.
std::unique_ptr<MediaControls> makeMediaControls(const QDBusConnection& bus = QDBusConnection::sessionBus());

// Notifications through the desktop's notification server when one is reachable, else as messages of
// the tray icon that the provider gives (none yet, or one that goes away before the notifier does).
std::unique_ptr<DesktopNotifier>
makeDesktopNotifier(TrayMessageNotifier::TrayProvider tray,
                    const QDBusConnection& bus = QDBusConnection::sessionBus());

// The StatusNotifier tray of the session bus, which may turn up after start; the toolkit's own check
// where there is no bus.
std::unique_ptr<TrayHost> makeTrayHost(const QDBusConnection& bus = QDBusConnection::sessionBus());

} // namespace tavrin
