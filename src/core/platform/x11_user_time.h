#pragma once

#include <functional>

class QWindow;

namespace tavrin {

// Runs `then` once the toolkit holds a fresh X server timestamp, so that the focus request made in
// `then` is not older than the last focus change of another program: the X server, and a window
// manager that prevents focus stealing, ignore a request stamped before it. The toolkit stamps its
// requests with the time of the last X event it saw, which after a quiet spell predates that change.
// A zero-length append to a property of the window brings a PropertyNotify with the server's time;
// `then` runs after the toolkit has read it. Elsewhere than on X11, or without a native window, it
// runs at once.
void withFreshX11UserTime(QWindow* window, std::function<void()> then);

} // namespace tavrin
