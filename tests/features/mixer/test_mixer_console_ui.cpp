#include "support/audible_mix.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QtTest>

using namespace tavrin;
using namespace tavrin::testing;

namespace {

// The start-up preset's three layers.
const QString kCampfire = u"campfire"_qs;
const QString kRain = u"rain-on-window"_qs;
const QString kBirds = u"birds"_qs;

} // namespace

// The mixer console as people use it, through the real QML in a real window, and what the engine then
// plays.
class MixerConsoleUiTest : public QObject {
    Q_OBJECT

private:
    AudibleMix m_mix;
    QQuickItem* m_page = nullptr;

    HomeViewModel& viewModel() { return m_mix.viewModel(); }
    QQuickWindow* window() { return m_mix.window(); }
    QQuickItem* find(const QString& name) const { return m_mix.find(name); }
    QString text(const QString& name) const { return find(name)->property("text").toString(); }
    const SoundBiomeItem& sound(const QString& id) const { return m_mix.sound(id); }
    void click(QQuickItem* item) { m_mix.click(item); }

    // Tab from wherever the focus is until it reaches the item; false when it never does.
    bool tabTo(QQuickItem* item) {
        for (int tabs = 0; tabs < 60 && !item->hasActiveFocus(); ++tabs)
            QTest::keyClick(window(), Qt::Key_Tab);
        return item->hasActiveFocus();
    }

    // A press the way the row says: Space or Enter on the focused control, or a screen reader's press.
    void press(QQuickItem* item, const QString& how) {
        if (how == u"screen reader") {
            QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            return;
        }
        QVERIFY2(tabTo(item), qPrintable(item->objectName()));
        QVERIFY(m_mix.find(u"focusRing"_qs, true));
        QTest::keyClick(window(), how == u"Space" ? Qt::Key_Space : Qt::Key_Return);
    }

    // The three layers of the start-up preset, playing, unmuted, none soloed.
    void threeLayers() {
        viewModel().applyPreset(u"rainy-cabin"_qs);
        QTRY_VERIFY(find(u"mute_"_qs + kBirds));
        // Laid out: the third strip sits below the first.
        QTRY_VERIFY(find(u"strip_"_qs + kRain)->y() > 0);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_mix.start());
        m_page = m_mix.showPage(u"Tavrin.Mixer"_qs, u"MixerConsolePage"_qs, {1000, 1200});
        QVERIFY(m_page);
    }

    void init() {
        m_page->setWidth(1000);
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    // "M" on a strip: the layer is muted, and once the level has glided down nothing of it is heard.
    void muteSilencesTheLayer() {
        m_mix.playOnly(kCampfire);
        QTRY_VERIFY_WITH_TIMEOUT(m_mix.isAudible(kCampfire), 15000);
        const auto [left, right] = m_mix.settledPeaks();
        QVERIFY2(left > 0.05f && right > 0.05f, qPrintable(u"%1 %2"_qs.arg(left).arg(right)));

        QTRY_VERIFY(find(u"mute_"_qs + kCampfire));
        QQuickItem* mute = find(u"mute_"_qs + kCampfire);
        QCOMPARE(QAccessible::queryAccessibleInterface(mute)->text(QAccessible::Name), u"Mute Campfire"_qs);
        click(mute);
        QVERIFY(sound(kCampfire).isMuted());
        QCOMPARE(m_mix.settledPeaks(), std::make_pair(0.0f, 0.0f));
        QCOMPARE(text(u"volumePercent_"_qs + kCampfire), u"—"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(mute)->text(QAccessible::Name), u"Unmute Campfire"_qs);
        QCOMPARE(mute->property("tooltip").toString(), u"Mute Campfire"_qs);

        click(mute);
        QVERIFY(!sound(kCampfire).isMuted());
        QVERIFY(m_mix.settledPeaks().first > 0.05f);
    }

    // One soloed channel among three: the other two are silenced, and still pan.
    void soloSilencesTheOthers() {
        threeLayers();
        QQuickItem* solo = find(u"solo_"_qs + kRain);
        QCOMPARE(QAccessible::queryAccessibleInterface(solo)->text(QAccessible::Name),
                 u"Solo Rain On Window"_qs);
        click(solo);
        QVERIFY(sound(kRain).isSolo());
        QCOMPARE(QAccessible::queryAccessibleInterface(solo)->text(QAccessible::Name),
                 u"Disable solo Rain On Window"_qs);

        for (const QString& other : {kCampfire, kBirds}) {
            QQuickItem* volume = find(u"volume_"_qs + other);
            QVERIFY(!volume->isEnabled());
            QCOMPARE(volume->property("value").toDouble(), 0.0);
            QCOMPARE(text(u"volumePercent_"_qs + other), u"—"_qs);
            QVERIFY(find(u"pan_"_qs + other)->isEnabled());
        }
        QVERIFY(find(u"volume_"_qs + kRain)->isEnabled());
        QCOMPARE(text(u"volumePercent_"_qs + kRain), u"70%"_qs);

        // A silenced channel's pan fader still reaches the view model, through assistive technology.
        QAccessibleInterface* pan = QAccessible::queryAccessibleInterface(find(u"pan_"_qs + kBirds));
        QVERIFY(pan && pan->valueInterface());
        QCOMPARE(pan->role(), QAccessible::Slider);
        QCOMPARE(pan->valueInterface()->maximumValue().toDouble(), 1.0);
        pan->valueInterface()->setCurrentValue(-0.25);
        QCOMPARE(sound(kBirds).position().x(), -0.25);
        QCOMPARE(text(u"panLabel_"_qs + kBirds), u"L25"_qs);
        click(solo);
        QVERIFY(!sound(kRain).isSolo());
    }

    // Without a mouse: "S" and "M" press by keyboard and by screen reader, and say what they will do.
    void soloAndMuteWithoutAMouse_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Space") << u"Space"_qs;
        QTest::newRow("Enter") << u"Enter"_qs;
        QTest::newRow("screen reader") << u"screen reader"_qs;
    }
    void soloAndMuteWithoutAMouse() {
        QFETCH(QString, how);
        threeLayers();
        QQuickItem* solo = find(u"solo_"_qs + kCampfire);
        QQuickItem* mute = find(u"mute_"_qs + kCampfire);
        press(solo, how);
        QVERIFY(sound(kCampfire).isSolo());
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(solo)->text(QAccessible::Name),
                     u"Disable solo Campfire"_qs);
        press(mute, how);
        QVERIFY(sound(kCampfire).isMuted());
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(mute)->text(QAccessible::Name),
                     u"Unmute Campfire"_qs);
        // Muted wins over solo: the channel is silenced.
        QCOMPARE(text(u"volumePercent_"_qs + kCampfire), u"—"_qs);

        press(mute, how);
        press(solo, how);
        QVERIFY(!sound(kCampfire).isMuted());
        QVERIFY(!sound(kCampfire).isSolo());
    }

    // The faders take the arrow keys and a screen reader's steps, 5 % of volume or of pan at a time.
    void fadersStepWithoutAMouse() {
        threeLayers();
        QQuickItem* volume = find(u"volume_"_qs + kBirds);
        QVERIFY(tabTo(volume));
        QVERIFY(m_mix.find(u"focusRing"_qs, true));
        QTest::keyClick(window(), Qt::Key_Right);
        QCOMPARE(qRound(sound(kBirds).volume() * 100), 45);
        QTest::keyClick(window(), Qt::Key_Left);
        QTest::keyClick(window(), Qt::Key_Left);
        QCOMPARE(qRound(sound(kBirds).volume() * 100), 35);
        QAccessible::queryAccessibleInterface(volume)->actionInterface()->doAction(
            QAccessibleActionInterface::increaseAction());
        QCOMPARE(qRound(sound(kBirds).volume() * 100), 40);
        QCOMPARE(text(u"volumePercent_"_qs + kBirds), u"40%"_qs);
        // Moved by hand, the fader still follows the view model.
        viewModel().setBiomeVolume(kBirds, 0.8);
        QCOMPARE(volume->property("value").toDouble(), 0.8);

        QQuickItem* pan = find(u"pan_"_qs + kBirds);
        const double before = sound(kBirds).calculatedPan();
        QVERIFY(tabTo(pan));
        QTest::keyClick(window(), Qt::Key_Right);
        QCOMPARE(qRound((sound(kBirds).calculatedPan() - before) * 100), 5);
        QAccessible::queryAccessibleInterface(pan)->actionInterface()->doAction(
            QAccessibleActionInterface::decreaseAction());
        QCOMPARE(qRound((sound(kBirds).calculatedPan() - before) * 100), 0);
    }

    // "Sometimes" on a strip, without a mouse: toggled by keyboard and by screen reader, its frequency
    // stepped by arrow keys and a screen reader's steps; the engine's player follows, and a screen reader
    // hears the choice as a check box.
    void sometimesWithoutAMouse() {
        threeLayers();
        QQuickItem* presence = find(u"presence_"_qs + kBirds);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(presence);
        QCOMPARE(button->text(QAccessible::Name), u"Sometimes: Birds"_qs);
        QVERIFY(button->state().checkable && !button->state().checked);
        press(presence, u"Space"_qs);
        QVERIFY(sound(kBirds).presence().sometimes);
        QTRY_VERIFY(QAccessible::queryAccessibleInterface(presence)->state().checked);
        QCOMPARE(m_mix.engine().player(kBirds)->presence(), (Presence{.sometimes = true, .frequency = 0.5}));

        QQuickItem* frequency = nullptr;
        QTRY_VERIFY((frequency = find(u"frequency_"_qs + kBirds)) && frequency->isVisible());
        auto* slider = frequency->findChild<QQuickItem*>(u"frequencySlider"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Name),
                 u"How often Birds comes back"_qs);
        QVERIFY(tabTo(slider));
        QTest::keyClick(window(), Qt::Key_Right);
        QCOMPARE(qRound(sound(kBirds).presence().frequency * 10), 6);
        QAccessible::queryAccessibleInterface(slider)->actionInterface()->doAction(
            QAccessibleActionInterface::decreaseAction());
        QAccessible::queryAccessibleInterface(slider)->actionInterface()->doAction(
            QAccessibleActionInterface::decreaseAction());
        QCOMPARE(qRound(sound(kBirds).presence().frequency * 10), 4);
        QCOMPARE(qRound(m_mix.engine().player(kBirds)->presence().frequency * 10), 4);

        press(presence, u"screen reader"_qs);
        QVERIFY(!sound(kBirds).presence().sometimes);
        QVERIFY(!m_mix.engine().player(kBirds)->presence().sometimes);
        QTRY_VERIFY(!frequency->isVisible());
    }

    // "Reset Mix", "Clear" and the prompt's answer, all through a screen reader's press.
    void resetAndClearWithAScreenReader() {
        threeLayers();
        viewModel().toggleBiomeSolo(kBirds);
        press(find(u"resetMixButton"_qs), u"screen reader"_qs);
        QVERIFY(!sound(kBirds).isSolo());
        QCOMPARE(QAccessible::queryAccessibleInterface(find(u"clearMixButton"_qs))->text(QAccessible::Name),
                 u"Clear"_qs);

        press(find(u"clearMixButton"_qs), u"screen reader"_qs);
        QQuickItem* confirm = nullptr;
        QTRY_VERIFY((confirm = m_mix.find(u"confirmButton"_qs, true)));
        QCOMPARE(viewModel().activeBiomeCount(), 3);
        press(confirm, u"screen reader"_qs);
        QCOMPARE(viewModel().activeBiomeCount(), 0);
        auto* prompt =
            m_page->property("studio").value<QObject*>()->property("confirmPrompt").value<QObject*>();
        QTRY_VERIFY(!prompt->property("dialogOpen").toBool());
    }

    // The volume fader, dragged, sets the layer's volume (and so unmutes it).
    void volumeFaderSetsTheVolume() {
        threeLayers();
        viewModel().toggleBiomeMute(kBirds);
        viewModel().toggleBiomeMute(kBirds);
        QQuickItem* fader = find(u"volume_"_qs + kBirds);
        m_mix.drag(fader->mapToScene(QPointF(2, fader->height() / 2)),
                   fader->mapToScene(QPointF(fader->width() - 2, fader->height() / 2)));
        QCOMPARE(sound(kBirds).volume(), 1.0);
        QCOMPARE(text(u"volumePercent_"_qs + kBirds), u"100%"_qs);
    }

    void panPills_data() {
        QTest::addColumn<double>("pan");
        QTest::addColumn<QString>("label");
        QTest::newRow("left") << -0.25 << u"L25"_qs;
        QTest::newRow("centre") << 0.03 << u"C"_qs;
        QTest::newRow("right") << 0.6 << u"R60"_qs;
        QTest::newRow("beyond the stage's edge") << 1.0 << u"R100"_qs;
    }
    void panPills() {
        QFETCH(double, pan);
        QFETCH(QString, label);
        threeLayers();
        viewModel().updateBiomePosition(kCampfire, pan, 0.4);
        QCOMPARE(text(u"panLabel_"_qs + kCampfire), label);
        QCOMPARE(find(u"pan_"_qs + kCampfire)->property("value").toDouble(), pan);
        // Showing a place is not moving it.
        QCOMPARE(sound(kCampfire).position(), QPointF(pan, 0.4));
    }

    void clearAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("layersLeft");
        QTest::newRow("confirmed") << u"confirmButton"_qs << 0;
        QTest::newRow("cancelled") << u"cancelButton"_qs << 3;
    }
    void clearAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(int, layersLeft);
        threeLayers();
        click(find(u"clearMixButton"_qs));
        auto* prompt =
            m_page->property("studio").value<QObject*>()->property("confirmPrompt").value<QObject*>();
        QTRY_VERIFY(prompt->property("dialogOpen").toBool());
        QCOMPARE(prompt->property("subtitle").toString(), u"3 layers currently playing"_qs);
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = m_mix.find(answer, true)));
        click(button);
        QTRY_VERIFY(!prompt->property("dialogOpen").toBool());
        QCOMPARE(viewModel().activeBiomeCount(), layersLeft);
    }

    void anEmptyConsoleSaysSo() {
        viewModel().clearActiveMix();
        QTRY_COMPARE(text(u"channelsTitle"_qs), u"Active Channels (0)"_qs);
        QVERIFY(!find(u"clearMixButton"_qs)->isVisible());
        QVERIFY(find(u"resetMixButton"_qs)->isVisible());
        QVERIFY(find(u"noChannels"_qs)->isVisible());
    }

    // Reset Mix: the preset's volumes back, centred, unmuted, none soloed.
    void resetRestoresThePreset() {
        threeLayers();
        viewModel().toggleBiomeSolo(kBirds);
        viewModel().setBiomePan(kRain, 0.8);
        click(find(u"resetMixButton"_qs));
        QVERIFY(!sound(kBirds).isSolo());
        QCOMPARE(sound(kRain).calculatedPan(), 0.0);
        QCOMPARE(text(u"volumePercent_"_qs + kBirds), u"40%"_qs);
    }

    // The heading keeps its count whatever the width: where the title and its buttons do not fit on one
    // line, the buttons go below it, and they still answer.
    void headingKeepsItsCount_data() {
        QTest::addColumn<qreal>("pageWidth");
        QTest::addColumn<bool>("buttonsBelow");
        QTest::newRow("wide") << 1000.0 << false;
        QTest::newRow("narrow") << 420.0 << true;
    }
    void headingKeepsItsCount() {
        QFETCH(qreal, pageWidth);
        QFETCH(bool, buttonsBelow);
        threeLayers();
        viewModel().toggleBiomeSolo(kBirds);
        m_page->setWidth(pageWidth);
        QQuickItem* title = find(u"channelsTitle"_qs);
        QQuickItem* reset = find(u"resetMixButton"_qs);
        QQuickItem* clear = find(u"clearMixButton"_qs);
        QTRY_COMPARE(reset->mapToItem(title, QPointF(0, 0)).y() >= title->height(), buttonsBelow);
        QCOMPARE(text(u"channelsTitle"_qs), u"Active Channels (3)"_qs);
        QVERIFY(!title->property("truncated").toBool());
        const QRectF titleBox =
            title->mapRectToScene(QRectF(0, 0, title->property("contentWidth").toReal(), title->height()));
        for (QQuickItem* button : {reset, clear}) {
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(!box.intersects(titleBox), qPrintable(button->objectName()));
            QVERIFY2(box.right() <= title->parentItem()->mapToScene({title->parentItem()->width(), 0}).x(),
                     qPrintable(button->objectName()));
        }
        click(reset);
        QVERIFY(!sound(kBirds).isSolo());
    }

    // Two columns from an available width of 560, one below.
    void stripsShareTheWidth_data() {
        QTest::addColumn<qreal>("pageWidth");
        QTest::addColumn<qreal>("stripWidth");
        // The card sits 28 in from the page's edges and the console 20 in from the card's.
        QTest::newRow("559 available") << 559.0 + 96 << 559.0;
        QTest::newRow("560 available") << 560.0 + 96 << 274.0;
    }
    void stripsShareTheWidth() {
        QFETCH(qreal, pageWidth);
        QFETCH(qreal, stripWidth);
        threeLayers();
        m_page->setWidth(pageWidth);
        QTRY_COMPARE(find(u"strip_"_qs + kBirds)->width(), stripWidth);
    }

    // The master's bars breathe only in a window on screen, and a hidden console draws nothing.
    void masterBreathesOnlyWhileShown() {
        QQuickItem* bars = find(u"masterScrubber"_qs);
        QVERIFY(bars->property("isAnimating").toBool());
        window()->showMinimized();
        QTRY_VERIFY(!bars->property("isAnimating").toBool());
        window()->showNormal();
        QTRY_VERIFY(bars->property("isAnimating").toBool());
        // Breathing, the bars keep the window drawing.
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_mix.isStill(), 10000);

        m_page->setVisible(false);
        QVERIFY(!bars->property("isAnimating").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(m_mix.isStill(), 10000);
        m_page->setVisible(true);
    }

    // The master scrubber dragged past its left end: master volume 0, which the view model counts as muted,
    // and the speaker beside it is struck through then, and only then.
    void masterToTheLeftMutes() {
        threeLayers();
        const auto speaker = [this] {
            const QQuickItem* glyph = find(u"masterSpeaker"_qs);
            return glyph ? glyph->property("glyph").toInt() : -1;
        };
        QCOMPARE(speaker(), 60241);
        QQuickItem* scrubber = find(u"masterScrubber"_qs);
        const QPointF from = scrubber->mapToScene(QPointF(scrubber->width() / 2, scrubber->height() / 2));
        m_mix.drag(from, from - QPointF(scrubber->width(), 0));
        QCOMPARE(viewModel().masterVolume(), 0.0);
        QVERIFY(viewModel().isMasterMuted());
        QCOMPARE(text(u"masterPercent"_qs), u"0%"_qs);
        QCOMPARE(speaker(), 60240);
        viewModel().setMasterVolume(0.75);
        QCOMPARE(speaker(), 60241);
        viewModel().toggleMasterMute();
        QCOMPARE(speaker(), 60240);
        viewModel().toggleMasterMute();
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MixerConsoleUiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mixer_console_ui.moc"
