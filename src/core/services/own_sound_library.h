#pragma once

#include "core/services/safe_files.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>

namespace tavrin {

// One of the person's own sounds: a copy of a file they added, kept beside their saved mixes.
struct OwnSound {
    QString id;
    QString name;
    // Generated from the content, never from the name the person gave or the file had.
    QString fileName;
    double seconds = 0.0;

    bool operator==(const OwnSound&) const = default;
};

namespace ownSoundId {
// Own sounds' ids start with this and catalogue ids never do (the manifest's entries that do are left out),
// so a stored id says which of the two it names.
inline constexpr QStringView kPrefix = u"own:";
bool isOwn(QStringView id);
} // namespace ownSoundId

// Why a file did not become an own sound.
enum class ImportProblem {
    none,
    unreadable,
    notAudio,
    tooShort,
    tooLarge,
    tooLong,
    duplicate,
    diskFull,
    notWritable
};

struct ImportResult {
    // The file's name as the person picked it.
    QString sourceName;
    ImportProblem problem = ImportProblem::none;
    // The sound added, or for a duplicate the one already there.
    OwnSound sound;
};

// What the person reads about an import, in the language in force.
QString importMessage(const ImportResult& result);

// The person's own sounds: files copied into a folder of the per-user data directory, listed in a small
// index beside them. Every write is whole or not at all, and a failed import leaves nothing behind.
class OwnSoundLibrary : public QObject {
    Q_OBJECT

public:
    static inline const QString kFolderName = u"own_sounds"_qs;
    static inline const QString kIndexName = u"own_sounds.json"_qs;
    static constexpr qint64 kMaxBytes = 10LL * 1024 * 1024 * 1024;
    static constexpr double kMaxSeconds = 10.0 * 3600.0;
    static constexpr double kMinSeconds = 1.0;
    // The index is a few hundred bytes a sound.
    static constexpr qint64 kMaxIndexBytes = 1024 * 1024;
    static constexpr int kMaxNameLength = 120;

    // dataDirectory: the per-user application data directory; the sounds live in its
    // .tavrin_data/own_sounds folder. writeCalls: the system's own unless a test makes the disk fail.
    explicit OwnSoundLibrary(const QString& dataDirectory, files::WriteCalls writeCalls = {},
                             QObject* parent = nullptr);

    QString folder() const { return m_folder; }
    const QList<OwnSound>& sounds() const { return m_sounds; }
    const OwnSound* find(const QString& id) const;
    QString filePath(const OwnSound& sound) const;
    // The name a removed sound had, for a saved mix that still names it; empty when unknown.
    QString removedName(const QString& id) const { return m_removedNames.value(id); }

    // Checks and copies the file off this thread, then lists it; the result arrives on this thread, and
    // importProgress tells how far the copy is meanwhile.
    QFuture<ImportResult> importFile(const QString& path);
    // Empty or blank names are refused. False when the index could not be written; nothing changes then.
    bool rename(const QString& id, const QString& name);
    // Removes the sound and its file. False when the index could not be written; nothing changes then.
    bool remove(const QString& id);

Q_SIGNALS:
    // The list of sounds or a name changed.
    void changed();
    // The share of the file being imported that is copied, 0..1.
    void importProgress(double share);

private:
    struct Staged;
    static void stage(QPromise<Staged>& promise, const QString& path, const QString& folder,
                      const files::WriteCalls& calls);
    ImportResult settle(const Staged& staged);
    void load();
    bool save(const QList<OwnSound>& sounds, const QHash<QString, QString>& removed);

    QString m_folder;
    files::WriteCalls m_writeCalls;
    QList<OwnSound> m_sounds;
    QHash<QString, QString> m_removedNames;
};

} // namespace tavrin
