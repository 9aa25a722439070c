#pragma once

#include "mix/saved/playlist_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace tavrin {

// Every saved mix in one file the person keeps where they like, in the mixes file's own format, and such a
// file brought back. A backup is read like the mixes file: bounded, and a mix that cannot be read costs
// only itself.
namespace mixBackup {

// Replaces the file whole or leaves it as it was; false, with the reason, when it was not written.
bool write(const QString& path, const QList<PlaylistItem>& mixes, QString* error);
// The mixes in the file; none, with the reason, when it is no list of mixes.
std::optional<QList<PlaylistItem>> read(const QString& path, QString* error);

struct Merged {
    QList<PlaylistItem> added; // in the file's order, as saved mixes
    int alreadyThere = 0;
};
// What a backup adds to the mixes present: a mix they hold already (the same in all but id and date) is
// left out, a name in use gets " (2)", " (3)", ... and an id in use is replaced by idBase and a number.
Merged merge(const QList<PlaylistItem>& present, const QList<PlaylistItem>& incoming, const QString& idBase);

} // namespace mixBackup
} // namespace tavrin
