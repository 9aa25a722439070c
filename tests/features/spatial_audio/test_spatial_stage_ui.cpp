#include "support/audible_mix.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QtTest>

#include <cmath>

using namespace tavrin;
using namespace tavrin::testing;

namespace {

// Sounds of the built-in catalogue.
const QString kRain = u"rain-on-window"_qs;
const QString kBirds = u"birds"_qs;
const QString kCampfire = u"campfire"_qs;

} // namespace

// The spatial stage as people use it, through the real QML in a real window: nodes dragged with the
// mouse or moved with the arrow keys, the inspector's buttons, and what the engine then plays.
class SpatialStageTest : public QObject {
    Q_OBJECT

private:
    AudibleMix m_mix;
    QQuickItem* m_page = nullptr;

    HomeViewModel& viewModel() { return m_mix.viewModel(); }
    QQuickWindow* window() { return m_mix.window(); }
    QQuickItem* find(const QString& name, bool shownOnly = false) const {
        return m_mix.find(name, shownOnly);
    }
    QQuickItem* node(const QString& id) const { return find(u"orbit_node_"_qs + id); }
    QQuickItem* stage() const { return find(u"orbitStage"_qs); }
    // The centre of a node's disc, in window coordinates.
    QPointF discCentre(const QString& id) const {
        return node(id)->mapToScene(QPointF(node(id)->width() / 2, 16));
    }
    QRectF tagRect(const QString& id) const {
        const auto* tag = node(id)->findChild<QQuickItem*>(u"nodeTag"_qs);
        return tag->mapRectToScene(QRectF(0, 0, tag->width(), tag->height()));
    }

    QPointF position(const QString& id) const { return m_mix.sound(id).position(); }

    // A text of the inspector on show.
    QString inspectorText(const QString& name) const {
        QQuickItem* item = find(name, true);
        return item ? item->property("text").toString() : QString();
    }
    QString inspectorLine() const { return inspectorText(u"inspectorPlace"_qs); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_mix.start());
        m_page = m_mix.showPage(u"Tavrin.SpatialAudio"_qs, u"SpatialStagePage"_qs, {1000, 1000});
        QVERIFY(m_page);
    }

    void init() {
        viewModel().selectSpatialBiome({});
        m_page->setVisible(true);
        window()->show();
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    // Dragged to the far right, the sound leaves the left channel and plays at the edge of the stage's
    // level (70 % of the listener's).
    void aSoundDraggedToTheFarRightIsHeardThere() {
        m_mix.playOnly(kRain);
        QTRY_VERIFY_WITH_TIMEOUT(m_mix.isAudible(kRain), 15000);
        const auto [centreLeft, centreRight] = m_mix.settledPeaks();
        QVERIFY2(centreLeft > 0.05f, qPrintable(QString::number(centreLeft)));
        QVERIFY(std::abs(centreLeft - centreRight) < 0.001f);

        QTRY_VERIFY(node(kRain));
        const QPointF start = discCentre(kRain);
        m_mix.drag(start, start + QPointF(450, 0));

        QVERIFY(std::abs(position(kRain).x() - 1) < 1e-9);
        QVERIFY(std::abs(position(kRain).y()) < 1e-9);
        QCOMPARE(viewModel().selectedSpatialBiomeId(), kRain);
        QCOMPARE(inspectorLine(), u"Pan: R 100% • Distance: 100%"_qs);
        // The node stopped on the outer ring, straight right of the listener.
        const QPointF centre = stage()->mapToScene(QPointF(stage()->width() / 2, stage()->height() / 2));
        QCOMPARE(discCentre(kRain), centre + QPointF(154, 0));

        const auto [left, right] = m_mix.settledPeaks();
        QCOMPARE(left, 0.0f);
        QVERIFY2(std::abs(right / centreRight - 0.7f) < 0.02f,
                 qPrintable(QString::number(right / centreRight)));
    }

    // The drag keeps the offset at which the node was grabbed, and releasing sends nothing more.
    void aNodeGrabbedOffCentreDoesNotJump() {
        m_mix.playOnly(kBirds);
        viewModel().updateBiomePosition(kBirds, 0.2, 0);
        QTRY_VERIFY(node(kBirds));
        const QPointF grab = discCentre(kBirds) + QPointF(7, 6);
        m_mix.drag(grab, grab + QPointF(0, 77));
        QVERIFY(std::abs(position(kBirds).x() - 0.2) < 1e-9);
        QVERIFY(std::abs(position(kBirds).y() - 0.5) < 1e-9);
        QCOMPARE(node(kBirds)->property("isDragging").toBool(), false);
    }

    // Fifteen layers on one place: each node shows on its own with its whole name, takes its own click,
    // and a drag starts from where it is drawn.
    void crowdedNodesAreSpreadApart() {
        viewModel().clearActiveMix();
        // A long name among them, and the catalogue's first sounds.
        QStringList ids{kRain};
        for (const SoundBiomeItem& sound : viewModel().biomes()) {
            if (ids.size() < 15 && sound.id() != kRain)
                ids.append(sound.id());
        }
        for (const QString& id : ids) {
            viewModel().toggleBiomeActive(id);
            viewModel().updateBiomePosition(id, 0.3, 0.2);
        }
        QCOMPARE(viewModel().activeBiomeCount(), 15);
        for (const QString& id : ids)
            QTRY_VERIFY(node(id) && node(id)->isVisible());
        QTest::qWait(50);

        const QRectF shown = stage()->mapRectToScene(QRectF(0, 0, stage()->width(), stage()->height()));
        for (qsizetype i = 0; i < ids.size(); ++i) {
            QVERIFY(!node(ids.at(i))->findChild<QQuickItem*>(u"nodeName"_qs)->property("truncated").toBool());
            QVERIFY2(shown.contains(tagRect(ids.at(i))), qPrintable(ids.at(i)));
            for (qsizetype j = i + 1; j < ids.size(); ++j) {
                const QPointF apart = discCentre(ids.at(i)) - discCentre(ids.at(j));
                QVERIFY2(std::hypot(apart.x(), apart.y()) > 32, qPrintable(ids.at(i) + u' ' + ids.at(j)));
                QVERIFY2(!tagRect(ids.at(i)).intersects(tagRect(ids.at(j))),
                         qPrintable(ids.at(i) + u' ' + ids.at(j)));
            }
        }

        const QString moved = ids.at(1);
        QTest::mouseClick(window(), Qt::LeftButton, {}, discCentre(moved).toPoint());
        QCOMPARE(viewModel().selectedSpatialBiomeId(), moved);
        const QPointF from = discCentre(moved);
        m_mix.drag(from, from + QPointF(0, 20));
        QTRY_VERIFY((discCentre(moved) - from - QPointF(0, 20)).manhattanLength() < 1);
        const QPointF centre = stage()->mapToScene(QPointF(stage()->width() / 2, stage()->height() / 2));
        const QPointF expected = (from + QPointF(0, 20) - centre) / 154;
        QVERIFY((position(moved) - expected).manhattanLength() < 1e-6);
    }

    // Without a mouse: the node takes focus and the arrow keys move it, a step at a time, never past
    // the outer ring; what is heard follows.
    void arrowKeysMoveTheSelectedNode() {
        m_mix.playOnly(kCampfire);
        QTRY_VERIFY_WITH_TIMEOUT(m_mix.isAudible(kCampfire), 15000);
        QTRY_VERIFY(node(kCampfire));
        QTest::mouseClick(window(), Qt::LeftButton, {}, discCentre(kCampfire).toPoint());
        QCOMPARE(viewModel().selectedSpatialBiomeId(), kCampfire);
        QTRY_VERIFY(node(kCampfire)->hasActiveFocus());

        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window(), Qt::Key_Left);
        QTest::keyClick(window(), Qt::Key_Up);
        QVERIFY(std::abs(position(kCampfire).x() + 0.2) < 1e-9);
        QVERIFY(std::abs(position(kCampfire).y() + 0.05) < 1e-9);

        for (int i = 0; i < 40; ++i)
            QTest::keyClick(window(), Qt::Key_Left);
        QVERIFY(std::abs(std::hypot(position(kCampfire).x(), position(kCampfire).y()) - 1) < 1e-9);
        QVERIFY(position(kCampfire).x() < -0.99);
        const auto [left, right] = m_mix.settledPeaks();
        QVERIFY2(right < left * 0.01f, qPrintable(u"%1 %2"_qs.arg(left).arg(right)));
    }

    // The node as assistive technology sees it: a button named after the sound, whose press selects it.
    void nodesAreNamedAndPressable() {
        viewModel().applyPreset(u"rainy-cabin"_qs);
        viewModel().toggleBiomeMute(kBirds);
        QTRY_VERIFY(node(kBirds) && node(kRain));
        QAccessibleInterface* birds = QAccessible::queryAccessibleInterface(node(kBirds));
        QVERIFY(birds);
        QCOMPARE(birds->role(), QAccessible::Button);
        QCOMPARE(birds->text(QAccessible::Name), u"Birds spatial node, muted"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(node(kRain))->text(QAccessible::Name),
                 u"Rain On Window spatial node"_qs);

        birds->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(viewModel().selectedSpatialBiomeId(), kBirds);
        QTRY_VERIFY(node(kBirds)->property("isSelected").toBool());
        QVERIFY(!node(kRain)->property("isSelected").toBool());
        QVERIFY(node(kBirds)->z() > node(kRain)->z());
    }

    // The whole stage without a mouse: Tab reaches a node, Space selects it, the arrows move it; the
    // inspector's mute, volume and remove answer the keyboard and a screen reader.
    void theStageWithoutAMouse() {
        viewModel().applyPreset(u"rainy-cabin"_qs);
        viewModel().updateBiomePosition(kBirds, 0, 0);
        QTRY_VERIFY(node(kBirds));
        const auto tabTo = [this](QQuickItem* item) {
            for (int tabs = 0; tabs < 30 && !item->hasActiveFocus(); ++tabs)
                QTest::keyClick(window(), Qt::Key_Tab);
            return item->hasActiveFocus();
        };
        QVERIFY(tabTo(node(kBirds)));
        QVERIFY(find(u"focusRing"_qs, true));
        QTest::keyClick(window(), Qt::Key_Space);
        QCOMPARE(viewModel().selectedSpatialBiomeId(), kBirds);
        QTRY_COMPARE(inspectorText(u"inspectorLabel"_qs), u"Birds"_qs);
        QTest::keyClick(window(), Qt::Key_Right);
        QTest::keyClick(window(), Qt::Key_Right);
        QTest::keyClick(window(), Qt::Key_Down);
        QVERIFY(std::abs(position(kBirds).x() - 0.1) < 1e-9);
        QVERIFY(std::abs(position(kBirds).y() - 0.05) < 1e-9);
        QTRY_COMPARE(inspectorLine(), u"Pan: R 10% • Distance: 11%"_qs);

        QQuickItem* mute = find(u"inspectorMute"_qs, true);
        QCOMPARE(QAccessible::queryAccessibleInterface(mute)->text(QAccessible::Name), u"Mute sound"_qs);
        QVERIFY(tabTo(mute));
        QTest::keyClick(window(), Qt::Key_Return);
        QVERIFY(m_mix.sound(kBirds).isMuted());
        QCOMPARE(QAccessible::queryAccessibleInterface(node(kBirds))->text(QAccessible::Name),
                 u"Birds spatial node, muted"_qs);
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(mute)->text(QAccessible::Name),
                     u"Unmute sound"_qs);

        // Setting the volume also brings the sound back.
        QQuickItem* bars = find(u"inspectorVolume"_qs, true);
        QAccessibleInterface* volume =
            QAccessible::queryAccessibleInterface(bars->property("slider").value<QQuickItem*>());
        QVERIFY(volume && volume->valueInterface());
        volume->valueInterface()->setCurrentValue(0.3);
        QCOMPARE(m_mix.sound(kBirds).volume(), 0.3);
        QVERIFY(!m_mix.sound(kBirds).isMuted());

        QQuickItem* remove = find(u"inspectorRemove"_qs, true);
        QCOMPARE(QAccessible::queryAccessibleInterface(remove)->text(QAccessible::Name),
                 u"Remove from Orbit"_qs);
        QAccessible::queryAccessibleInterface(remove)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(!m_mix.sound(kBirds).isActive());
        QTRY_VERIFY(!node(kBirds));
    }

    // The inspector's buttons mute the selected sound and take it off the stage; the inspector then
    // shows the first sound left.
    void inspectorMutesAndRemoves() {
        viewModel().applyPreset(u"rainy-cabin"_qs);
        viewModel().selectSpatialBiome(kRain);
        QTRY_COMPARE(inspectorText(u"inspectorLabel"_qs), u"Rain On Window"_qs);

        QQuickItem* mute = find(u"inspectorMute"_qs, true);
        m_mix.click(mute);
        QVERIFY(m_mix.sound(kRain).isMuted());
        QTRY_COMPARE(mute->property("tooltip").toString(), u"Unmute sound"_qs);

        m_mix.click(find(u"inspectorRemove"_qs, true));
        QCOMPARE(viewModel().activeBiomeCount(), 2);
        QTRY_COMPARE(inspectorText(u"inspectorLabel"_qs), viewModel().activeBiomes().first().label());
        QCOMPARE(viewModel().selectedSpatialBiomeId(), kRain);
    }

    void anEmptyStageSaysSo() {
        viewModel().clearActiveMix();
        QTRY_VERIFY(find(u"emptyOrbit"_qs)->isVisible());
        QVERIFY(find(u"emptyInspector"_qs)->isVisible());
        QCOMPARE(find(u"activeCount"_qs)->property("text").toString(), u"0 active"_qs);
        QVERIFY(!find(u"nodeInspector"_qs, true));
    }

    // The radar pulses, and the inspector's bars breathe, only while they can be seen: not in a hidden
    // window, not on a hidden page.
    void animationsRunOnlyWhileShown() {
        viewModel().applyPreset(u"rainy-cabin"_qs);
        QQuickItem* radar = stage();
        QQuickItem* bars = nullptr;
        QTRY_VERIFY((bars = find(u"inspectorVolume"_qs, true)));
        QTRY_VERIFY(radar->property("pulseRunning").toBool());
        QTRY_VERIFY(radar->property("pulse").toReal() > 0);
        QVERIFY(bars->property("isAnimating").toBool());

        window()->hide();
        QTRY_VERIFY(!radar->property("pulseRunning").toBool());
        QVERIFY(!bars->property("isAnimating").toBool());
        window()->show();
        QTRY_VERIFY(radar->property("pulseRunning").toBool());
        QVERIFY(bars->property("isAnimating").toBool());

        m_page->setVisible(false);
        QVERIFY(!radar->property("pulseRunning").toBool());
        const qreal still = radar->property("pulse").toReal();
        // Transitions that began before the page went away may draw a few frames more; then the
        // window stays still, however long one waits.
        QTRY_VERIFY_WITH_TIMEOUT(m_mix.isStill(), 10000);
        QCOMPARE(radar->property("pulse").toReal(), still);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SpatialStageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_spatial_stage_ui.moc"
