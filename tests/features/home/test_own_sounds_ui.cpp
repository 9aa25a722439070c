/*
 * Drives the home view like a person would, adding, naming and removing sound files of their own,
 * and checks the results in the view model and on screen. initTestCase builds the services,
 * settings and audio fixtures once. init and cleanup build and destroy a fresh engine and window
 * for each test, so imported sounds stay in the shared services between tests. The helpers find a
 * control by accessibility role and name, read the own-sound labels from the view model, read the
 * snackbar, and send a drag-and-drop sequence.
 */
#include "app/app_services.h"
#include "app/font_library.h"
#include "core/audio/audio_fixtures.h"
#include "mix/home_view_model.h"
#include "support/quick_lookup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tavrin;
using tavrin::testing::findAccessible;
using tavrin::testing::findItem;
using tavrin::testing::makeFixture;

namespace {

// Types each character as a key press carrying its text, as an input method delivers it.
void typeText(QWindow* window, const QString& text) {
    // toUcs4 splits by code point, so a character outside the basic plane, such as the emoji, goes
    // out as one event rather than as two surrogate halves.
    for (const uint codePoint : text.toUcs4()) {
        // The loop variable holds one UCS-4 code point, so reading it as a single char32_t
        // rebuilds exactly that character.
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        // Key_unknown with text attached makes the field insert the text rather than treat the
        // event as a command key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(window, &release);
    }
}

} // namespace

// Own sounds added and managed the way a person does it: files dropped on the window or picked in the
// file dialog, a tile's options opened with the secondary click or its button, prompts answered by
// keyboard and by the screen reader's press.
class TestOwnSoundsUi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void droppedFilesBecomeTiles();
    void aRefusedDropSaysWhy();
    void theDialogsChoiceIsImported();
    void renameAndRemoveThroughTheOptions();

private:
    // Returns the match only when exactly one control has this role and name; for zero or several
    // it warns with the count and returns null, so a QTRY loop keeps retrying.
    QAccessibleInterface* only(QAccessible::Role role, const QString& name);
    // Read through the QML property on each call, because m_home changes with every window that
    // init builds.
    HomeViewModel* viewModel() const {
        return qobject_cast<HomeViewModel*>(m_home->property("viewModel").value<QObject*>());
    }
    QStringList ownLabels() const;
    void drop(const QList<QUrl>& urls);
    QString snackbarText() const;
    QString fixture(const QString& name) const { return m_scratch.filePath(name); }

    // Holds the fixtures, the settings file and the data folder, and is destroyed last because it
    // is the first member declared.
    QTemporaryDir m_scratch;
    std::unique_ptr<QSettings> m_settings;
    // Created once in initTestCase and never reset, so sounds imported in one test are still there
    // in the next.
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QObject* m_home = nullptr;
};

void TestOwnSoundsUi::initTestCase() {
    QQuickStyle::setStyle(u"Basic"_qs);
    FontLibrary::load();
    // The sounds go to a data folder of the test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_scratch.filePath(u"share"_qs)));
    m_settings = std::make_unique<QSettings>(m_scratch.filePath(u"test.ini"_qs), QSettings::IniFormat);
    m_services = std::make_unique<AppServices>(
        m_settings.get(),
        AppServices::Options{.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true});
    // %1 is the tone's frequency; every fixture except the blip lasts two seconds.
    const QString sine = u"sine=frequency=%1:duration=2"_qs;
    // With no title tag, the expected label is the file name without its extension: "attic fan".
    QVERIFY(makeFixture(sine.arg(300), {}, fixture(u"attic fan.wav"_qs)));
    // The title tag gives the label "Rain on my roof" in place of the file name.
    QVERIFY(
        makeFixture(sine.arg(500), {u"-metadata"_qs, u"title=Rain on my roof"_qs}, fixture(u"roof.flac"_qs)));
    QVERIFY(makeFixture(sine.arg(700), {u"-c:a"_qs, u"libopus"_qs}, fixture(u"creek.opus"_qs)));
    // Half a second, below the one-second minimum that aRefusedDropSaysWhy expects the import to
    // enforce.
    QVERIFY(makeFixture(u"sine=frequency=900:duration=0.5"_qs, {}, fixture(u"blip.wav"_qs)));
}

void TestOwnSoundsUi::init() {
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(u"qrc:/"_qs);
    QQmlComponent component(m_engine.get());
    // The services are a required property, filled in by createWithInitialProperties; the home
    // alias gives access to the HomeView.
    component.setData("import QtQuick\nimport Tavrin.Types\nimport Tavrin.Home\n"
                      "Window {\n id: window\n required property ViewServices services\n"
                      " property alias home: home\n visible: true; width: 1280; height: 860\n"
                      " HomeView { id: home; anchors.fill: parent; services: window.services }\n}\n",
                      QUrl(u"home.qml"_qs));
    QObject* created =
        component.createWithInitialProperties({{u"services"_qs, QVariant::fromValue(m_services.get())}});
    // If the root object is not a QQuickWindow, the pointer is null and QVERIFY2 reports the
    // component's errors.
    m_window.reset(qobject_cast<QQuickWindow*>(created));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_home = m_window->property("home").value<QObject*>();
    // Every test depends on this: a view model with an own-sounds part.
    QVERIFY(viewModel() && viewModel()->ownSounds());
}

void TestOwnSoundsUi::cleanup() {
    // The window is destroyed before the engine that created it.
    m_window.reset();
    m_engine.reset();
    m_home = nullptr;
}

QAccessibleInterface* TestOwnSoundsUi::only(QAccessible::Role role, const QString& name) {
    const QList<QAccessibleInterface*> found =
        findAccessible(QAccessible::queryAccessibleInterface(m_window.get()), role, name);
    if (found.size() != 1)
        qWarning() << "found" << found.size() << "controls named" << name;
    return found.size() == 1 ? found.constFirst() : nullptr;
}

QStringList TestOwnSoundsUi::ownLabels() const {
    QStringList labels;
    for (const SoundBiomeItem& sound : viewModel()->biomes()) {
        if (sound.isOwn())
            labels.append(sound.label());
    }
    return labels;
}

void TestOwnSoundsUi::drop(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    // Near the centre of the 1280×860 window, over the HomeView that fills it.
    const QPoint at(640, 400);
    // Enter and move come before the drop, as in a real drag, so the target has accepted the drag
    // before the drop arrives.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &dropped);
}

QString TestOwnSoundsUi::snackbarText() const {
    const QObject* snackbar = m_home->findChild<QObject*>(u"snackbar"_qs);
    // Returns an empty string until the snackbar exists, so the contains and startsWith checks
    // fail and QTRY retries.
    return snackbar ? snackbar->property("text").toString() : QString();
}

void TestOwnSoundsUi::droppedFilesBecomeTiles() {
    drop({QUrl::fromLocalFile(fixture(u"attic fan.wav"_qs)), QUrl::fromLocalFile(fixture(u"roof.flac"_qs))});
    // The long timeout allows for decoding both files during the import.
    QTRY_COMPARE_WITH_TIMEOUT(ownLabels(), (QStringList{u"attic fan"_qs, u"Rain on my roof"_qs}), 20000);
    QTRY_VERIFY(snackbarText().contains(u"Rain on my roof"_qs));
    // Each is a tile of My Sounds, which a press switches on like any other.
    const QString id = viewModel()->biomes().constLast().id();
    QTRY_VERIFY(findItem(m_window->contentItem(), u"tile_"_qs + id));
    // Shown among My Sounds rather than scrolled to past the catalogue.
    viewModel()->selectCategory(u"own"_qs);
    QAccessibleInterface* tile = nullptr;
    // The accessible name is made up of the label, the category and the state.
    QTRY_VERIFY((tile = only(QAccessible::Button, u"Rain on my roof, My Sounds, inactive"_qs)));
    tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(viewModel()->biomes().constLast().isActive());
    QVERIFY(viewModel()->isPlaying());
}

void TestOwnSoundsUi::aRefusedDropSaysWhy() {
    // Compared afterwards to show that a refused file adds nothing.
    const QStringList before = ownLabels();
    drop({QUrl::fromLocalFile(fixture(u"blip.wav"_qs))});
    QTRY_VERIFY_WITH_TIMEOUT(snackbarText().contains(u"“blip.wav” is shorter than a second."_qs), 20000);
    QCOMPARE(ownLabels(), before);
}

void TestOwnSoundsUi::theDialogsChoiceIsImported() {
    QAccessibleInterface* add = nullptr;
    QTRY_VERIFY((add = only(QAccessible::Button, u"Add your own sound"_qs)));
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QObject* dialog = nullptr;
    QTRY_VERIFY((dialog = m_home->findChild<QObject*>(u"ownSoundFileDialog"_qs)));
    QTRY_VERIFY(dialog->property("visible").toBool());
    // The person picks a file and accepts.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(m_scratch.path()));
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(fixture(u"creek.opus"_qs)));
    // The dialog answers with its result, as it does when the person presses Open.
    QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
    // If the import fails, the snackbar text becomes the failure message.
    QTRY_VERIFY2_WITH_TIMEOUT(ownLabels().contains(u"creek"_qs), qPrintable(snackbarText()), 20000);
}

void TestOwnSoundsUi::renameAndRemoveThroughTheOptions() {
    // Relies on the attic fan imported by droppedFilesBecomeTiles, because the services persist
    // and the slots run in the order they are declared.
    QTRY_VERIFY(ownLabels().contains(u"attic fan"_qs));
    viewModel()->selectCategory(u"own"_qs);
    // The options button, as a screen reader finds it.
    QAccessibleInterface* options = only(QAccessible::Button, u"Options for attic fan"_qs);
    QVERIFY(options);
    options->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface* rename = nullptr;
    QTRY_VERIFY((rename = only(QAccessible::Button, u"Rename…"_qs)));
    rename->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QQuickItem* field = nullptr;
    // The focus check comes first because typeText sends its events to the window, which passes
    // them to whatever item has focus.
    QTRY_VERIFY((field = findItem(m_window->contentItem(), u"ownSoundNameField"_qs)) &&
                field->hasActiveFocus());
    // The old name is selected: typing replaces it, Enter keeps it.
    typeText(m_window.get(), u"Fan in the attic / ü 🌀"_qs);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTRY_VERIFY(ownLabels().contains(u"Fan in the attic / ü 🌀"_qs));
    QVERIFY(!ownLabels().contains(u"attic fan"_qs));

    // Then removed, from the secondary click on its tile.
    QString id;
    for (const SoundBiomeItem& sound : viewModel()->biomes()) {
        if (sound.label() == u"Fan in the attic / ü 🌀")
            id = sound.id();
    }
    QQuickItem* tile = findItem(m_window->contentItem(), u"tile_"_qs + id);
    QVERIFY(tile);
    // A point centred horizontally and 30 pixels above the tile's bottom edge.
    const QPointF centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() - 30));
    QTest::mouseClick(m_window.get(), Qt::RightButton, Qt::NoModifier, centre.toPoint());
    QAccessibleInterface* remove = nullptr;
    QTRY_VERIFY((remove = only(QAccessible::Button, u"Remove…"_qs)));
    remove->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface* confirm = nullptr;
    // "Remove…" opens a confirmation with its own "Remove" button; only() lets this match just
    // one.
    QTRY_VERIFY((confirm = only(QAccessible::Button, u"Remove"_qs)));
    confirm->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!ownLabels().contains(u"Fan in the attic / ü 🌀"_qs));
    QTRY_VERIFY(snackbarText().startsWith(u"Removed"_qs));
}

// QTest::qExec runs the private slots in declared order, with init and cleanup around each one.
int main(int argc, char* argv[]) {
    // The services hold the tray icon, which needs a widgets application.
    QApplication app(argc, argv);
    TestOwnSoundsUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_own_sounds_ui.moc"
