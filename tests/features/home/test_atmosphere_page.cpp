#include "app/font_library.h"
#include "core/audio/audio_mixer.h"
#include "core/services/ambient_audio_engine.h"
#include "core/services/sound_cache_service.h"
#include "core/widgets/aura_item.h"
#include "l10n/app_localizations.h"
#include "mix/home_view_model.h"
#include "support/quick_lookup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using tavrin::testing::findItem;

namespace {

// The real page in a real window, over a view model that drives the real engine. No endpoint answers,
// so sounds stay silent; what the engine is asked for is still visible.
struct Fixture {
    QTemporaryDir dir;
    QSettings settings{dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat};
    AudioMixer mixer{AudioMixer::Decoding::onRender};
    QNetworkAccessManager network;
    SoundCacheService cache{&network, u"http://127.0.0.1:9"_qs, dir.path()};
    AmbientAudioEngine engine{&mixer, &cache};
    l10n::AppLocalizations localizations;
    HomeViewModel vm{services()};
    QQmlEngine qml;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* page = nullptr;

    HomeViewModel::Services services() {
        HomeViewModel::Services given;
        given.engine = &engine;
        given.settings = &settings;
        return given;
    }

    explicit Fixture(bool isDesktop, QSize size) {
        qml.addImportPath(u"qrc:/"_qs);
        QObject::connect(&localizations, &l10n::AppLocalizations::languageChanged, &qml,
                         &QQmlEngine::retranslate);
        QQmlComponent component(&qml);
        component.setData(R"(
            import QtQuick
            import Tavrin.Types
            import Tavrin.Home
            Window {
                id: win
                required property HomeViewModel viewModel
                required property AppLocalizations localizations
                required property bool isDesktop
                property alias page: page
                visible: true
                AtmospherePage {
                    id: page
                    anchors.fill: parent
                    viewModel: win.viewModel
                    localizations: win.localizations
                    isDesktop: win.isDesktop
                }
            })",
                          QUrl(u"qrc:/test/AtmosphereWindow.qml"_qs));
        QObject* root =
            component.createWithInitialProperties({{u"viewModel"_qs, QVariant::fromValue(&vm)},
                                                   {u"localizations"_qs, QVariant::fromValue(&localizations)},
                                                   {u"isDesktop"_qs, isDesktop},
                                                   {u"width"_qs, size.width()},
                                                   {u"height"_qs, size.height()}});
        if (!root)
            qWarning().noquote() << component.errorString();
        window.reset(qobject_cast<QQuickWindow*>(root));
        if (window) {
            page = window->property("page").value<QQuickItem*>();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // The tiles past the first screens come right after the first frame.
            QTRY_VERIFY(page->property("allTilesBuilt").toBool());
        }
    }

    ~Fixture() { window.reset(); }

    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }

    const SoundBiomeItem& biome(const QString& id) const {
        for (const SoundBiomeItem& b : vm.biomes()) {
            if (b.id() == id)
                return b;
        }
        qWarning() << "no such sound" << id;
        static const SoundBiomeItem none{SoundBiomeItem::Fields{}};
        return none;
    }

    // Scrolls the page so the item lies in the viewport, below any pinned header.
    void reveal(QQuickItem* target) {
        const qreal y =
            target->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        page->setProperty("contentY", std::max(0.0, y - 320));
        QCoreApplication::processEvents();
    }

    void click(QQuickItem* target, QPointF at = {-1, -1}) {
        // Positioners place their children when the next frame is prepared; grabbing makes one now.
        window->grabWindow();
        if (at.x() < 0)
            at = QPointF(target->width() / 2, target->height() / 2);
        const QPoint point = target->mapToScene(at).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, point);
    }

    int shownTiles() const {
        QQuickItem* grid = item(u"soundGrid"_qs);
        int count = 0;
        for (QQuickItem* child : grid->childItems())
            count += child->objectName().startsWith(u"tile_"_qs);
        return count;
    }
};

QAccessibleInterface* accessible(QQuickItem* item) {
    return QAccessible::queryAccessibleInterface(item);
}

QString accessibleName(QQuickItem* item) {
    return accessible(item)->text(QAccessible::Name);
}

// The nearest ancestor (or the item itself) that is a Flickable.
QQuickItem* flickableOf(QQuickItem* item) {
    while (item && !item->inherits("QQuickFlickable"))
        item = item->parentItem();
    return item;
}

// The item lies wholly inside the other's box, as the window shows them.
bool shownWithin(QQuickItem* item, QQuickItem* view) {
    const QRectF box(view->mapToScene({0, 0}), view->size());
    const QRectF shown(item->mapToScene({0, 0}), item->size());
    return box.contains(shown);
}

// The object name of the focused item or the nearest named ancestor.
QString focusedName(QQuickWindow* window) {
    for (QQuickItem* at = window->activeFocusItem(); at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            return at->objectName();
    }
    return {};
}

void press(QQuickItem* item) {
    accessible(item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class TestAtmospherePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tilePressSwitchesTheSoundOn_data();
    void tilePressSwitchesTheSoundOn();
    void heartMarksFavouriteWithoutToggling();
    void heartsStayPutUnderThePointer();
    void chipNarrowsTheGrid();
    void sliderSetsTheVolume_data();
    void sliderSetsTheVolume();
    void sliderUnmutesFirst();
    void desktopHeroCollapsesAndChipsPin();
    void onlyTilesNearTheViewAreDrawn();
    void auraRepaintsOnlyForChangesWhileShown();
    void deckAppliesPresetsAndLeadsToPresets();
    void sanctuaryOpensTheBreathingPage();
    void narrowCardsSitInsetAndApart();
    void tabReachesTheHeroAndChipsBeforeTheTiles();
    void focusScrollsChipsAndCardsIntoView();
};

void TestAtmospherePage::initTestCase() {
    QQuickStyle::setStyle(u"Basic"_qs);
    FontLibrary::load();
    // Accessibility interfaces exist only while something asks for them; a test is such a client.
    QAccessible::setActive(true);
}

void TestAtmospherePage::tilePressSwitchesTheSoundOn_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("accessible press") << false;
}

void TestAtmospherePage::tilePressSwitchesTheSoundOn() {
    QFETCH(bool, byMouse);
    Fixture f(true, {1440, 900});
    QVERIFY(f.page);
    QQuickItem* tile = f.item(u"tile_owl"_qs);
    QVERIFY(tile);
    QCOMPARE(accessibleName(tile), u"Owl, Animals, inactive"_qs);
    QVERIFY(!accessible(tile)->state().selected);
    QVERIFY(!f.vm.isPlaying());

    if (byMouse) {
        f.reveal(tile);
        f.click(tile, {tile->width() / 2, 90});
    } else {
        press(tile);
    }
    QVERIFY(f.biome(u"owl"_qs).isActive());
    // Switching a sound on starts the mix, and the engine is asked for its player.
    QVERIFY(f.vm.isPlaying());
    QVERIFY(f.engine.player(u"owl"_qs) || f.engine.isPending(u"owl"_qs));
    QTRY_COMPARE(accessibleName(tile), u"Owl, Animals, active"_qs);
    QVERIFY(accessible(tile)->state().selected);
    QVERIFY(findItem(f.item(u"tile_owl"_qs), u"volumeSlider"_qs)->isVisible());

    // Pressed again, it goes quiet and the engine lets its player go.
    press(tile);
    QVERIFY(!f.biome(u"owl"_qs).isActive());
    QVERIFY(!f.engine.player(u"owl"_qs));
    QCOMPARE(accessibleName(tile), u"Owl, Animals, inactive"_qs);
}

void TestAtmospherePage::heartMarksFavouriteWithoutToggling() {
    Fixture f(true, {1440, 900});
    QQuickItem* tile = f.item(u"tile_owl"_qs);
    QQuickItem* heart = findItem(tile, u"favoriteButton"_qs);
    QCOMPARE(accessibleName(heart), u"Add to favorites"_qs);
    f.reveal(heart);
    f.click(heart);
    QVERIFY(f.biome(u"owl"_qs).isFavorite());
    QVERIFY(!f.biome(u"owl"_qs).isActive());
    // Favourites come first: the tile is made again at the front of the grid.
    tile = f.item(u"tile_owl"_qs);
    QCOMPARE(accessibleName(tile), u"Owl, Animals, inactive, favorite"_qs);
    heart = findItem(tile, u"favoriteButton"_qs);
    QCOMPARE(accessibleName(heart), u"Remove from favorites"_qs);
    press(heart);
    QVERIFY(!f.biome(u"owl"_qs).isFavorite());
}

// Two hearts clicked in a row mark the two sounds under them: nothing moves while the pointer is on the
// grid, and the favourites lead once it has left.
void TestAtmospherePage::heartsStayPutUnderThePointer() {
    Fixture f(true, {1440, 900});
    const QList<SoundBiomeItem> shown = f.vm.filteredBiomes();
    // The second heart before the first: a first favourite moved to the front would push it along.
    const QString first = shown.at(6).id();
    const QString second = shown.at(5).id();
    QQuickItem* firstHeart = findItem(f.item(u"tile_"_qs + first), u"favoriteButton"_qs);
    f.reveal(firstHeart);
    f.window->grabWindow();
    const auto centre = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    const QPoint firstPoint = centre(firstHeart);
    const QPoint secondPoint = centre(findItem(f.item(u"tile_"_qs + second), u"favoriteButton"_qs));

    QTest::mouseMove(f.window.get(), firstPoint);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, Qt::NoModifier, firstPoint);
    f.window->grabWindow();
    QTest::mouseMove(f.window.get(), secondPoint);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, Qt::NoModifier, secondPoint);
    QCOMPARE(f.vm.favoriteIds(), (QStringList{first, second}));
    QCOMPARE(f.vm.filteredBiomes().at(6).id(), first);

    // Off the grid, onto the header above it; the favourites lead in catalogue order.
    QTest::mouseMove(f.window.get(), f.item(u"categoryHeader"_qs)->mapToScene(QPointF(4, 4)).toPoint());
    QTRY_COMPARE(f.vm.filteredBiomes().constFirst().id(), second);
    QCOMPARE(f.vm.filteredBiomes().at(1).id(), first);
}

void TestAtmospherePage::chipNarrowsTheGrid() {
    Fixture f(false, {420, 860});
    QCOMPARE(f.shownTiles(), 89);
    QCOMPARE(f.item(u"sectionTitle"_qs)->property("text").toString(), u"Sound Elements"_qs);
    QCOMPARE(f.item(u"sectionCount"_qs)->property("text").toString(), u"89 items"_qs);

    QQuickItem* rain = f.item(u"categoryChip_rain"_qs);
    f.click(rain);
    QCOMPARE(f.vm.selectedCategoryId(), u"rain"_qs);
    const int rainSounds = int(f.vm.filteredBiomes().size());
    QVERIFY(rainSounds > 0 && rainSounds < 89);
    QTRY_COMPARE(f.shownTiles(), rainSounds);
    QCOMPARE(f.item(u"sectionTitle"_qs)->property("text").toString(), u"Rain & Thunder"_qs);
    QCOMPARE(f.item(u"sectionCount"_qs)->property("text").toString(),
             QString::number(rainSounds) + u" items"_qs);
    QCOMPARE(f.item(u"categoryChip_rain"_qs)->property("variant").toInt(), 0); // filled
    QCOMPARE(f.item(u"categoryChip_all"_qs)->property("variant").toInt(), 2);  // outline

    // The selected chip again clears the filter.
    f.click(f.item(u"categoryChip_rain"_qs));
    QCOMPARE(f.vm.selectedCategoryId(), QString());
    QTRY_COMPARE(f.shownTiles(), 89);

    f.localizations.load(u"id"_qs);
    f.click(f.item(u"categoryChip_rain"_qs));
    QTRY_COMPARE(f.item(u"sectionTitle"_qs)->property("text").toString(), u"Hujan & Petir"_qs);
}

void TestAtmospherePage::sliderSetsTheVolume_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("accessible value") << false;
}

void TestAtmospherePage::sliderSetsTheVolume() {
    QFETCH(bool, byMouse);
    Fixture f(true, {1440, 900});
    // The start-up preset has birds at 0.4.
    QVERIFY(f.biome(u"birds"_qs).isActive());
    QQuickItem* tile = f.item(u"tile_birds"_qs);
    QQuickItem* slider = findItem(tile, u"volumeSlider"_qs);
    QVERIFY(slider->isVisible());
    QCOMPARE(accessible(slider)->valueInterface()->currentValue().toDouble(), 0.4);
    QCOMPARE(findItem(tile, u"volumeLevel"_qs)->property("text").toString(), u"40%"_qs);

    if (byMouse) {
        f.reveal(slider);
        // Halfway along the thumb's travel: the middle of the strip.
        f.click(slider, {slider->width() / 2, 10});
    } else {
        accessible(slider)->valueInterface()->setCurrentValue(0.5);
    }
    // The mouse lands on a whole pixel.
    QVERIFY(std::abs(f.biome(u"birds"_qs).volume() - 0.5) < 0.01);
    QVERIFY(f.biome(u"birds"_qs).isActive()); // the slider took the tap, not the tile
    QTRY_COMPARE(findItem(tile, u"volumeLevel"_qs)->property("text").toString(), u"50%"_qs);
    QCOMPARE(accessible(slider)->valueInterface()->currentValue().toDouble(), f.biome(u"birds"_qs).volume());
}

void TestAtmospherePage::sliderUnmutesFirst() {
    Fixture f(true, {1440, 900});
    f.vm.toggleBiomeMute(u"birds"_qs);
    QQuickItem* tile = f.item(u"tile_birds"_qs);
    QQuickItem* slider = findItem(tile, u"volumeSlider"_qs);
    QCOMPARE(findItem(tile, u"volumeLevel"_qs)->property("text").toString(), u"Muted"_qs);
    QCOMPARE(accessible(slider)->valueInterface()->currentValue().toDouble(), 0.0);
    f.reveal(slider);
    f.click(slider, {slider->width() - 2, 10});
    QVERIFY(!f.biome(u"birds"_qs).isMuted());
    QCOMPARE(f.biome(u"birds"_qs).volume(), 1.0);
}

void TestAtmospherePage::desktopHeroCollapsesAndChipsPin() {
    Fixture f(true, {1440, 900});
    QQuickItem* expanded = f.item(u"heroExpanded"_qs);
    QQuickItem* collapsed = f.item(u"heroCollapsed"_qs);
    QQuickItem* header = f.item(u"categoryHeader"_qs);
    QQuickItem* line = f.item(u"categoryHeaderLine"_qs);
    QVERIFY(expanded->isVisible());
    QVERIFY(!collapsed->isVisible());
    QCOMPARE(f.item(u"heroTitle"_qs)->property("text").toString(), u"Rainy Cabin"_qs);
    QCOMPARE(line->property("color").value<QColor>().alpha(), 0);
    const qreal headerTop = header->mapToScene({0, 0}).y();

    f.page->setProperty("contentY", 600);
    QTRY_VERIFY(collapsed->isVisible());
    QVERIFY(!expanded->isVisible());
    // The category band sits right under the 74-pixel bar, with its line over the tiles.
    QCOMPARE(header->mapToScene({0, 0}).y(), 74.0);
    QVERIFY(header->mapToScene({0, 0}).y() < headerTop);
    QVERIFY(line->property("color").value<QColor>().alpha() > 0);
    QCOMPARE(f.item(u"heroCollapsedTitle"_qs)->property("text").toString(), u"Rainy Cabin"_qs);

    // The bar's transport button works: the mix plays.
    QQuickItem* play = findItem(collapsed, u"transportButton"_qs);
    f.click(play);
    QVERIFY(f.vm.isPlaying());

    f.page->setProperty("contentY", 0);
    QTRY_VERIFY(expanded->isVisible());
    QVERIFY(!collapsed->isVisible());
    QCOMPARE(line->property("color").value<QColor>().alpha(), 0);
}

void TestAtmospherePage::onlyTilesNearTheViewAreDrawn() {
    Fixture f(true, {1440, 900});
    QQuickItem* first = f.item(u"tile_beehive"_qs);
    const QString lastId = f.vm.filteredBiomes().constLast().id();
    QQuickItem* far = f.item(u"tile_"_qs + lastId);
    f.window->grabWindow(); // the grid places its tiles
    QCOMPARE(first->opacity(), 1.0);
    QCOMPARE(far->opacity(), 0.0);
    // Keyboard focus brings a tile into view, below the pinned bar and chips, and it is drawn.
    far->forceActiveFocus(Qt::TabFocusReason);
    QCOMPARE(far->opacity(), 1.0);
    QCOMPARE(first->opacity(), 0.0);
    const qreal top = far->mapToItem(f.page, {0, 0}).y();
    QVERIFY2(top >= 74 + 52 && top + far->height() <= f.page->height(), qPrintable(QString::number(top)));
    // Space switches the focused tile on.
    QTest::keyClick(f.window.get(), Qt::Key_Space);
    QVERIFY(f.biome(lastId).isActive());
}

void TestAtmospherePage::auraRepaintsOnlyForChangesWhileShown() {
    Fixture f(false, {420, 860});
    auto* aura = qobject_cast<AuraItem*>(f.item(u"heroAura"_qs));
    QVERIFY(aura);
    f.window->grabWindow();
    const int painted = aura->paintCount();
    QVERIFY(painted >= 1);
    // Frames without a change repaint nothing.
    f.window->grabWindow();
    f.window->grabWindow();
    QCOMPARE(aura->paintCount(), painted);

    // Playing with layers lights it; the pulse then repaints it.
    f.vm.togglePlayPause();
    QVERIFY(aura->active());
    f.page->setProperty("ambientPulse", 0.25);
    f.window->grabWindow();
    QCOMPARE(aura->paintCount(), painted + 1);

    // Scrolled out of sight, the pulse no longer reaches it.
    f.page->setProperty("contentY", 900);
    f.window->grabWindow();
    const int scrolledAway = aura->paintCount();
    for (qreal t : {0.3, 0.4, 0.5}) {
        f.page->setProperty("ambientPulse", t);
        f.window->grabWindow();
    }
    QCOMPARE(aura->paintCount(), scrolledAway);
}

void TestAtmospherePage::deckAppliesPresetsAndLeadsToPresets() {
    Fixture f(true, {1440, 900});
    QSignalSpy viewAll(f.page, SIGNAL(viewAllPresets()));
    QQuickItem* ocean = f.item(u"presetCard_ocean-drift"_qs);
    QVERIFY(ocean);
    press(ocean);
    QCOMPARE(f.vm.activePresetId(), u"ocean-drift"_qs);
    QTRY_COMPARE(f.item(u"heroTitle"_qs)->property("text").toString(), u"Ocean Drift"_qs);

    // A manual change forgets the preset; the hero names the mix after its first layer.
    press(f.item(u"tile_owl"_qs));
    QCOMPARE(f.vm.activePresetId(), QString());
    QCOMPARE(f.item(u"heroTitle"_qs)->property("text").toString(),
             f.vm.activeBiomes().constFirst().label() + u" Mix"_qs);
    QCOMPARE(f.item(u"heroSubtitle"_qs)->property("text").toString(), u"4 active sound elements orbiting"_qs);

    f.click(f.item(u"viewAllPresets"_qs));
    press(f.item(u"viewMoreCard"_qs));
    QCOMPARE(viewAll.size(), 2);
    QVERIFY(!f.item(u"sanctuaryCard"_qs));
}

void TestAtmospherePage::sanctuaryOpensTheBreathingPage() {
    Fixture f(false, {420, 860});
    QQuickItem* card = f.item(u"sanctuaryCard"_qs);
    QVERIFY(card);
    f.click(card);
    QQuickItem* exercise = nullptr;
    QTRY_VERIFY((exercise = f.item(u"zenBreathing"_qs)) && exercise->isVisible());
    // It covers the whole window and fades in.
    QCOMPARE(exercise->mapToScene({0, 0}), QPointF(0, 0));
    QCOMPARE(exercise->width(), 420.0);
    auto* page = f.page->findChild<QObject*>(u"breathingPage"_qs);
    QTRY_COMPARE(page->property("opacity").toReal(), 1.0);
    f.click(f.item(u"breathingClose"_qs));
    QTRY_VERIFY(!page->property("visible").toBool());
}

// The narrow form's hero and sanctuary cards keep the page's inset on both sides and clear of what
// follows them.
void TestAtmospherePage::narrowCardsSitInsetAndApart() {
    Fixture f(false, {420, 860});
    f.window->grabWindow();
    const auto sceneRect = [&](const QString& name) {
        const QQuickItem* item = f.item(name);
        return item ? QRectF(item->mapToScene({0, 0}), item->size()) : QRectF();
    };
    const QRectF hero = sceneRect(u"mobileHero"_qs);
    const QRectF deck = sceneRect(u"presetCards"_qs);
    const QRectF sanctuary = sceneRect(u"sanctuaryCard"_qs);
    for (const QRectF& card : {hero, sanctuary}) {
        QCOMPARE(card.left(), 20.0);
        QCOMPARE(card.right(), 400.0);
    }
    QVERIFY2(hero.bottom() < deck.top(),
             qPrintable(u"hero ends at %1, presets start at %2"_qs.arg(hero.bottom()).arg(deck.top())));
    QVERIFY2(
        deck.bottom() < sanctuary.top(),
        qPrintable(u"presets end at %1, sanctuary starts at %2"_qs.arg(deck.bottom()).arg(sanctuary.top())));
    // The hero's layer chips run past its width and scroll: what shows of them stays inside their row,
    // off the card's margin.
    for (const QString& id : {u"birds"_qs, u"campfire"_qs, u"rain-on-window"_qs}) {
        QQuickItem* chip = f.item(u"layerChip_"_qs + id);
        QVERIFY2(chip, qPrintable(id));
        QQuickItem* row = chip->parentItem();
        while (row && !row->inherits("QQuickFlickable"))
            row = row->parentItem();
        if (!row)
            QFAIL(qPrintable(id + u" scrolls in no row"_qs));
        QRectF shown(chip->mapToScene({0, 0}), chip->size());
        for (QQuickItem* at = chip->parentItem(); at; at = at->parentItem()) {
            if (at->clip())
                shown &= QRectF(at->mapToScene({0, 0}), at->size());
        }
        const QRectF rowRect(row->mapToScene({0, 0}), row->size());
        QVERIFY2(shown.isEmpty() || rowRect.contains(shown),
                 qPrintable(u"%1 shows from %2 to %3, its row ends at %4"_qs.arg(id)
                                .arg(shown.left())
                                .arg(shown.right())
                                .arg(rowRect.right())));
    }
}

// From the top of the page, Tab meets the hero's controls and the chips before any of the 89 tiles, in the
// order the screen shows them.
void TestAtmospherePage::tabReachesTheHeroAndChipsBeforeTheTiles() {
    Fixture f(true, {1440, 900});
    f.window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QStringList reached;
    for (int presses = 0; presses < 200 && !reached.value(reached.size() - 1).startsWith(u"tile_"_qs);
         ++presses) {
        QTest::keyClick(f.window.get(), Qt::Key_Tab);
        reached << focusedName(f.window.get());
    }
    // The loop stops at the first tile.
    const qsizetype firstTile =
        reached.isEmpty() || !reached.constLast().startsWith(u"tile_"_qs) ? -1 : reached.size() - 1;
    QVERIFY2(firstTile >= 0, qPrintable(reached.join(u", "_qs)));
    const QStringList beforeTiles = reached.first(firstTile);
    const QStringList expected{u"transportButton"_qs,  u"masterMuteButton"_qs,
                               u"masterScrubber"_qs,   u"presetCard_rainy-cabin"_qs,
                               u"categoryChip_all"_qs, u"categoryChip_binaural"_qs};
    qsizetype last = -1;
    for (const QString& name : expected) {
        const qsizetype at = beforeTiles.indexOf(name);
        QVERIFY2(at > last, qPrintable(name + u" in "_qs + beforeTiles.join(u", "_qs)));
        last = at;
    }
    QVERIFY2(firstTile < 40, qPrintable(QString::number(firstTile)));
}

// Wherever the page and its rows stand, a chip or card the keyboard lands on is brought wholly into view.
void TestAtmospherePage::focusScrollsChipsAndCardsIntoView() {
    Fixture f(false, {420, 860});
    f.window->grabWindow();
    for (const QString& name : {u"categoryChip_binaural"_qs, u"presetCard_library-focus"_qs,
                                u"categoryChip_all"_qs, u"presetCard_rainy-cabin"_qs}) {
        QQuickItem* item = f.item(name);
        QVERIFY2(item, qPrintable(name));
        f.page->setProperty("contentY", f.page->property("contentHeight").toReal() - f.page->height());
        item->forceActiveFocus(Qt::TabFocusReason);
        f.window->grabWindow();
        QVERIFY2(shownWithin(item, flickableOf(item)), qPrintable(name));
        QVERIFY2(shownWithin(item, f.page), qPrintable(name));
    }
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestAtmospherePage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_atmosphere_page.moc"
