/*
 * Exercises the geometry behind the spatial stage, where each sound has a position in a unit disc
 * around the listener and is drawn at a pixel point on a square stage. OrbitGeometry turns an
 * available width into a stage side and radius, then converts between positions and pixels for
 * drawing, dragging and arrow-key steps. The free functions in orbitStage compute the same sizes
 * and spread crowded nodes apart. OrbitSelection and OrbitSpread both read a SoundListModel and
 * recompute when its sounds are replaced: the first chooses which sound is shown, the second the
 * centres where nodes are drawn.
 */
#include "features/spatial_audio/orbit_geometry.h"
#include "features/spatial_audio/orbit_selection.h"
#include "features/spatial_audio/orbit_spread.h"
#include "mix/sound_list_model.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace tavrin;

namespace {

// Positions are fractions of the radius, so doubles from the arithmetic are compared within this
// tolerance rather than exactly.
constexpr double kTolerance = 1e-9;

// Each coordinate is compared separately, so the allowed gap is a square around b, not a circle.
bool near(QPointF a, QPointF b, double tolerance = kTolerance) {
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

// Every test sound is active and labelled with its own id, and its position defaults to the
// listener at (0, 0).
SoundBiomeItem sound(const QString& id, QPointF position = {}) {
    SoundBiomeItem::Fields fields;
    fields.id = id;
    fields.label = id;
    fields.isActive = true;
    fields.position = position;
    return SoundBiomeItem(fields);
}

// Name tags as wide as short and long sound names make them.
QSizeF tagOf(int i) {
    // Widths cycle through 44, 53, 62, 71 and 80 every five indices, all 17 high.
    return {44.0 + 9 * (i % 5), 17};
}

QList<SoundBiomeItem> sounds(const QStringList& ids) {
    QList<SoundBiomeItem> list;
    for (const QString& id : ids)
        list.append(sound(id));
    return list;
}

} // namespace

// The stage's geometry and readouts, and which sound it shows as selected.
class OrbitStageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stageSize_data() {
        QTest::addColumn<qreal>("available");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("desktop card") << 1000.0 << 380.0 << 154.0;
        // 580 is the smallest width that gets the full stage of 380 with radius 154; one pixel
        // less drops it to 320.
        QTest::newRow("wide from 580") << 580.0 << 380.0 << 154.0;
        QTest::newRow("just below wide") << 579.0 << 320.0 << 132.0;
        QTest::newRow("phone") << 350.0 << 318.0 << 131.0;
        // The side has a floor of 240 with radius 92, so even a width of zero yields a usable
        // stage.
        QTest::newRow("never below 240") << 250.0 << 240.0 << 92.0;
        QTest::newRow("nothing available") << 0.0 << 240.0 << 92.0;
    }
    void stageSize() {
        QFETCH(qreal, available);
        QFETCH(qreal, side);
        QFETCH(qreal, radius);
        QCOMPARE(orbitStage::stageSide(available), side);
        QCOMPARE(orbitStage::orbitRadius(available), radius);
    }

    void nodesSitOnTheOrbit() {
        OrbitGeometry geometry;
        QSignalSpy changed(&geometry, &OrbitGeometry::geometryChanged);
        geometry.setAvailableWidth(1000);
        // Setting the same width again must not emit geometryChanged a second time.
        geometry.setAvailableWidth(1000);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(geometry.nodeCentre(0, 0), QPointF(190, 190));
        QCOMPARE(geometry.nodeCentre(1, 0), QPointF(344, 190));
        // The centre is half of 380, and a position scales by the radius 154: 190 − 77 = 113 and
        // 190 + 77 = 267.
        QCOMPARE(geometry.nodeCentre(-0.5, 0.5), QPointF(113, 267));
    }

    // Where a node goes for a pointer that holds it (stage of 380 with radius 154, centre (190, 190)).
    void dragPlacesTheNode_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("grab");
        QTest::addColumn<QPointF>("position");
        // 77 pixels right of the centre is half the radius of 154, so x is 0.5.
        QTest::newRow("inside") << QPointF(190 + 77, 190) << QPointF() << QPointF(0.5, 0);
        QTest::newRow("far outside to the right stays on the ring")
            << QPointF(190 + 1000, 190) << QPointF() << QPointF(1, 0);
        // The offset (300, −400) is 500 pixels long, beyond the radius, so it is scaled down to
        // unit length in the same direction: (0.6, −0.8).
        QTest::newRow("outside keeps the pointer's direction")
            << QPointF(190 + 300, 190 - 400) << QPointF() << QPointF(0.6, -0.8);
        // The pointer is (−690, −690) from the centre, on the diagonal, so the node lands on the
        // ring at 45 degrees.
        QTest::newRow("beyond the stage's corner")
            << QPointF(-500, -500) << QPointF() << QPointF(-std::sqrt(0.5), -std::sqrt(0.5));
        // The grab offset (6, −4) is taken off the pointer before converting, which gives the same
        // 0.5 as the first row.
        QTest::newRow("held off-centre")
            << QPointF(190 + 77 + 6, 190 - 4) << QPointF(6, -4) << QPointF(0.5, 0);
        QTest::newRow("at the listener") << QPointF(190, 190) << QPointF() << QPointF(0, 0);
    }
    void dragPlacesTheNode() {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, grab);
        QFETCH(QPointF, position);
        OrbitGeometry geometry;
        geometry.setAvailableWidth(1000);
        const QPointF placed = geometry.positionAt(pointer, grab);
        QVERIFY2(near(placed, position), qPrintable(u"(%1, %2)"_qs.arg(placed.x()).arg(placed.y())));
        // Whatever the pointer, the placed position must lie within the unit disc.
        QVERIFY(std::hypot(placed.x(), placed.y()) <= 1 + kTolerance);
    }

    // A node grabbed away from its centre stays where it is until the pointer moves.
    void grabbingOffCentreDoesNotJump() {
        OrbitGeometry geometry;
        // A width of 579 gives radius 132, so 13.2 pixels is a step of 0.1 in position.
        geometry.setAvailableWidth(579);
        const QPointF pointer = geometry.nodeCentre(0.2, -0.1) + QPointF(9, 5);
        // grabOffset is the pointer's distance from the node's drawn centre, here (9, 5), and
        // positionAt subtracts it again.
        const QPointF grab = geometry.grabOffset(pointer, 0.2, -0.1);
        QCOMPARE(grab, QPointF(9, 5));
        QVERIFY(near(geometry.positionAt(pointer, grab), QPointF(0.2, -0.1)));
        QVERIFY(near(geometry.positionAt(pointer + QPointF(13.2, 0), grab), QPointF(0.3, -0.1)));
    }

    void arrowKeysStepInsideTheOrbit_data() {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QPointF>("to");
        // One key press moves 0.05 along its axis; no width is set, because steps are in position
        // units.
        QTest::newRow("right") << QPointF(0, 0) << 1 << 0 << QPointF(0.05, 0);
        // A dy of −1 decreases y, and negative y is the front of the stage.
        QTest::newRow("up is the front") << QPointF(0.2, 0) << 0 << -1 << QPointF(0.2, -0.05);
        // 0.98 + 0.05 = 1.03 lies outside the ring, so the result is pulled back to length 1.
        QTest::newRow("stops on the ring") << QPointF(0.98, 0) << 1 << 0 << QPointF(1, 0);
        // A step that leaves the ring is rescaled to unit length rather than undone, so the node
        // slides around the ring.
        QTest::newRow("slides along the ring")
            << QPointF(0.6, 0.8) << 1 << 0 << QPointF(0.65, 0.8) / std::hypot(0.65, 0.8);
        // A position already outside the ring is brought back too: 2.95 becomes 1.
        QTest::newRow("from beyond the ring back onto it") << QPointF(3, 0) << -1 << 0 << QPointF(1, 0);
    }
    void arrowKeysStepInsideTheOrbit() {
        QFETCH(QPointF, from);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QPointF, to);
        OrbitGeometry geometry;
        const QPointF stepped = geometry.stepped(from.x(), from.y(), dx, dy);
        QVERIFY2(near(stepped, to), qPrintable(u"(%1, %2)"_qs.arg(stepped.x()).arg(stepped.y())));
    }

    // The inspector's line, from a sound's place.
    void readouts_data() {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QString>("pan");
        QTest::addColumn<int>("distance");
        // A pan within 0.05 of the middle reads as the centre word passed in; distance is the
        // length from the listener as a rounded percent, so about 0.303 becomes 30.
        QTest::newRow("near the centre line") << QPointF(-0.04, 0.3) << u"Center"_qs << 30;
        QTest::newRow("half left") << QPointF(-0.5, 0) << u"L 50%"_qs << 50;
        QTest::newRow("far right") << QPointF(1, 0) << u"R 100%"_qs << 100;
        QTest::newRow("the centre band's edge") << QPointF(0.05, 0) << u"Center"_qs << 5;
        // 0.051 is just past the centre band and reads as 5% after rounding.
        QTest::newRow("just past it") << QPointF(0.051, 0) << u"R 5%"_qs << 5;
        // Both pan and distance stop at 100 for positions beyond the ring.
        QTest::newRow("beyond the ring") << QPointF(-2.5, 0) << u"L 100%"_qs << 100;
    }
    void readouts() {
        QFETCH(QPointF, position);
        QFETCH(QString, pan);
        QFETCH(int, distance);
        const SoundBiomeItem placed = sound(u"a"_qs, position);
        OrbitGeometry geometry;
        QCOMPARE(geometry.panText(placed.calculatedPan(), u"Center"_qs), pan);
        QCOMPARE(geometry.distancePercent(placed.distanceFromCenter()), distance);
    }

    void scrubberSeedIsTheLabels() {
        OrbitGeometry geometry;
        // The seed depends only on the label: equal labels must give equal seeds, these two labels
        // must differ, and the seed must not be negative.
        QCOMPARE(geometry.scrubberSeed(u"Campfire"_qs), geometry.scrubberSeed(u"Campfire"_qs));
        QVERIFY(geometry.scrubberSeed(u"Campfire"_qs) != geometry.scrubberSeed(u"Birds"_qs));
        QVERIFY(geometry.scrubberSeed(u"Campfire"_qs) >= 0);
    }

    void selection_data() {
        QTest::addColumn<QStringList>("onStage");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("shown");
        const QStringList three{u"a"_qs, u"b"_qs, u"c"_qs};
        QTest::newRow("nothing chosen: the first") << three << QString() << QString() << u"a"_qs;
        QTest::newRow("the canvas's own") << three << QString() << u"b"_qs << u"b"_qs;
        // A selection from the view model takes precedence over the canvas's own local one.
        QTest::newRow("the view model's wins") << three << u"c"_qs << u"b"_qs << u"c"_qs;
        // A view-model selection that is not on the stage falls back to the first sound, not to
        // the local selection.
        QTest::newRow("left the stage: the first") << three << u"gone"_qs << u"b"_qs << u"a"_qs;
        // With nothing on the stage, the shown id is empty whatever is selected.
        QTest::newRow("empty stage") << QStringList() << u"a"_qs << QString() << QString();
    }
    void selection() {
        QFETCH(QStringList, onStage);
        QFETCH(QString, selected);
        QFETCH(QString, local);
        QFETCH(QString, shown);
        SoundListModel model;
        model.setSounds(sounds(onStage));
        OrbitSelection selection;
        selection.setSounds(&model);
        selection.setSelectedId(selected);
        selection.setLocalSelectedId(local);
        QCOMPARE(selection.shownId(), shown);
    }

    // Taking the selected sound off the stage shows the first one left, and keeps both selections.
    void removingTheSelectedShowsTheFirstLeft() {
        SoundListModel model;
        model.setSounds(sounds({u"a"_qs, u"b"_qs, u"c"_qs}));
        OrbitSelection selection;
        selection.setSounds(&model);
        selection.setSelectedId(u"b"_qs);
        QSignalSpy shown(&selection, &OrbitSelection::shownIdChanged);
        // Replacing the sounds without b makes the selection show a and emit shownIdChanged once,
        // while the selected id stays b.
        model.setSounds(sounds({u"a"_qs, u"c"_qs}));
        QCOMPARE(selection.shownId(), u"a"_qs);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(selection.selectedId(), u"b"_qs);
        model.setSounds(sounds({u"a"_qs, u"b"_qs, u"c"_qs}));
        // Because b is still the selected id, it is shown again as soon as it returns to the
        // model.
        QCOMPARE(selection.shownId(), u"b"_qs);
    }
    // Fifteen layers on one default place: every node and every name tag can be seen on its own.
    void crowdedPlaceSpreadsAround_data() {
        QTest::addColumn<qreal>("available");
        QTest::addColumn<QPointF>("place");
        QTest::newRow("desktop, off centre") << 1000.0 << QPointF(0.5, 0.3);
        QTest::newRow("desktop, on the ring") << 1000.0 << QPointF(-1, 0);
        QTest::newRow("phone, at the front") << 380.0 << QPointF(0, -0.7);
        QTest::newRow("phone, on the listener") << 380.0 << QPointF(0, 0);
    }
    void crowdedPlaceSpreadsAround() {
        QFETCH(qreal, available);
        QFETCH(QPointF, place);
        const qreal side = orbitStage::stageSide(available);
        // All fifteen nodes start at the same pixel centre; only their tag widths differ, through
        // tagOf.
        const QPointF shared = orbitStage::nodeCentre(place, side, orbitStage::orbitRadius(available));
        QList<orbitStage::NodeFootprint> nodes;
        for (int i = 0; i < 15; ++i)
            nodes.append({shared, tagOf(i)});

        const QList<QPointF> centres = orbitStage::spreadCentres(nodes, side);

        QCOMPARE(centres.size(), nodes.size());
        // The first node keeps the shared place, so every other node must have been moved off it.
        QCOMPARE(centres.first(), shared);
        for (qsizetype i = 0; i < centres.size(); ++i) {
            const QRectF tag = orbitStage::tagRect(centres.at(i), nodes.at(i).tag);
            // Only the moved nodes, those after the first, must have footprint rects wholly inside
            // the stage.
            if (i > 0)
                QVERIFY(QRectF(0, 0, side, side)
                            .contains(orbitStage::footprintRect(centres.at(i), nodes.at(i).tag)));
            for (qsizetype j = i + 1; j < centres.size(); ++j) {
                const QPointF apart = centres.at(i) - centres.at(j);
                // Every pair of nodes must be farther apart than one disc, and no two tags may
                // overlap.
                QVERIFY2(std::hypot(apart.x(), apart.y()) > orbitStage::kNodeDiscSize,
                         qPrintable(u"nodes %1 and %2"_qs.arg(i).arg(j)));
                QVERIFY2(!tag.intersects(orbitStage::tagRect(centres.at(j), nodes.at(j).tag)),
                         qPrintable(u"tags %1 and %2"_qs.arg(i).arg(j)));
            }
        }
    }

    // Nodes apart from the others stay where their sounds are; a dragged node stays under the pointer and
    // the one it lands on makes room.
    void onlyCrowdedNodesMove() {
        const qreal side = orbitStage::stageSide(1000);
        // Nodes 0 and 2 lie about 11 pixels apart and crowd each other, while node 1 stands alone.
        const QList<orbitStage::NodeFootprint> nodes{
            {{100, 100}, tagOf(0)}, {{250, 120}, tagOf(1)}, {{104, 110}, tagOf(2)}};
        const QList<QPointF> free = orbitStage::spreadCentres(nodes, side);
        QCOMPARE(free.at(0), QPointF(100, 100));
        QCOMPARE(free.at(1), QPointF(250, 120));
        // With nothing pinned, the later node of the crowding pair moves and the earlier one keeps
        // its place.
        QVERIFY(free.at(2) != QPointF(104, 110));

        // Pinning index 2, as for a dragged node, keeps that node fixed and moves node 0 instead;
        // node 1 is untouched in both cases.
        const QList<QPointF> dragged = orbitStage::spreadCentres(nodes, side, 2);
        QCOMPARE(dragged.at(2), QPointF(104, 110));
        QCOMPARE(dragged.at(1), QPointF(250, 120));
        QVERIFY(dragged.at(0) != QPointF(100, 100));
    }

    // The stage's spread follows the model's places and the tags QML measured.
    void spreadFollowsTheModel() {
        SoundListModel model;
        QList<SoundBiomeItem> list;
        for (const QString& id : {u"a"_qs, u"b"_qs, u"c"_qs})
            list.append(sound(id, QPointF(0.5, 0.3)));
        model.setSounds(list);
        OrbitGeometry geometry;
        geometry.setAvailableWidth(1000);
        OrbitSpread spread;
        spread.setSounds(&model);
        spread.setGeometry(&geometry);
        // centres() maps each sound id to a QVariant that holds its point.
        const auto centreOf = [&spread](const QString& id) { return spread.centres().value(id).toPointF(); };
        const QPointF shared = geometry.nodeCentre(0.5, 0.3);
        QCOMPARE(centreOf(u"a"_qs), shared);
        // With three sounds at one place, the first keeps that place and b is moved away.
        QVERIFY(centreOf(u"b"_qs) != shared);

        QSignalSpy revised(&spread, &OrbitSpread::centresChanged);
        // Pinning c gives it the shared place and pushes a off it.
        spread.setPinnedId(u"c"_qs);
        QCOMPARE(centreOf(u"c"_qs), shared);
        QVERIFY(centreOf(u"a"_qs) != shared);
        list[0] = sound(u"a"_qs, QPointF(-0.5, -0.5));
        model.setSounds(list);
        // Moving a to its own place ends its crowding, so it is drawn exactly at its node centre.
        QCOMPARE(centreOf(u"a"_qs), geometry.nodeCentre(-0.5, -0.5));
        // One centresChanged comes from the pin and one from the model's new sounds.
        QCOMPARE(revised.count(), 2);
    }
};

QTEST_GUILESS_MAIN(OrbitStageTest)
#include "test_orbit_stage.moc"
