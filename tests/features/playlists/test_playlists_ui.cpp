/*
 * Checks the small rules the playlists screen relies on, using data-driven Qt Test cases: how many
 * card columns fit a width, how far a horizontal row scrolls to reveal an item, how child items
 * are reordered for tabbing, and two texts of the mix dialog. Each _data function feeds rows to
 * the test of the same name, which fetches the columns by name, so names and types must match
 * between the two. Only the tab-order test builds Qt Quick items; the others call free functions
 * with plain numbers.
 */
#include "core/widgets/reveal_scroll.h"
#include "features/playlists/ui/card_grid.h"
#include "features/playlists/ui/mix_texts.h"
#include "features/playlists/ui/tab_order.h"

#include <QQuickItem>

#include <QTest>

using namespace tavrin;

// The rules the playlists screen computes: grid columns, keeping the chosen pill in view, and the texts of
// the save-mix dialog.
class PlaylistsUiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridKeepsColumnsAtMostTheirWidth_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("columnWidth");
        // Mobile: 12 apart. Desktop: 16 apart. Every column at most 280.
        QTest::newRow("one column fills up to 280") << 280.0 << 12.0 << 1 << 280.0;
        // Columns are the fewest that keep each one at most 280, and the width left after the gaps
        // is shared evenly: (281 − 12) / 2 = 134.5.
        QTest::newRow("just past 280 splits") << 281.0 << 12.0 << 2 << 134.5;
        QTest::newRow("two full columns") << 572.0 << 12.0 << 2 << 280.0;
        QTest::newRow("mobile 420 wide, less the margins") << 380.0 << 12.0 << 2 << 184.0;
        QTest::newRow("mobile at its widest") << 560.0 << 12.0 << 2 << 274.0;
        QTest::newRow("desktop workspace at 1440") << 824.0 << 16.0 << 3 << 264.0;
        QTest::newRow("desktop three full columns") << 872.0 << 16.0 << 3 << 280.0;
        // Three columns would be (873 − 32) / 3 ≈ 280.3, which is over the cap, so a fourth is
        // added: (873 − 48) / 4 = 206.25.
        QTest::newRow("desktop just past three") << 873.0 << 16.0 << 4 << 206.25;
        // Zero and tiny widths still give one column rather than none, and that column takes the
        // whole width.
        QTest::newRow("no width yet") << 0.0 << 16.0 << 1 << 0.0;
        QTest::newRow("narrower than the spacing") << 10.0 << 16.0 << 1 << 10.0;
    }

    void gridKeepsColumnsAtMostTheirWidth() {
        QFETCH(qreal, width);
        QFETCH(qreal, spacing);
        QFETCH(int, columns);
        QFETCH(qreal, columnWidth);
        QCOMPARE(cardGrid::columnCount(width, 280, spacing), columns);
        QCOMPARE(cardGrid::columnWidth(width, columns, spacing), columnWidth);
        QVERIFY(cardGrid::columnWidth(width, columns, spacing) <= 280);
    }

    void revealMovesTheRowJustEnough_data() {
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<qreal>("itemStart");
        QTest::addColumn<qreal>("itemEnd");
        QTest::addColumn<qreal>("expected");
        // A row 1000 long seen through 400, with 20 kept beside the item.
        QTest::newRow("already in view") << 0.0 << 100.0 << 200.0 << 0.0;
        // The row scrolls only until the item's end plus the 20 margin meets the right edge: 820 +
        // 20 − 400 = 440.
        QTest::newRow("past the right edge") << 0.0 << 700.0 << 820.0 << 440.0;
        // Moving left puts the item's start, less the margin, at the left edge: 300 − 20 = 280.
        QTest::newRow("before the left edge") << 500.0 << 300.0 << 420.0 << 280.0;
        // 980 + 20 − 400 = 600, which is also the farthest the row can go (1000 − 400).
        QTest::newRow("the last item: no further than the end") << 0.0 << 880.0 << 980.0 << 600.0;
        QTest::newRow("the first item: no further than the start") << 300.0 << 20.0 << 120.0 << 0.0;
        // An item 500 long cannot fit in 400, so its start is shown, less the margin.
        QTest::newRow("wider than the view: its start") << 0.0 << 300.0 << 800.0 << 280.0;
    }

    void revealMovesTheRowJustEnough() {
        QFETCH(qreal, offset);
        QFETCH(qreal, itemStart);
        QFETCH(qreal, itemEnd);
        QFETCH(qreal, expected);
        // The second call reuses each row with positions divided by four, so they lie inside a row
        // only 300 long.
        QCOMPARE(revealScroll::offsetFor(offset, 400, itemStart, itemEnd, 20, 1000), expected);
        // A row shorter than the view never moves.
        QCOMPARE(revealScroll::offsetFor(offset, 400, itemStart / 4, itemEnd / 4, 20, 300), 0.0);
    }

    void tabOrderFollowsTheIndex() {
        // As a view leaves them: cards made in the order they came into view, around a header and a footer.
        QQuickItem content;
        auto child = [&](const char* name, int index) {
            auto* item = new QQuickItem(&content);
            item->setObjectName(QString::fromLatin1(name));
            if (index >= 0)
                item->setProperty("cellIndex", index);
            return item;
        };
        // Children are created out of index order with the header between cards, so sortChildren
        // has to move both the cards and the header.
        child("card2", 2);
        QQuickItem* header = child("header", -1);
        child("card0", 0);
        child("footer", -1);
        child("card3", 3);
        child("card1", 1);
        auto names = [&] {
            QStringList list;
            for (QQuickItem* item : content.childItems())
                list.append(item->objectName());
            return list;
        };

        // The header passed in goes first, the indexed cards follow by cellIndex, and the footer,
        // which has no index, ends up last.
        tabOrder::sortChildren(&content, header, "cellIndex");
        QCOMPARE(names(), (QStringList{u"header"_qs, u"card0"_qs, u"card1"_qs, u"card2"_qs, u"card3"_qs,
                                       u"footer"_qs}));
        // Sorted already, nothing moves; an item that is not a child leaves the order alone.
        tabOrder::sortChildren(&content, header, "cellIndex");
        QQuickItem stranger;
        // The header given here is not a child of content, so the order it reached before must
        // stay as it is.
        tabOrder::sortChildren(&content, &stranger, "cellIndex");
        QCOMPARE(names().join(u' '), u"header card0 card1 card2 card3 footer"_qs);
    }

    void layersSubtitleNamesTheFirstThree_data() {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("one") << QStringList{u"Rain"_qs} << u"Rain"_qs;
        QTest::newRow("two") << QStringList{u"Rain"_qs, u"Wind"_qs} << u"Rain + Wind"_qs;
        // Three labels are joined with " + " and get no ellipsis; only lists longer than three are
        // cut to the first three plus "...".
        QTest::newRow("three, no dots")
            << QStringList{u"Rain"_qs, u"Wind"_qs, u"Birds"_qs} << u"Rain + Wind + Birds"_qs;
        QTest::newRow("four") << QStringList{u"Rain"_qs, u"Wind"_qs, u"Birds"_qs, u"Thunder"_qs}
                              << u"Rain + Wind + Birds..."_qs;
        QTest::newRow("five") << QStringList{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs}
                              << u"A + B + C..."_qs;
        // An empty list yields a null QString.
        QTest::newRow("none") << QStringList{} << QString();
    }

    void layersSubtitleNamesTheFirstThree() {
        QFETCH(QStringList, labels);
        QFETCH(QString, subtitle);
        QCOMPARE(mixTexts::layersSubtitle(labels), subtitle);
    }

    void volumeReadsAsAWholePercentage_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("text");
        // The volume is a fraction from 0 to 1 shown as a whole percentage: 0.555 becomes 56 and
        // 0.344 becomes 34.
        QTest::newRow("rounds half up") << 0.555 << u"56%"_qs;
        QTest::newRow("silent") << 0.0 << u"0%"_qs;
        QTest::newRow("full") << 1.0 << u"100%"_qs;
        QTest::newRow("rounds down") << 0.344 << u"34%"_qs;
    }

    void volumeReadsAsAWholePercentage() {
        QFETCH(double, volume);
        QFETCH(QString, text);
        QCOMPARE(mixTexts::volumePercent(volume), text);
    }
};

// QCoreApplication is enough here because the QQuickItems are never put in a window.
QTEST_GUILESS_MAIN(PlaylistsUiTest)
#include "test_playlists_ui.moc"
