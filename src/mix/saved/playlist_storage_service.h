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
// until the first write to the new place, but only when it is a regular file of this user's, since the
// working directory may be a folder that others write to.
//
// Every file is read in full on the calling thread, so its size and the number of mixes taken from it are
// bounded; a file or element past a bound, or one that cannot be read, is logged and left out, and the
// file at the write location is kept aside before anything replaces it.
class PlaylistStorageService {
public:
    static inline const QString kDirectoryName = u".tavrin_data"_qs;
    static inline const QString kFileName = u"tavrin_user_playlists.json"_qs;
    // Thousands of mixes fit, and reading this much on the GUI thread takes tens of milliseconds. Saves
    // stay within the same bounds, so the store never writes a file it would not read back whole.
    static constexpr qint64 kMaxFileBytes = 2 * 1024 * 1024;
    // Only a file of bare elements gets this far: written out in full, fewer mixes fill kMaxFileBytes.
    static constexpr qsizetype kMaxMixes = 10000;

    // dataDirectory: the per-user application data directory (QStandardPaths::AppDataLocation).
    // legacyDirectory: where earlier versions looked (the working directory); empty for none.
    // writeCalls: the system's own unless a test makes the disk fail.
    PlaylistStorageService(QString dataDirectory, QString legacyDirectory, files::WriteCalls writeCalls = {});

    // Where the file is written.
    QString filePath() const;

    // The stored mixes. A file that cannot be read is logged and leaves the list in memory as it was; an
    // element that cannot be read is logged and left out, and the others are taken.
    QList<PlaylistItem> loadCustomMixes();
    // Replaces the mix with the same id in place, or puts it first. False when the file was not written, in
    // which case the file is as it was before; the list in memory holds the change either way. A mix or a
    // list past what loading takes is not written.
    bool saveCustomMix(const PlaylistItem& item);
    // Removes every mix with this id. False when the file was not written.
    bool deleteCustomMix(const QString& id);
    // Puts mixes brought in from elsewhere first, in their order, with one write. False when the file was not
    // written, in which case neither the file nor the list in memory holds them.
    bool addCustomMixes(const QList<PlaylistItem>& items);
    // Takes a new mix whose save was not written back out of the list in memory, without writing, so a later
    // save does not store it behind the person's back.
    void discardCustomMix(const QString& id);

    // The mixes file's format, shared with backups. The text of a file within kMaxFileBytes, as UTF-8;
    // throws std::runtime_error otherwise.
    static QString readText(const QString& path);
    // The mixes of a list that can be read, at most kMaxMixes; the others are logged once and left out.
    static QList<PlaylistItem> readableMixes(const nlohmann::ordered_json& document);
    // The file's text; none, logged, when it would be longer than kMaxFileBytes.
    static std::optional<std::string> serialised(const QList<PlaylistItem>& mixes);

private:
    std::optional<QString> getLocalFile() const;
    QString legacyFilePath() const;
    bool persist();
    bool keepFileAside(const QString& path);

    QString m_dataDirectory;
    QString m_legacyDirectory;
    files::WriteCalls m_writeCalls;
    QList<PlaylistItem> m_customMixes;
    // The file at the write location holds something that was not taken: it is renamed before anything
    // replaces it, so nothing in it is lost.
    bool m_keepFileAside = false;
};

} // namespace tavrin
