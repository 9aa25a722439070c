/*
 * Checks MixUndo, which holds on to the mix a preset replaces only when that mix differs from the
 * last settled one. settle records the mix as it stands after a preset is applied or a mix is
 * saved. keepBefore is then handed the outgoing mix with three strings and returns whether it kept
 * it. canUndo reports what was kept and take hands it back, but only once. Each test follows that
 * order: settle, change, keepBefore, then take.
 */
#include "mix/mix_undo.h"

#include <QTest>

using namespace tavrin;

namespace {

// Volume defaults to 0.5, and only id and volume are set.
LayerState layer(const QString& id, double volume = 0.5) {
    LayerState layer;
    layer.id = id;
    layer.volume = volume;
    return layer;
}

// A two-layer mix as a preset leaves it.
MixState applied() {
    // Both the settled mix and the one each test edits start from this, so any difference comes
    // from the edit alone.
    LayerState rain = layer(u"rain"_qs, 0.7);
    rain.position = QPointF(-0.3, 0.45);
    return {.layers = {rain, layer(u"birds"_qs, 0.4)}, .masterVolume = 0.75};
}

using MixEdit = std::function<void(MixState&)>;

} // namespace

// Lets a std::function edit be used as a QTest data column.
Q_DECLARE_METATYPE(MixEdit)

class TestMixUndo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsOnlyAMixChangedByHand_data();
    void keepsOnlyAMixChangedByHand();
    void givesTheKeptMixBackWholeAndOnce();
    void aLaterApplyOverAnUnchangedMixForgetsTheKeptOne();
    void aSavedMixIsNoLongerChangedByHand();
};

void TestMixUndo::keepsOnlyAMixChangedByHand_data() {
    QTest::addColumn<MixEdit>("edit");
    QTest::addColumn<bool>("kept");
    QTest::newRow("unchanged") << MixEdit([](MixState&) {}) << false;
    QTest::newRow("a volume") << MixEdit([](MixState& m) { m.layers[1].volume = 0.9; }) << true;
    QTest::newRow("a place") << MixEdit([](MixState& m) { m.layers[0].position = QPointF(0.5, 0); }) << true;
    QTest::newRow("a mute") << MixEdit([](MixState& m) { m.layers[0].isMuted = true; }) << true;
    QTest::newRow("a solo") << MixEdit([](MixState& m) { m.layers[1].isSolo = true; }) << true;
    QTest::newRow("a layer more") << MixEdit([](MixState& m) { m.layers.append(layer(u"wind"_qs)); }) << true;
    QTest::newRow("a layer less") << MixEdit([](MixState& m) { m.layers.removeLast(); }) << true;
    // Expected not kept: the outcome depends on the final values, not on whether an edit happened.
    QTest::newRow("changed and changed back") << MixEdit([](MixState& m) {
        m.layers[1].volume = 0.9;
        m.layers[1].volume = 0.4;
    }) << false;
    // An apply leaves the master's level alone: nothing of it would be lost.
    QTest::newRow("the master only") << MixEdit([](MixState& m) { m.masterVolume = 0.2; }) << false;
    // Clearing every layer differs from the settled mix, yet nothing is kept.
    QTest::newRow("every layer gone") << MixEdit([](MixState& m) { m.layers.clear(); }) << false;
}

void TestMixUndo::keepsOnlyAMixChangedByHand() {
    QFETCH(MixEdit, edit);
    QFETCH(bool, kept);
    MixUndo undo;
    undo.settle(applied());
    MixState current = applied();
    edit(current);

    // The return value, canUndo and take must all agree on whether the mix was kept.
    QCOMPARE(undo.keepBefore({current, u"rainy-cabin"_qs, {}, {}}), kept);
    QCOMPARE(undo.canUndo(), kept);
    QCOMPARE(undo.take().has_value(), kept);
}

void TestMixUndo::givesTheKeptMixBackWholeAndOnce() {
    MixUndo undo;
    undo.settle(applied());
    MixState mine = applied();
    mine.layers[0] = {.id = u"rain"_qs,
                      .volume = 0.2,
                      .isMuted = true,
                      .isSolo = true,
                      .position = QPointF(0.9, -0.1),
                      .presence = {}};
    mine.masterVolume = 0.3;
    const MixUndo::Kept kept{mine, u"custom-1"_qs, u"Night Desk"_qs, u"2 layers soundscape"_qs};
    QVERIFY(undo.keepBefore(kept));
    // What replaced it settles; the kept mix is still there to come back.
    undo.settle({.layers = {layer(u"cafe"_qs)}, .masterVolume = 0.75});

    // take returns the whole Kept, master volume and strings included, and a second take gives
    // nothing.
    QCOMPARE(undo.take(), std::optional(kept));
    QVERIFY(!undo.canUndo());
    QCOMPARE(undo.take(), std::nullopt);
}

void TestMixUndo::aLaterApplyOverAnUnchangedMixForgetsTheKeptOne() {
    MixUndo undo;
    undo.settle(applied());
    MixState mine = applied();
    mine.layers.removeFirst();
    QVERIFY(undo.keepBefore({mine, {}, {}, {}}));

    // A second preset over the first, untouched: undoing it would skip the first.
    const MixState second{.layers = {layer(u"cafe"_qs)}, .masterVolume = 0.75};
    // Settling over a kept mix and then keeping an unchanged one returns false and also drops the
    // earlier kept mix.
    undo.settle(second);
    QVERIFY(!undo.keepBefore({second, u"midnight-cafe"_qs, {}, {}}));
    QVERIFY(!undo.canUndo());
}

void TestMixUndo::aSavedMixIsNoLongerChangedByHand() {
    MixUndo undo;
    undo.settle(applied());
    MixState mine = applied();
    mine.layers[1].volume = 0.1;
    // Settling the edited mix counts as saving it, so keepBefore on that same mix keeps nothing.
    undo.settle(mine); // saved
    QVERIFY(!undo.keepBefore({mine, u"custom-1"_qs, u"Mine"_qs, {}}));
}

QTEST_GUILESS_MAIN(TestMixUndo)
#include "test_mix_undo.moc"
