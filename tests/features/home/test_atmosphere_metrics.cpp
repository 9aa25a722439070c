/*
 * Checks the atmosphere page's formulas and small models without a window. soundGrid::metrics and
 * SoundGridMetrics turn a width, a maximum tile width and spacing into columns and a tile width.
 * heroCollapse::at maps a scroll offset to the header's extent, opacities, shifts, corners and
 * flags. SoundCategories rebuilds its localized lists when AppLocalizations loads another
 * language, and SoundListModel reports its first row's label. Data rows trace the boundaries, and
 * signal spies check that notifications fire only on real changes.
 */
#include "features/home/ui/hero_collapse.h"
#include "features/home/ui/sound_categories.h"
#include "features/home/ui/sound_grid.h"
#include "l10n/app_localizations.h"
#include "mix/sound_list_model.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

// The atmosphere page's formulas: the tile grid, the collapsing hero header, and the lists the page
// reads its texts from.
class TestAtmosphereMetrics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridColumns_data();
    void gridColumns();
    void gridMetricsNotifyOnlyOnChange();
    void heroCollapse_data();
    void heroCollapse();
    void heroCollapseEasesCorners();
    void categoriesFollowTheLanguage();
    void firstLabelFollowsTheRows();

private:
    // Shared by the tests. categoriesFollowTheLanguage loads English again at its end, so later
    // tests see English.
    l10n::AppLocalizations m_localizations;
};

void TestAtmosphereMetrics::gridColumns_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("maxTile");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<int>("columns");
    QTest::addColumn<qreal>("tileWidth");

    // Tiles fill the row exactly: 4·263 + 3·16 = 1100, and 2·273 + 14 = 560. A tile may therefore
    // be a few pixels wider than maxTile.
    QTest::newRow("desktop 1100") << 1100.0 << 260.0 << 16.0 << 4 << 263.0;
    QTest::newRow("mobile 560") << 560.0 << 280.0 << 14.0 << 2 << 273.0;
    // 276 is exactly maxTile plus spacing and stays one column. One pixel more gives two columns
    // of (277 − 16)/2 = 130.5.
    QTest::newRow("exactly one pitch") << 276.0 << 260.0 << 16.0 << 1 << 276.0;
    QTest::newRow("a pixel past one pitch") << 277.0 << 260.0 << 16.0 << 2 << 130.5;
    // Zero and negative widths still report one column, with the tile width held at zero. One
    // pixel gives a one-pixel tile.
    QTest::newRow("no width") << 0.0 << 260.0 << 16.0 << 1 << 0.0;
    QTest::newRow("one pixel") << 1.0 << 260.0 << 16.0 << 1 << 1.0;
    QTest::newRow("negative width") << -40.0 << 260.0 << 16.0 << 1 << 0.0;
}

void TestAtmosphereMetrics::gridColumns() {
    QFETCH(qreal, width);
    QFETCH(qreal, maxTile);
    QFETCH(qreal, spacing);
    QFETCH(int, columns);
    QFETCH(qreal, tileWidth);
    const soundGrid::Metrics metrics = soundGrid::metrics(width, maxTile, spacing);
    QCOMPARE(metrics.columns, columns);
    QCOMPARE(metrics.tileWidth, tileWidth);
    // A tile may outgrow maxTile only as far as the width itself, as in the desktop row where 263
    // exceeds 260.
    QVERIFY(metrics.tileWidth <= std::max(maxTile, width));
}

void TestAtmosphereMetrics::gridMetricsNotifyOnlyOnChange() {
    SoundGridMetrics grid;
    grid.setMaxTileWidth(260);
    grid.setSpacing(16);
    QSignalSpy columns(&grid, &SoundGridMetrics::columnsChanged);
    QSignalSpy tileWidth(&grid, &SoundGridMetrics::tileWidthChanged);
    grid.setWidth(1100);
    QCOMPARE(grid.columns(), 4);
    QCOMPARE(grid.tileWidth(), 263.0);
    QCOMPARE(columns.size(), 1);
    QCOMPARE(tileWidth.size(), 1);
    // The same width again must not notify.
    grid.setWidth(1100);
    QCOMPARE(tileWidth.size(), 1);
    // Wider, still four columns: only the tiles grow.
    grid.setWidth(1104);
    QCOMPARE(columns.size(), 1);
    QCOMPARE(tileWidth.size(), 2);
    // 1104 − 3·16 = 1056, which split over four columns gives 264.
    QCOMPARE(grid.tileWidth(), 264.0);
}

void TestAtmosphereMetrics::heroCollapse_data() {
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<qreal>("extent");
    QTest::addColumn<qreal>("expanded"); // opacity; 0 means absent
    QTest::addColumn<bool>("expandedInput");
    QTest::addColumn<qreal>("collapsed"); // opacity; 0 means absent
    QTest::addColumn<bool>("collapsedInput");

    // The extent is 236 − offset until it reaches 74 at offset 162. The opacities cross over
    // between 32.4 and 97.2, which is 20% to 60% of 162; at 48.6 (30%) the collapsed bar is at
    // 0.25. In these rows a layer takes input once its opacity reaches 0.5.
    QTest::newRow("0: expanded only") << 0.0 << 236.0 << 1.0 << true << 0.0 << false;
    QTest::newRow("32.4: still only expanded") << 32.4 << 203.6 << 1.0 << true << 0.0 << false;
    QTest::newRow("48.6: cross-fading") << 48.6 << 187.4 << 0.75 << true << 0.25 << false;
    QTest::newRow("64.8: half and half, both take input") << 64.8 << 171.2 << 0.5 << true << 0.5 << true;
    QTest::newRow("97.2: collapsed only") << 97.2 << 138.8 << 0.0 << false << 1.0 << true;
    QTest::newRow("162: fully collapsed") << 162.0 << 74.0 << 0.0 << false << 1.0 << true;
    // Offsets past 162 give the fully collapsed state.
    QTest::newRow("past the range") << 400.0 << 74.0 << 0.0 << false << 1.0 << true;
}

void TestAtmosphereMetrics::heroCollapse() {
    QFETCH(qreal, offset);
    QFETCH(qreal, extent);
    QFETCH(qreal, expanded);
    QFETCH(bool, expandedInput);
    QFETCH(qreal, collapsed);
    QFETCH(bool, collapsedInput);
    const heroCollapse::State state = heroCollapse::at(offset);
    QVERIFY(qFuzzyCompare(state.extent, extent));
    QCOMPARE(state.expandedShown, expanded > 0);
    // qFuzzyCompare fails against zero, so both sides are shifted by 1 before the opacities are
    // compared.
    QVERIFY(qFuzzyCompare(1 + state.expandedOpacity, 1 + expanded));
    QCOMPARE(state.expandedTakesInput, expandedInput);
    QCOMPARE(state.collapsedShown, collapsed > 0);
    QVERIFY(qFuzzyCompare(1 + state.collapsedOpacity, 1 + collapsed));
    QCOMPARE(state.collapsedTakesInput, collapsedInput);
    // The full card rises 10 pixels as it fades; the bar settles from 8 pixels below.
    QVERIFY(qFuzzyCompare(1 + state.expandedShift, 1 + 10 * collapsed));
    QVERIFY(qFuzzyCompare(1 + state.collapsedShift, 1 + 8 * (1 - collapsed)));
}

void TestAtmosphereMetrics::heroCollapseEasesCorners() {
    const heroCollapse::State open = heroCollapse::at(0);
    QCOMPARE(open.cornerRadius, 24.0);
    QCOMPARE(open.topInset, 18.0);
    QVERIFY(!open.accentBorder);
    QVERIFY(!open.raisedShadow);

    const heroCollapse::State closed = heroCollapse::at(162);
    // The radius eases from 24 down to 14.4, which is 60% of its open value, while the top inset
    // goes from 18 to 6.
    QVERIFY(qFuzzyCompare(closed.cornerRadius, 14.4));
    QCOMPARE(closed.topInset, 6.0);
    // The card fills the header between its insets: 74 − 6 − 6.
    QCOMPARE(closed.extent - closed.topInset - heroCollapse::kBottomInset, 62.0);
    QVERIFY(closed.accentBorder);
    QVERIFY(closed.raisedShadow);

    // The corners follow the eased curve: slow at the start, then faster than the plain progress.
    const heroCollapse::State early = heroCollapse::at(16.2);
    // At progress 0.1 (16.2 of 162), a linear inset would be 18 − 12·0.1 = 16.8, and the eased
    // inset stays above it.
    const qreal linearEarly = 18 - 12 * 0.1;
    QVERIFY(early.topInset > linearEarly);
    const heroCollapse::State late = heroCollapse::at(129.6);
    // At progress 0.8 (129.6 of 162), the linear value is 8.4 and the eased inset falls below it.
    const qreal linearLate = 18 - 12 * 0.8;
    QVERIFY(late.topInset < linearLate);
    // The border turns accent past e = 0.6 and the shadow rises past e = 0.4, both before the end.
    QVERIFY(late.accentBorder);
    QVERIFY(late.raisedShadow);
    // At progress 0.3 the shadow is still flat.
    QVERIFY(!heroCollapse::at(48.6).raisedShadow);
}

void TestAtmosphereMetrics::categoriesFollowTheLanguage() {
    // Starts from English, whatever an earlier test left loaded.
    m_localizations.load(u"en"_qs);
    SoundCategories categories;
    categories.setLocalizations(&m_localizations);
    const QVariantList items = categories.items();
    QStringList ids;
    for (const QVariant& item : items)
        ids.append(item.toMap().value(u"id"_qs).toString());
    QCOMPARE(ids, (QStringList{u"animals"_qs, u"nature"_qs, u"rain"_qs, u"places"_qs, u"transport"_qs,
                               u"urban"_qs, u"things"_qs, u"noise"_qs, u"binaural"_qs, u"own"_qs}));
    const auto rain = [&categories] { return categories.byId().value(u"rain"_qs).toMap(); };
    QCOMPARE(rain().value(u"title"_qs).toString(), u"Rain & Thunder"_qs);
    QCOMPARE(rain().value(u"shortLabel"_qs).toString(), u"Rain"_qs);
    QCOMPARE(rain().value(u"icon"_qs).toInt(), 60018);

    // Loading a language emits exactly one byIdChanged.
    QSignalSpy byId(&categories, &SoundCategories::byIdChanged);
    m_localizations.load(u"id"_qs);
    QCOMPARE(byId.size(), 1);
    QCOMPARE(rain().value(u"title"_qs).toString(), u"Hujan & Petir"_qs);
    // The binaural short label reads the same in both languages.
    QCOMPARE(categories.byId().value(u"binaural"_qs).toMap().value(u"shortLabel"_qs).toString(),
             u"Binaural"_qs);
    m_localizations.load(u"en"_qs);
}

void TestAtmosphereMetrics::firstLabelFollowsTheRows() {
    // Builds a row with only its id, label and volume set, leaving every other field at its Fields
    // default.
    const auto biome = [](const QString& id, const QString& label, double volume = 0.5) {
        SoundBiomeItem::Fields fields;
        fields.id = id;
        fields.label = label;
        fields.volume = volume;
        return SoundBiomeItem(fields);
    };
    SoundListModel model;
    QSignalSpy first(&model, &SoundListModel::firstLabelChanged);
    // An empty model reports an empty label before any rows arrive.
    QCOMPARE(model.firstLabel(), QString());
    model.setSounds({biome(u"birds"_qs, u"Birds"_qs), biome(u"rain"_qs, u"Rain"_qs)});
    QCOMPARE(model.firstLabel(), u"Birds"_qs);
    QCOMPARE(first.size(), 1);
    // A volume change keeps the first label and says nothing about it.
    model.setSounds({biome(u"birds"_qs, u"Birds"_qs, 0.9), biome(u"rain"_qs, u"Rain"_qs)});
    QCOMPARE(first.size(), 1);
    model.setSounds({biome(u"rain"_qs, u"Rain"_qs)});
    QCOMPARE(model.firstLabel(), u"Rain"_qs);
    model.setSounds({});
    QCOMPARE(model.firstLabel(), QString());
    // Three emissions: Birds, then Rain, then empty. The volume-only update added none.
    QCOMPARE(first.size(), 3);
}

QTEST_GUILESS_MAIN(TestAtmosphereMetrics)
#include "test_atmosphere_metrics.moc"
