/*
 * Writes and reads backup files through the saved-mixes serialisation, and merges a backup's mixes
 * into the present ones. merge compares mixes by content, then renames and re-ids the new ones so
 * that names and ids stay distinct.
 */
#include "mix/saved/mix_backup.h"

#include "core/services/bounded_json.h"
#include "core/services/safe_files.h"
#include "mix/saved/playlist_storage_service.h"

#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace tavrin::mixBackup {
namespace {

// The name without the number a clash gave it: "Rain (2)" is "Rain".
QString baseName(const QString& name) {
    // Only one trailing number is removed: "Rain (2) (3)" gives "Rain (2)".
    static const QRegularExpression numbered(u"^(.*) \\([0-9]+\\)$"_qs);
    const QRegularExpressionMatch match = numbered.match(name);
    return match.hasMatch() ? match.captured(1) : name;
}

// What makes two mixes the same to the person: everything but when and under which id they were saved,
// and the number a clash added to the name, so that a backup restored twice adds nothing the second time.
PlaylistItem content(PlaylistItem mix) {
    mix.id.clear();
    mix.createdAt.reset();
    mix.name = baseName(mix.name);
    return mix;
}

QString freeName(const QString& name, const QSet<QString>& taken) {
    if (!taken.contains(name))
        return name;
    // Tries 2, 3 and onward in turn: with "Rain" and "Rain (2)" taken, the result is "Rain (3)".
    for (int n = 2;; ++n) {
        QString numbered = name + u" ("_qs + QString::number(n) + u')';
        if (!taken.contains(numbered))
            return numbered;
    }
}

} // namespace

bool write(const QString& path, const QList<PlaylistItem>& mixes, QString* error) {
    const std::optional<std::string> text = PlaylistStorageService::serialised(mixes);
    if (!text) {
        *error = u"the mixes are too many for one file"_qs;
        return false;
    }
    return files::writeWholeFile(path, *text, error);
}

std::optional<QList<PlaylistItem>> read(const QString& path, QString* error) {
    // Failures from reading or bounded parsing come back as the reason text instead of an
    // exception.
    try {
        const QString text = PlaylistStorageService::readText(path);
        const nlohmann::ordered_json document = json::parseBounded(text.toStdString());
        if (!document.is_array())
            throw std::runtime_error("not a list of mixes");
        return PlaylistStorageService::readableMixes(document);
    } catch (const std::exception& failure) {
        *error = QString::fromUtf8(failure.what());
        return std::nullopt;
    }
}

Merged merge(const QList<PlaylistItem>& present, const QList<PlaylistItem>& incoming, const QString& idBase) {
    QList<PlaylistItem> contents;
    QSet<QString> names;
    QSet<QString> ids;
    for (const PlaylistItem& mix : present) {
        contents.append(content(mix));
        names.insert(mix.name);
        ids.insert(mix.id);
    }
    Merged merged;
    for (PlaylistItem mix : incoming) {
        // Every restored mix becomes a custom mix of the myMixes category, and is compared in that
        // form.
        mix.category = PresetCategory::myMixes;
        mix.isCustom = true;
        // Incoming mixes are also compared with each other, since each kept one joins contents, so
        // a mix that appears twice in one backup is added once.
        if (contents.contains(content(mix))) {
            ++merged.alreadyThere;
            continue;
        }
        contents.append(content(mix));
        mix.name = freeName(mix.name, names);
        names.insert(mix.name);
        // An empty or taken id becomes idBase-1, idBase-2 and so on until one is free: with idBase
        // "x" and "x-1" taken, it becomes "x-2".
        for (int n = 1; mix.id.isEmpty() || ids.contains(mix.id); ++n)
            mix.id = idBase + u'-' + QString::number(n);
        ids.insert(mix.id);
        merged.added.append(mix);
    }
    return merged;
}

} // namespace tavrin::mixBackup
