#pragma once

#include <QString>

namespace tavrin::settingsFile {

// Far larger than what the app keeps there (a few choices, the favourites, the last mix), small enough
// that QSettings reads and parses it at start-up without a noticeable pause.
inline constexpr qint64 kMaxBytes = 1024 * 1024;

// The file a default QSettings of this application reads on Linux, worked out without opening it: a
// QSettings reads its file as it is made.
QString userPath();

// Renames the file at `path` aside, with one log line, when it is larger than kMaxBytes: QSettings would
// read it whole on the GUI thread. The app then starts with its defaults.
void keepAsideIfOversized(const QString& path);

} // namespace tavrin::settingsFile
