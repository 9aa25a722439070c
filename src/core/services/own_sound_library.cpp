/*
 * Keeps copies of audio files the person adds, listed in a JSON index together with the names of
 * removed sounds. An import has two steps. stage() checks, decodes and copies the file under a
 * temporary name on a pool thread. settle(), on the library's thread, names the copy by its
 * content hash, moves it into place and rewrites the index. Each change builds new lists and saves
 * them, and it replaces m_sounds and m_removedNames only after the index write succeeded, then
 * emits changed(). load() runs once, from the constructor.
 */
#include "core/services/own_sound_library.h"

#include "core/audio/media_decoder.h"
#include "core/audio/media_probe.h"
#include "core/services/bounded_json.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QThreadPool>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

// Hex digits of the content's SHA-256 that name a sound: a collision between two files a person keeps
// would take billions of them.
constexpr int kHashDigits = 16;
// Each read while copying is 1 MiB, so a 1 GiB file takes 1024 reads, each feeding the hash and
// the progress.
constexpr qint64 kCopyBlock = 1024 * 1024;

// Translations are looked up under the "OwnSounds" context.
QString tr(const char* text) {
    return QCoreApplication::translate("OwnSounds", text);
}

// Out-of-space, over-quota and file-too-large errors count as a full disk; any other errno counts
// as an unwritable folder.
ImportProblem writeProblem(int code) {
    return code == ENOSPC || code == EDQUOT || code == EFBIG ? ImportProblem::diskFull
                                                             : ImportProblem::notWritable;
}

// simplified() first turns whitespace runs, tabs included, into single spaces and trims. For
// example, "  Rain\t\tat night  " becomes "Rain at night".
QString cleanName(const QString& name) {
    QString clean;
    // Control characters would break the lines they are shown on; everything else is the person's.
    for (const QChar c : name.simplified()) {
        if (c.category() != QChar::Other_Control)
            clean += c;
    }
    // The cut to kMaxNameLength can leave a space at the new end, so the result is trimmed again.
    return clean.left(OwnSoundLibrary::kMaxNameLength).trimmed();
}

// A plain extension the file may keep, so that a look into the folder shows what each file is.
QString storedSuffix(const QString& sourceSuffix) {
    // "MP3" becomes "mp3"; an empty suffix or one like "aiff-c" becomes "audio".
    static const QRegularExpression plain(u"^[a-z0-9]{1,5}$"_qs);
    const QString suffix = sourceSuffix.toLower();
    return plain.match(suffix).hasMatch() ? suffix : u"audio"_qs;
}

bool isGeneratedFileName(const QString& id, const QString& fileName) {
    // Accepts 16 hex digits, a dot and a plain extension, starting with the id's hash. For
    // example, id "own:0123456789abcdef" accepts "0123456789abcdef.mp3".
    static const QRegularExpression generated(u"^[0-9a-f]{16}\\.[a-z0-9]{1,5}$"_qs);
    return generated.match(fileName).hasMatch() && fileName.startsWith(id.mid(ownSoundId::kPrefix.size()));
}

bool isStoredId(const QString& id) {
    // Only the exact form settle() builds: the prefix and 16 lowercase hex digits.
    static const QRegularExpression stored(u"^own:[0-9a-f]{16}$"_qs);
    return stored.match(id).hasMatch();
}

} // namespace

namespace ownSoundId {
bool isOwn(QStringView id) {
    // Only the prefix is checked, so an id that isStoredId would refuse still counts as own.
    return id.startsWith(kPrefix);
}
} // namespace ownSoundId

// On success the message uses the sound's cleaned name. A duplicate shows both the picked file's
// name and the name already listed.
QString importMessage(const ImportResult& result) {
    const QString name = result.sourceName;
    switch (result.problem) {
    case ImportProblem::none:
        return tr("Added “%1” to My Sounds.").arg(result.sound.name);
    case ImportProblem::unreadable:
        return tr("“%1” could not be read. Is it still there?").arg(name);
    case ImportProblem::notAudio:
        return tr("“%1” holds no sound Tavrin can play.").arg(name);
    case ImportProblem::tooShort:
        return tr("“%1” is shorter than a second.").arg(name);
    case ImportProblem::tooLarge:
        return tr("“%1” is larger than 10 GB.").arg(name);
    case ImportProblem::tooLong:
        return tr("“%1” plays for more than 10 hours.").arg(name);
    case ImportProblem::duplicate:
        return tr("“%1” is already in My Sounds as “%2”.").arg(name, result.sound.name);
    case ImportProblem::diskFull:
        return tr("There is not enough room on the disk to keep “%1”.").arg(name);
    case ImportProblem::notWritable:
        return tr("“%1” could not be kept: the folder for your sounds cannot be written to.").arg(name);
    }
    // Reached only for a value outside the enum.
    return {};
}

// What the worker hands back: the copy, not yet listed.
struct OwnSoundLibrary::Staged {
    // Carries the problem; the fields below are set only when staging succeeded.
    ImportResult result;
    // The first kHashDigits hex digits of the content's SHA-256.
    QString hash;
    // A file in the sounds folder that settle() either renames into place or removes.
    QString temporaryPath;
    QString suffix;
};

// The index is loaded before the constructor returns, so sounds() is filled at once.
OwnSoundLibrary::OwnSoundLibrary(const QString& dataDirectory, files::WriteCalls writeCalls, QObject* parent)
    : QObject(parent)
    , m_folder(dataDirectory + u"/.tavrin_data/"_qs + kFolderName)
    , m_writeCalls(std::move(writeCalls)) {
    load();
}

const OwnSound* OwnSoundLibrary::find(const QString& id) const {
    // Linear search; load() and settle() keep ids unique.
    for (const OwnSound& sound : m_sounds) {
        if (sound.id == id)
            return &sound;
    }
    return nullptr;
}

QString OwnSoundLibrary::filePath(const OwnSound& sound) const {
    return m_folder + u'/' + sound.fileName;
}

void OwnSoundLibrary::load() {
    // A missing index is an empty library. A read or parse failure also leaves it empty, after a
    // log line.
    const QString path = m_folder + u'/' + kIndexName;
    if (!QFileInfo::exists(path))
        return;
    QString error;
    const std::optional<QByteArray> bytes = files::readOwnFile(path, kMaxIndexBytes, &error);
    if (!bytes) {
        qDebug().noquote() << u"[OwnSoundLibrary] Cannot read "_qs + path + u": "_qs + error;
        return;
    }
    Json index;
    try {
        index = json::parseBounded(bytes->toStdString());
    } catch (const std::exception& exception) {
        qDebug().noquote() << u"[OwnSoundLibrary] Cannot read "_qs + path + u": "_qs +
                                  QString::fromUtf8(exception.what());
        return;
    }
    if (!index.is_object())
        return;
    // Removed names are read first; an entry whose name is not a string is skipped.
    if (const auto removed = index.find("removed"); removed != index.end() && removed->is_object()) {
        for (const auto& [id, name] : removed->items()) {
            if (name.is_string())
                m_removedNames.insert(QString::fromStdString(id),
                                      QString::fromStdString(name.get<std::string>()));
        }
    }
    const auto sounds = index.find("sounds");
    if (sounds == index.end() || !sounds->is_array())
        return;
    for (const Json& entry : *sounds) {
        // A bad entry is skipped on its own; the rest of the index still loads.
        if (!entry.is_object() || !entry.value("id", Json()).is_string() ||
            !entry.value("name", Json()).is_string() || !entry.value("file", Json()).is_string() ||
            !entry.value("seconds", Json()).is_number()) {
            qDebug().noquote() << u"[OwnSoundLibrary] Skipping an entry it cannot read"_qs;
            continue;
        }
        OwnSound sound{.id = QString::fromStdString(entry["id"].get<std::string>()),
                       .name = cleanName(QString::fromStdString(entry["name"].get<std::string>())),
                       .fileName = QString::fromStdString(entry["file"].get<std::string>()),
                       .seconds = entry["seconds"].get<double>()};
        // The file name is joined to the folder: only the form this library writes is taken.
        if (!isStoredId(sound.id) || !isGeneratedFileName(sound.id, sound.fileName) || sound.name.isEmpty() ||
            find(sound.id)) {
            qDebug().noquote() << u"[OwnSoundLibrary] Skipping an entry it did not write: "_qs + sound.id;
            continue;
        }
        m_sounds.append(sound);
    }
}

// Writes the given lists, not the members, so callers can try a change and commit it only when
// this returns true. The index has the shape
// {"sounds":[{id,name,file,seconds}],"removed":{id:name}}.
bool OwnSoundLibrary::save(const QList<OwnSound>& sounds, const QHash<QString, QString>& removed) {
    Json index = Json::object();
    index["sounds"] = Json::array();
    for (const OwnSound& sound : sounds) {
        index["sounds"].push_back({{"id", sound.id.toStdString()},
                                   {"name", sound.name.toStdString()},
                                   {"file", sound.fileName.toStdString()},
                                   {"seconds", sound.seconds}});
    }
    index["removed"] = Json::object();
    for (auto name = removed.cbegin(); name != removed.cend(); ++name)
        index["removed"][name.key().toStdString()] = name.value().toStdString();
    const std::string text = index.dump(2);
    QString error;
    if (!files::writeWholeFile(m_folder + u'/' + kIndexName,
                               QByteArrayView(text.data(), qsizetype(text.size())), &error, m_writeCalls)) {
        qDebug().noquote() << u"[OwnSoundLibrary] "_qs + error;
        return false;
    }
    return true;
}

// stage() sets a progress range of 0..1000, so a value of 250 arrives as importProgress(0.25). The
// watcher is parented to this and deletes itself once finished. The worker captures copies of the
// folder and write calls, since stage() is static.
QFuture<ImportResult> OwnSoundLibrary::importFile(const QString& path) {
    auto promise = std::make_shared<QPromise<Staged>>();
    promise->start();
    auto* watcher = new QFutureWatcher<Staged>(this);
    connect(watcher, &QFutureWatcher<Staged>::progressValueChanged, this,
            [this](int value) { Q_EMIT importProgress(value / 1000.0); });
    connect(watcher, &QFutureWatcher<Staged>::finished, watcher, &QObject::deleteLater);
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, path, folder = m_folder, calls = m_writeCalls] {
        stage(*promise, path, folder, calls);
        promise->finish();
    });
    // With this as the context, settle() runs on this object's thread, so only that thread touches
    // m_sounds.
    return promise->future().then(this, [this](const Staged& staged) { return settle(staged); });
}

void OwnSoundLibrary::stage(QPromise<Staged>& promise, const QString& path, const QString& folder,
                            const files::WriteCalls& calls) {
    // Each path out of stage() ends in give, directly or through discard, so the promise gets
    // exactly one result.
    Staged staged;
    const QFileInfo info(path);
    staged.result.sourceName = info.fileName();
    const auto give = [&](ImportProblem problem, const QString& why) {
        if (problem != ImportProblem::none)
            qDebug().noquote() << u"[OwnSoundLibrary] Not adding "_qs + path + u": "_qs + why;
        staged.result.problem = problem;
        promise.addResult(staged);
    };
    if (!info.isFile() || !info.isReadable())
        return give(ImportProblem::unreadable, u"not a readable file"_qs);
    const qint64 size = info.size();
    // Checked before probing; the copy checks again, since the file may grow.
    if (size > kMaxBytes)
        return give(ImportProblem::tooLarge, u"%1 bytes"_qs.arg(size));

    QString error;
    const std::optional<MediaFacts> facts = probeMedia(path, &error);
    if (!facts)
        return give(ImportProblem::notAudio, error);
    // An unknown duration is not refused here; the decoding check below still demands a second,
    // and seconds is then stored as 0.
    if (facts->seconds && *facts->seconds > kMaxSeconds)
        return give(ImportProblem::tooLong, u"%1 s"_qs.arg(*facts->seconds));
    // It must decode from its first frame on, for at least a second.
    const std::unique_ptr<MediaDecoder> decoder = MediaDecoder::openFile(path, &error);
    if (!decoder)
        return give(ImportProblem::notAudio, error);
    // At 44100 Hz this is 44100 frames, reached after 11 reads of 4096.
    const auto second = std::int64_t(decoder->sampleRate() * kMinSeconds);
    std::vector<float> block(4096 * 2);
    std::int64_t decoded = 0;
    while (decoded < second) {
        const int count = decoder->read(block.data(), 4096);
        // An end of stream and a read error both stop the loop and count as too short.
        if (count <= 0)
            break;
        decoded += count;
    }
    if (decoded < second)
        return give(ImportProblem::tooShort, u"%1 frames"_qs.arg(decoded));
    // The title tag wins, else the name without its last suffix. A file named ".mp3" has an empty
    // base name, so "mp3"… no: its full name ".mp3" is then used.
    staged.result.sound.name = cleanName(facts->title.isEmpty() ? info.completeBaseName() : facts->title);
    if (staged.result.sound.name.isEmpty())
        staged.result.sound.name = cleanName(info.fileName());
    staged.result.sound.seconds = facts->seconds.value_or(0.0);
    staged.suffix = storedSuffix(info.suffix());

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return give(ImportProblem::notWritable, u"cannot make "_qs + folder);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return give(ImportProblem::unreadable, source.errorString());
    // mkostemp replaces the X's with a unique name and creates the file exclusively. The leading
    // dot keeps the name from ever matching isGeneratedFileName.
    QByteArray temporary = QFile::encodeName(folder + u"/.import-XXXXXX"_qs);
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        const int code = errno;
        return give(writeProblem(code), u"cannot create a file in "_qs + folder + u": "_qs +
                                            QString::fromLocal8Bit(std::strerror(code)));
    }
    // From here on, every failure closes and unlinks the temporary file, so nothing is left
    // behind.
    const auto discard = [&](ImportProblem problem, const QString& why) {
        ::close(descriptor);
        ::unlink(temporary.constData());
        give(problem, why);
    };

    QCryptographicHash hash(QCryptographicHash::Sha256);
    promise.setProgressRange(0, 1000);
    qint64 copied = 0;
    QByteArray buffer(kCopyBlock, Qt::Uninitialized);
    while (true) {
        const qint64 count = source.read(buffer.data(), kCopyBlock);
        if (count < 0)
            return discard(ImportProblem::unreadable, source.errorString());
        if (count == 0)
            break;
        // The hash covers exactly the bytes written, so the id names the stored content.
        hash.addData(QByteArrayView(buffer.constData(), count));
        // A short write loops for the rest, and EINTR retries. A write of zero bytes is treated as
        // ENOSPC.
        for (qint64 written = 0; written < count;) {
            const char* data = buffer.constData() + written;
            const qint64 done = calls.write ? calls.write(descriptor, data, count - written)
                                            : qint64(::write(descriptor, data, std::size_t(count - written)));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                const int code = done == 0 ? ENOSPC : errno;
                return discard(writeProblem(code),
                               u"cannot write: "_qs + QString::fromLocal8Bit(std::strerror(code)));
            }
            written += done;
        }
        copied += count;
        // The file may grow while it is read: past the bound it is refused all the same.
        if (copied > kMaxBytes)
            return discard(ImportProblem::tooLarge, u"grew past the bound"_qs);
        // Progress is per mille of the size seen before copying, capped at 1000. For example, 3
        // MiB of 12 MiB gives 250. max(1, size) keeps an empty file from dividing by zero.
        promise.setProgressValue(int(std::min<qint64>(1000, copied * 1000 / std::max<qint64>(1, size))));
    }
    // The data reaches the disk before settle() moves it in and the index lists it.
    if ((calls.sync ? calls.sync(descriptor) : ::fsync(descriptor)) != 0) {
        const int code = errno;
        return discard(writeProblem(code),
                       u"cannot write to disk: "_qs + QString::fromLocal8Bit(std::strerror(code)));
    }
    ::close(descriptor);
    // 16 hex digits keep 64 bits of the hash.
    staged.hash = QString::fromLatin1(hash.result().toHex().left(kHashDigits));
    staged.temporaryPath = QFile::decodeName(temporary);
    give(ImportProblem::none, {});
}

ImportResult OwnSoundLibrary::settle(const Staged& staged) {
    ImportResult result = staged.result;
    if (result.problem != ImportProblem::none)
        return result;
    const QString id = ownSoundId::kPrefix.toString() + staged.hash;
    // The same content gives the same id, whatever the file's name. The copy is dropped and the
    // sound already listed is returned.
    if (const OwnSound* existing = find(id)) {
        QFile::remove(staged.temporaryPath);
        result.problem = ImportProblem::duplicate;
        result.sound = *existing;
        return result;
    }
    result.sound.id = id;
    result.sound.fileName = staged.hash + u'.' + staged.suffix;
    const QString target = filePath(result.sound);
    // The global ::rename is the POSIX call, not this class's rename(). Both paths are in the same
    // folder, so the move replaces any file at the target in one step.
    if (::rename(QFile::encodeName(staged.temporaryPath).constData(),
                 QFile::encodeName(target).constData()) != 0) {
        const int code = errno;
        QFile::remove(staged.temporaryPath);
        result.problem = writeProblem(code);
        return result;
    }
    // On a failed save, the moved file is removed and the members stay as they were.
    QList<OwnSound> sounds = m_sounds;
    sounds.append(result.sound);
    QHash<QString, QString> removed = m_removedNames;
    // Adding back a removed sound forgets its remembered name.
    removed.remove(id);
    if (!save(sounds, removed)) {
        QFile::remove(target);
        result.problem = ImportProblem::notWritable;
        return result;
    }
    m_sounds = sounds;
    m_removedNames = removed;
    qDebug().noquote() << u"[OwnSoundLibrary] Added "_qs + id + u" from "_qs + result.sourceName;
    Q_EMIT changed();
    return result;
}

// A name that cleans to empty is refused; an unchanged name returns true without writing.
bool OwnSoundLibrary::rename(const QString& id, const QString& name) {
    const QString clean = cleanName(name);
    const OwnSound* sound = find(id);
    if (!sound || clean.isEmpty())
        return false;
    if (clean == sound->name)
        return true;
    QList<OwnSound> sounds = m_sounds;
    for (OwnSound& each : sounds) {
        if (each.id == id)
            each.name = clean;
    }
    if (!save(sounds, m_removedNames))
        return false;
    m_sounds = sounds;
    Q_EMIT changed();
    return true;
}

bool OwnSoundLibrary::remove(const QString& id) {
    const OwnSound* sound = find(id);
    if (!sound)
        return false;
    const QString path = filePath(*sound);
    QList<OwnSound> sounds = m_sounds;
    sounds.removeIf([&id](const OwnSound& each) { return each.id == id; });
    QHash<QString, QString> removed = m_removedNames;
    // The name is kept so that a saved mix still naming this id can show it.
    removed.insert(id, sound->name);
    // The index first: a file left behind costs space, a listed file that is gone costs the sound.
    if (!save(sounds, removed))
        return false;
    m_sounds = sounds;
    m_removedNames = removed;
    // Runs only after the index was committed, and only the file name is passed.
    files::removeFromOwnDirectory(m_folder, QFileInfo(path).fileName());
    Q_EMIT changed();
    return true;
}

} // namespace tavrin
