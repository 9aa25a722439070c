#pragma once

#include <QIcon>

namespace tavrin {

// The product mark as the application's icon, for the window and the tray: the installed icon of the
// desktop's theme where there is one, else the same mark compiled into the app.
QIcon appIcon();

} // namespace tavrin
