#pragma once

#include "core/services/safe_files.h"
#include "mix/saved/playlist_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace tavrin {

// Keeps the user's saved mixes in one JSON file, newest first. Belongs to one view model; not shared.
//
// The file lives under the per-user application data directory, so it is found whatever directory the
// program was started from. Earlier versions kept it under the working directory: that copy is still read
// until the first write to the new place.
class PlaylistStorageService {
public:
    static inline const QString kDirectoryName = u".tavrin_data"_qs;
    static inline const QString kFileName = u"tavrin_user_playlists.json"_qs;

    // dataDirectory: the per-user application data directory (QStandardPaths::AppDataLocation).
    // legacyDirectory: where earlier versions looked (the working directory); empty for none.
    // writeCalls: the system's own unless a test makes the disk fail.
    PlaylistStorageService(QString dataDirectory, QString legacyDirectory, files::WriteCalls writeCalls = {});

    // Where the file is written.
    QString filePath() const;

    // The stored mixes. A file that cannot be read is logged and leaves the list in memory as it was.
    QList<PlaylistItem> loadCustomMixes();
    // Replaces the mix with the same id in place, or puts it first. False when the file was not written, in
    // which case the file is as it was before; the list in memory holds the change either way.
    bool saveCustomMix(const PlaylistItem& item);
    // Removes every mix with this id. False when the file was not written.
    bool deleteCustomMix(const QString& id);
    // Takes a new mix whose save was not written back out of the list in memory, without writing, so a later
    // save does not store it behind the person's back.
    void discardCustomMix(const QString& id);

private:
    std::optional<QString> getLocalFile() const;
    QString legacyFilePath() const;
    bool persist();
    bool keepUnreadableFileAside(const QString& path);

    QString m_dataDirectory;
    QString m_legacyDirectory;
    files::WriteCalls m_writeCalls;
    QList<PlaylistItem> m_customMixes;
    // The file at the write location failed to load: it is renamed before anything replaces it.
    bool m_unreadableFile = false;
};

} // namespace tavrin
