#pragma once

#include "core/platform/desktop_notifier.h"
#include "core/platform/media_controls.h"

#include <QDBusConnection>

#include <memory>

class QSystemTrayIcon;

namespace tavrin {

// The MPRIS player when a session bus is there, the silent stand-in otherwise.
std::unique_ptr<MediaControls> makeMediaControls(const QDBusConnection& bus = QDBusConnection::sessionBus());

// Notifications through the desktop's notification server when one is reachable, else as messages of
// the given tray icon (which may be null, or go away before the notifier does).
std::unique_ptr<DesktopNotifier>
makeDesktopNotifier(QSystemTrayIcon* tray, const QDBusConnection& bus = QDBusConnection::sessionBus());

} // namespace tavrin
