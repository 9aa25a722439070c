#include "app/app_services.h"
#include "app/font_library.h"
#include "mix/playlist_list_model.h"
#include "mix/saved/playlist_storage_service.h"
#include "support/quick_test_setup.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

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
    QCoreApplication::setApplicationName(u"test_playlists_qml"_qs);
    const QString dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDirectory);
    const bool ownMount = mountPrivateFileSystem(dataDirectory);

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

    tavrin::testing::QuickTestSetup setup(&services);
    const int status = quick_test_main_with_setup(argc, argv, "playlists", QUICK_TEST_SOURCE_DIR, &setup);
    files.reset();
    if (ownMount)
        ::umount2(QFile::encodeName(dataDirectory).constData(), MNT_DETACH);
    return status;
}

#include "test_playlists_qml.moc"
