/*
 * Holds the user's saved mixes in m_customMixes and mirrors them to one JSON file. Loading prefers
 * the file at the write location, falls back to the legacy location, decodes strictly and parses
 * with bounds, then takes each element through PlaylistItem::fromJson so a bad element drops only
 * itself. Save, delete and import change the list in memory and then call persist, which
 * serialises the whole list and replaces the file. When loading finds content it did not take from
 * the write-location file, it sets m_keepFileAside, and persist renames that file before its first
 * write and then clears the flag.
 */
#include "mix/saved/playlist_storage_service.h"

#include "core/services/bounded_json.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <stdexcept>

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

void log(const QString& line) {
    qDebug().noquote() << u"PlaylistStorageService: "_qs + line;
}

} // namespace

// The size bound passed here is the same one serialised enforces, so anything this store writes
// can be read back whole; the helper's error text becomes the exception message.
QString PlaylistStorageService::readText(const QString& path) {
    QString error;
    const std::optional<QByteArray> bytes =
        files::readOwnFile(path, PlaylistStorageService::kMaxFileBytes, &error);
    if (!bytes)
        throw std::runtime_error(error.toStdString());
    // A stateless decoder with hasError rejects the whole file on any invalid UTF-8 sequence
    // rather than loading text that has replacement characters in it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(*bytes);
    if (decoder.hasError())
        throw std::runtime_error(QStringLiteral("%1 is not valid UTF-8").arg(path).toStdString());
    return text;
}

PlaylistStorageService::PlaylistStorageService(QString dataDirectory, QString legacyDirectory,
                                               files::WriteCalls writeCalls)
    : m_dataDirectory(std::move(dataDirectory))
    , m_legacyDirectory(std::move(legacyDirectory))
    , m_writeCalls(std::move(writeCalls)) {}

// With data directory D this gives D/.tavrin_data/tavrin_user_playlists.json.
QString PlaylistStorageService::filePath() const {
    return m_dataDirectory + u'/' + kDirectoryName + u'/' + kFileName;
}

// An empty string means no legacy location, and loadCustomMixes reads an empty path as no legacy
// file.
QString PlaylistStorageService::legacyFilePath() const {
    return m_legacyDirectory.isEmpty() ? QString()
                                       : m_legacyDirectory + u'/' + kDirectoryName + u'/' + kFileName;
}

// Creates the directory so a later write can succeed; nullopt on either failure, which makes
// persist return false and makes loading look at the legacy location only.
std::optional<QString> PlaylistStorageService::getLocalFile() const {
    if (m_dataDirectory.isEmpty()) {
        log(u"local file access exception: no application data directory"_qs);
        return std::nullopt;
    }
    const QString directory = m_dataDirectory + u'/' + kDirectoryName;
    if (!QDir().mkpath(directory)) {
        log(u"local file access exception: cannot create directory "_qs + directory);
        return std::nullopt;
    }
    return filePath();
}

// The file at the write location wins; the legacy file is read only while no file exists there,
// and with neither file the list in memory comes back unchanged.
QList<PlaylistItem> PlaylistStorageService::loadCustomMixes() {
    const std::optional<QString> target = getLocalFile();
    QString source;
    if (target && QFileInfo::exists(*target))
        source = *target;
    else if (const QString legacy = legacyFilePath(); !legacy.isEmpty() && QFileInfo::exists(legacy))
        source = legacy;
    else
        return m_customMixes;

    // Only the file that writes would replace needs keeping aside; an old-location file is never written.
    const bool sourceIsTarget = target && source == *target;
    // Reset on every load, so a file that was unreadable earlier no longer forces a rename once a
    // readable one has been taken.
    m_keepFileAside = false;
    try {
        const QString text = readText(source).trimmed();
        // An empty file or an empty array is read as no mixes without going through the parser.
        if (text.isEmpty() || text == u"[]")
            return {};
        const Json document = json::parseBounded(text.toStdString());
        if (!document.is_array()) {
            m_customMixes.clear();
            // Valid JSON but no list of mixes: not ours to overwrite either.
            m_keepFileAside = sourceIsTarget;
            return {};
        }
        // The flag is set when any element was left out. For example, 5 elements of which 4 are
        // read gives 5 != 4, so the file is renamed before the next write. Elements that are not
        // objects also count here.
        m_customMixes = readableMixes(document);
        m_keepFileAside = sourceIsTarget && qsizetype(document.size()) != m_customMixes.size();
        return m_customMixes;
    } catch (const std::exception& error) {
        log(u"error reading custom mixes: "_qs + QString::fromUtf8(error.what()));
        m_keepFileAside = sourceIsTarget;
        return m_customMixes;
    }
}

// Non-objects are skipped before the limit check, and the limit counts only mixes taken, so
// rejected objects do not use it up. With 10,005 readable objects, the first 10,000 are kept and
// the loop stops with one log line.
QList<PlaylistItem> PlaylistStorageService::readableMixes(const Json& document) {
    QList<PlaylistItem> mixes;
    qsizetype rejected = 0;
    QString firstError;
    for (const Json& element : document) {
        // Anything but an object is no mix at all, and goes without a word.
        if (!element.is_object())
            continue;
        if (mixes.size() == kMaxMixes) {
            log(u"error reading custom mixes: left out every mix after the first "_qs +
                QString::number(kMaxMixes));
            break;
        }
        try {
            mixes.append(PlaylistItem::fromJson(element));
        } catch (const std::exception& error) {
            // The post-increment test is true only for the first rejection, so only its reason is
            // kept for the summary line.
            if (rejected++ == 0)
                firstError = QString::fromUtf8(error.what());
        }
    }
    // One line for all of them: a file of bad elements must not flood the log.
    if (rejected > 0)
        log(u"error reading custom mixes: left out "_qs + QString::number(rejected) +
            u" that cannot be read, the first because "_qs + firstError);
    return mixes;
}

// The round trip throws before the list is touched, so a mix that loading would reject never
// enters the list or the file. A known id keeps its position in the list; a new id goes first,
// which keeps the list newest first.
bool PlaylistStorageService::saveCustomMix(const PlaylistItem& item) {
    try {
        // Read back as loading reads it: one that would be left out is not saved.
        PlaylistItem::fromJson(item.toJson());
        const auto existing = std::find_if(m_customMixes.begin(), m_customMixes.end(),
                                           [&](const PlaylistItem& mix) { return mix.id == item.id; });
        if (existing == m_customMixes.end())
            m_customMixes.prepend(item);
        else
            *existing = item;
        return persist();
    } catch (const std::exception& error) {
        log(u"error saving mix: "_qs + QString::fromUtf8(error.what()));
        return false;
    }
}

// Removes every entry with this id, duplicates included; an exception from persist is logged and
// reported as false.
bool PlaylistStorageService::deleteCustomMix(const QString& id) {
    try {
        m_customMixes.removeIf([&](const PlaylistItem& mix) { return mix.id == id; });
        return persist();
    } catch (const std::exception& error) {
        log(u"error deleting mix: "_qs + QString::fromUtf8(error.what()));
        return false;
    }
}

// Snapshot taken so that a failed write restores the list. For example, items [A, B] over [C]
// becomes [A, B, C], and goes back to [C] if persist fails.
bool PlaylistStorageService::addCustomMixes(const QList<PlaylistItem>& items) {
    const QList<PlaylistItem> before = m_customMixes;
    m_customMixes = items + m_customMixes;
    if (persist())
        return true;
    m_customMixes = before;
    return false;
}

// Changes memory only; the next persist writes the list without this mix.
void PlaylistStorageService::discardCustomMix(const QString& id) {
    m_customMixes.removeIf([&](const PlaylistItem& mix) { return mix.id == id; });
}

// The order matters: find the path, serialise and check the size, rename any file that was not
// taken, then write. A failure at any step returns before the file at the write location is
// replaced.
bool PlaylistStorageService::persist() {
    const std::optional<QString> path = getLocalFile();
    if (!path)
        return false;

    // Checked before anything on disk changes: the file there stays as it was.
    const std::optional<std::string> text = serialised(m_customMixes);
    if (!text)
        return false;
    // A failed rename stops the write, so unreadable content is not overwritten.
    if (m_keepFileAside && !keepFileAside(*path))
        return false;

    // A full disk leaves the previous file whole, and says so.
    QString error;
    if (!files::writeWholeFile(*path, *text, &error, m_writeCalls)) {
        log(u"persist failed: "_qs + error);
        return false;
    }
    return true;
}

// dump() without indentation is compact text, and it is measured against the same 2 MiB (2,097,152
// bytes) that readText accepts.
std::optional<std::string> PlaylistStorageService::serialised(const QList<PlaylistItem>& mixes) {
    Json document = Json::array();
    for (const PlaylistItem& mix : mixes)
        document.push_back(mix.toJson());
    std::string text = document.dump();
    if (qint64(text.size()) > kMaxFileBytes) {
        log(u"persist failed: the mixes take more than "_qs + QString::number(kMaxFileBytes) + u" bytes"_qs);
        return std::nullopt;
    }
    return text;
}

// If the file has disappeared there is nothing to rename, and the flag is still cleared. Clearing
// it means later writes replace the file without renaming it again.
bool PlaylistStorageService::keepFileAside(const QString& path) {
    if (QFileInfo::exists(path)) {
        const std::optional<QString> kept = files::keepAside(path);
        if (!kept) {
            log(u"persist failed: cannot keep the unreadable file "_qs + path + u" aside"_qs);
            return false;
        }
        log(u"kept the unreadable file as "_qs + *kept);
    }
    m_keepFileAside = false;
    return true;
}

} // namespace tavrin
