#pragma once

#include <QStringList>

namespace tavrin::tool {

// One subcommand: its arguments (without the program and command names) in, the process exit code out.
// It may run the application's event loop.
using Command = int (*)(const QStringList& arguments);

int demuxCommand(const QStringList& arguments);
int fetchCommand(const QStringList& arguments);
int renderCommand(const QStringList& arguments);

} // namespace tavrin::tool
