#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace tavrin::files {

// The calls of a whole-file write that a full or failing disk makes fail. Each behaves like its POSIX
// namesake (a count, or -1 with errno set); empty ones are the system's own. Tests replace them to fail
// part-way.
struct WriteCalls {
    std::function<qint64(int descriptor, const char* data, qint64 size)> write;
    std::function<int(int descriptor)> sync;
};

// Replaces the file at `path` with `bytes`, whole or not at all. The bytes go to a new file beside it
// (created afresh, so no link is followed), every write and the sync to disk are checked, and only then
// is it renamed over `path`, which replaces a link there rather than what it points to. On failure the old
// file is as it was, nothing is left behind and `error` says why.
bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* error, const WriteCalls& calls = {});

// Makes `path` a folder that only this user can enter: created with mode 0700 (with any missing parents),
// or, when it exists, checked to be a real folder (not a link) owned by this user and narrowed to 0700.
// False, with `error` saying why, when it is not one.
bool makePrivateDirectory(const QString& path, QString* error);

// Removes the entry `name` from `folder` when the folder is a real one of this user's (not reached through a
// link), so a link planted in its place cannot steer the removal elsewhere.
void removeFromOwnDirectory(const QString& folder, const QString& name);

// The whole file at `path` when it is a regular file of this user's, not a link in its last part, and at
// most `maxBytes` long. It is opened without blocking and checked through the opened descriptor, so a pipe,
// a device or a link planted there by someone else is refused rather than read. Nothing otherwise, with
// `error` saying why.
std::optional<QByteArray> readOwnFile(const QString& path, qint64 maxBytes, QString* error);

// Renames the file at `path` to a name beside it that says it could not be used, so nothing writes over
// it. The new path, or nothing when the rename failed.
std::optional<QString> keepAside(const QString& path);

// The size of the file at `path` when it is a regular file of this user's, looked at without following a
// link in its last part; -1 otherwise.
qint64 ownFileSize(const QString& path);

} // namespace tavrin::files
