#include "app/app_services.h"
#include "app/font_library.h"
#include "mix/playlist_list_model.h"
#include "mix/saved/playlist_storage_service.h"
#include "support/quick_test_setup.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtQuickTest/quicktest.h>

#include <algorithm>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The saved-mix file of the home views under test, as the tests see it: seeded before a view starts,
// read back by a store of its own, and a folder that can be made to refuse writes.
class PlaylistFiles : public QObject {
    Q_OBJECT

public:
    PlaylistFiles(QString dataDirectory, bool ownMount)
        : m_dataDirectory(std::move(dataDirectory))
        , m_ownMount(ownMount) {}

    // No file, and a folder that takes writes.
    Q_INVOKABLE void reset() {
        setReadOnly(false);
        QDir(folder()).removeRecursively();
    }

    // Saved mixes named as given, newest first, each with two sounds.
    Q_INVOKABLE void storeMixes(const QStringList& names) {
        tavrin::PlaylistStorageService storage(m_dataDirectory, QString());
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            tavrin::PlaylistItem mix;
            mix.id = u"custom-%1"_qs.arg(names.size() - i);
            mix.name = names.at(i);
            mix.subtitle = u"Wind + Birds"_qs;
            mix.biomeIds = {u"wind"_qs, u"birds"_qs};
            mix.volumes = {{u"wind"_qs, 0.4}, {u"birds"_qs, 0.6}};
            mix.positions = {{u"wind"_qs, QPointF(-0.3, 0.2)}, {u"birds"_qs, QPointF(0.5, -0.1)}};
            mix.isCustom = true;
            storage.saveCustomMix(mix);
        }
    }

    // What a store that starts now reads from the file.
    Q_INVOKABLE QVariantList storedMixes() const {
        QVariantList mixes;
        for (const tavrin::PlaylistItem& mix :
             tavrin::PlaylistStorageService(m_dataDirectory, QString()).loadCustomMixes()) {
            const auto byId = [](const QList<QPair<QString, double>>& numbers) {
                QVariantMap map;
                for (const auto& [biomeId, number] : numbers)
                    map.insert(biomeId, number);
                return map;
            };
            mixes.append(QVariantMap{{u"id"_qs, mix.id},
                                     {u"name"_qs, mix.name},
                                     {u"subtitle"_qs, mix.subtitle},
                                     {u"icon"_qs, mix.icon},
                                     {u"biomeIds"_qs, mix.biomeIds},
                                     {u"volumes"_qs, byId(mix.volumes)},
                                     {u"sometimes"_qs, byId(mix.sometimes)}});
        }
        return mixes;
    }

    // True when the folder of the file now refuses writes, also to this user.
    Q_INVOKABLE bool setReadOnly(bool readOnly) {
        QDir().mkpath(folder());
        if (m_ownMount) {
            const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
            ::mount("tmpfs", QFile::encodeName(m_dataDirectory).constData(), "tmpfs", flags, "size=1m");
        } else {
            ::chmod(QFile::encodeName(folder()).constData(), readOnly ? 0500 : 0700);
        }
        return ::access(QFile::encodeName(folder()).constData(), W_OK) != 0;
    }

    // The playlist ids of a list model's rows, in order.
    Q_INVOKABLE QStringList idsIn(const QAbstractItemModel* model) const {
        QStringList ids;
        for (int row = 0; model && row < model->rowCount(); ++row)
            ids.append(model->index(row, 0).data(tavrin::PlaylistListModel::IdRole).toString());
        return ids;
    }

private:
    QString folder() const { return m_dataDirectory + u'/' + tavrin::PlaylistStorageService::kDirectoryName; }

    QString m_dataDirectory;
    bool m_ownMount;
};

// What a screen reader does and reads, through the interfaces the desktop's accessibility bridge calls.
class Assistive : public QObject {
    Q_OBJECT

public:
    // Runs the control's press action; false when it offers none.
    Q_INVOKABLE bool press(QQuickItem* item) const {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(item);
        if (!control || !control->actionInterface() ||
            !control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            return false;
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    // Sets the whole text of an editable control, as "set text contents" does.
    Q_INVOKABLE bool setText(QQuickItem* item, const QString& text) const {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(item);
        if (!control || control->role() != QAccessible::EditableText)
            return false;
        control->setText(QAccessible::Value, text);
        return true;
    }

    // What is announced: role, name and, for a choice, whether it is the chosen one.
    Q_INVOKABLE QVariantMap describe(QQuickItem* item) const {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(item);
        if (!control)
            return {};
        return {{u"role"_qs, int(control->role())},
                {u"name"_qs, control->text(QAccessible::Name)},
                {u"checkable"_qs, bool(control->state().checkable)},
                {u"checked"_qs, bool(control->state().checked)},
                {u"focusable"_qs, bool(control->state().focusable)}};
    }
};

// The sounds the saved mixes play, in the sound cache, and the folder exports go to, as the tests see them:
// the save dialog answered as a person would, and the files read back.
class ExportFiles : public QObject {
    Q_OBJECT

public:
    explicit ExportFiles(QString folder)
        : m_folder(std::move(folder)) {}

    // Short looping sounds for the mixes' layers, made once.
    static bool makeSounds(const QString& cacheFolder) {
        QDir().mkpath(cacheFolder);
        ::chmod(QFile::encodeName(cacheFolder).constData(), 0700);
        const QStringList sounds{u"nature_wind|anoisesrc=c=pink:a=0.3:d=4"_qs,
                                 u"animals_birds|sine=frequency=2200:duration=3"_qs};
        for (const QString& sound : sounds) {
            const QStringList parts = sound.split(u'|');
            QProcess ffmpeg;
            ffmpeg.start(u"ffmpeg"_qs,
                         {u"-v"_qs, u"error"_qs, u"-y"_qs, u"-f"_qs, u"lavfi"_qs, u"-i"_qs, parts[1],
                          u"-ac"_qs, u"2"_qs, u"-ar"_qs, u"44100"_qs, u"-c:a"_qs, u"aac"_qs, u"-f"_qs,
                          u"adts"_qs, cacheFolder + u'/' + parts[0] + u".aac"_qs});
            if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
                return false;
        }
        return true;
    }

    Q_INVOKABLE void reset() {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    // Answers the open save dialog with the file `name` in the export folder; false while none is open.
    Q_INVOKABLE bool chooseFile(const QString& name) const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (dialog) {
                dialog->selectFile(m_folder + u'/' + name);
                QMetaObject::invokeMethod(dialog, &QDialog::accept);
                return true;
            }
        }
        return false;
    }

    // What the export folder holds, by name.
    Q_INVOKABLE QStringList names() const { return QDir(m_folder).entryList(QDir::Files, QDir::Name); }

    // The file's length, tags and loudest sample, as ffprobe and ffmpeg read them.
    Q_INVOKABLE QVariantMap describe(const QString& name) const {
        const QString path = m_folder + u'/' + name;
        QProcess probe;
        probe.start(u"ffprobe"_qs, {u"-v"_qs, u"error"_qs, u"-of"_qs, u"json"_qs, u"-show_format"_qs, path});
        probe.waitForFinished(60000);
        const QJsonObject format =
            QJsonDocument::fromJson(probe.readAllStandardOutput()).object()[u"format"_qs].toObject();
        QVariantMap tags;
        const QVariantMap raw = format[u"tags"_qs].toObject().toVariantMap();
        for (auto tag = raw.cbegin(); tag != raw.cend(); ++tag)
            tags.insert(tag.key().toLower(), tag.value());
        QProcess decode;
        decode.start(u"ffmpeg"_qs, {u"-v"_qs, u"error"_qs, u"-i"_qs, path, u"-f"_qs, u"s16le"_qs, u"-"_qs});
        decode.waitForFinished(60000);
        const QByteArray pcm = decode.readAllStandardOutput();
        int peak = 0;
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + i))));
        return {{u"seconds"_qs, format[u"duration"_qs].toString().toDouble()},
                {u"title"_qs, tags.value(u"title"_qs)},
                {u"artist"_qs, tags.value(u"artist"_qs)},
                {u"peak"_qs, peak / 32768.0}};
    }

private:
    QString m_folder;
};

// A small file system of the test's own where the saved mixes live, so the folder can be made read-only
// even for root. Only before any thread starts, and only where this process may have mounts of its own.
bool mountPrivateFileSystem(const QString& directory) {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
        return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return ::mount("tmpfs", QFile::encodeName(directory).constData(), "tmpfs", 0, "size=1m") == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // The home view keeps its mixes under the per-user data folder: here, one of the test's own.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(u"share"_qs)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.filePath(u"cache"_qs)));
    QCoreApplication::setApplicationName(u"test_playlists_qml"_qs);
    const QString dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDirectory);
    const bool ownMount = mountPrivateFileSystem(dataDirectory);
    if (!ExportFiles::makeSounds(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                 u"/tavrin_ambient_sounds"_qs))
        qFatal("Cannot make the test's sounds with ffmpeg");

    // The services hold the tray icon, which needs a widgets application.
    QApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_qs);
    tavrin::FontLibrary::load();

    // Offline, with preferences in a throw-away file and an English system.
    QSettings settings(scratch.filePath(u"test.ini"_qs), QSettings::IniFormat);
    tavrin::AppServices services(&settings,
                                 {.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true});
    qmlRegisterSingletonInstance("TavrinTest", 1, 0, "TestServices", &services);
    PlaylistFiles files(dataDirectory, ownMount);
    qmlRegisterSingletonInstance("TavrinTest", 1, 0, "PlaylistFiles", &files);
    Assistive assistive;
    qmlRegisterSingletonInstance("TavrinTest", 1, 0, "Assistive", &assistive);
    ExportFiles exports(scratch.filePath(u"exports"_qs));
    qmlRegisterSingletonInstance("TavrinTest", 1, 0, "ExportFiles", &exports);

    tavrin::testing::QuickTestSetup setup(&services);
    const int status = quick_test_main_with_setup(argc, argv, "playlists", QUICK_TEST_SOURCE_DIR, &setup);
    files.reset();
    if (ownMount)
        ::umount2(QFile::encodeName(dataDirectory).constData(), MNT_DETACH);
    return status;
}

#include "test_playlists_qml.moc"
