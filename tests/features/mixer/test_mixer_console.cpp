/*
 * Data-driven checks of the mixer console's pure rules: pan label and lit state, who is silenced,
 * strip width, speaker glyph and category label. A final check shows MixerLayers' anySolo tracking
 * a SoundListModel. Each *_data slot supplies named rows that its same-named slot reads back with
 * QFETCH, one run per row.
 */
#include "features/mixer/mixer_layers.h"
#include "mix/sound_list_model.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

// The console's rules: pan texts, who is silenced, strip widths and the speaker glyphs.
class MixerConsoleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void panLabel_data() {
        QTest::addColumn<double>("pan");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("lit");
        QTest::newRow("a quarter left") << -0.25 << u"L25"_qs << true;
        QTest::newRow("almost centred") << 0.03 << u"C"_qs << false;
        QTest::newRow("right") << 0.6 << u"R60"_qs << true;
        QTest::newRow("full left") << -1.0 << u"L100"_qs << true;
        // At exactly 0.05 the label still rounds into the centre band while isPanned already
        // reports lit, so the two rules meet at different edges.
        QTest::newRow("the band's edge reads centred but is lit") << 0.05 << u"C"_qs << true;
        // -0.444 gives 44.4 percent, which rounds down to 44 on the left side.
        QTest::newRow("rounds") << -0.444 << u"L44"_qs << true;
    }
    void panLabel() {
        QFETCH(double, pan);
        QFETCH(QString, label);
        QFETCH(bool, lit);
        QCOMPARE(mixerConsole::panLabel(pan), label);
        QCOMPARE(mixerConsole::isPanned(pan), lit);
    }

    void silenced_data() {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<bool>("soloed");
        QTest::addColumn<bool>("anySolo");
        QTest::addColumn<bool>("silenced");
        QTest::newRow("plain") << false << false << false << false;
        QTest::newRow("muted") << true << false << false << true;
        QTest::newRow("another is soloed") << false << false << true << true;
        QTest::newRow("soloed") << false << true << true << false;
        // Mute overrides solo, so a soloed but muted layer is still silenced.
        QTest::newRow("soloed but muted: muted wins") << true << true << true << true;
    }
    void silenced() {
        QFETCH(bool, muted);
        QFETCH(bool, soloed);
        QFETCH(bool, anySolo);
        QFETCH(bool, silenced);
        QCOMPARE(mixerConsole::isSilenced(muted, soloed, anySolo), silenced);
    }

    void stripWidth_data() {
        QTest::addColumn<qreal>("available");
        QTest::addColumn<qreal>("width");
        QTest::newRow("one column below 560") << 559.0 << 559.0;
        // Two strips of 274 fill 548 of the 560, leaving 12 between them; 820 gives (820 - 12) / 2
        // = 404 the same way.
        QTest::newRow("two columns from 560") << 560.0 << 274.0;
        QTest::newRow("desktop card") << 820.0 << 404.0;
    }
    void stripWidth() {
        QFETCH(qreal, available);
        QFETCH(qreal, width);
        QCOMPARE(mixerConsole::stripWidth(available), width);
    }

    void volumeGlyph_data() {
        QTest::addColumn<bool>("silenced");
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("glyph");
        QTest::newRow("silenced") << true << 0.9 << 60240;
        QTest::newRow("loud") << false << 0.51 << 60241;
        // Exactly 0.5 takes a different glyph from 0.51, so the louder glyph starts only above
        // half volume.
        QTest::newRow("half") << false << 0.5 << 60239;
    }
    void volumeGlyph() {
        QFETCH(bool, silenced);
        QFETCH(double, volume);
        QFETCH(int, glyph);
        QCOMPARE(mixerConsole::volumeGlyph(silenced, volume), glyph);
    }

    // The English short label, whatever the language.
    void categoryShortLabel() {
        QCOMPARE(mixerConsole::categoryShortLabel(u"rain"_qs), u"Rain"_qs);
        QCOMPARE(mixerConsole::categoryShortLabel(u"binaural"_qs), u"Binaural"_qs);
    }

    // Any-solo follows the layers as they change, and only when it changes.
    void anySoloFollowsTheLayers() {
        const auto layer = [](const QString& id, bool solo) {
            SoundBiomeItem::Fields fields;
            fields.id = id;
            fields.isActive = true;
            fields.isSolo = solo;
            return SoundBiomeItem(fields);
        };
        SoundListModel model;
        model.setSounds({layer(u"a"_qs, false), layer(u"b"_qs, false)});
        MixerLayers layers;
        // The spy is attached before setLayers, so any emission from binding the model would be
        // counted too.
        QSignalSpy changed(&layers, &MixerLayers::anySoloChanged);
        layers.setLayers(&model);
        QVERIFY(!layers.anySolo());
        model.setSounds({layer(u"a"_qs, false), layer(u"b"_qs, true)});
        QVERIFY(layers.anySolo());
        model.setSounds({layer(u"a"_qs, true), layer(u"b"_qs, true)});
        // Soloing a second layer leaves anySolo true, so no further signal is emitted and the
        // count stays at one.
        QCOMPARE(changed.count(), 1);
        model.setSounds({layer(u"a"_qs, false)});
        QVERIFY(!layers.anySolo());
        // Dropping to a single unsoloed layer flips anySolo back to false, which is the second
        // emission.
        QCOMPARE(changed.count(), 2);
        // With no model bound, anySolo reads false.
        layers.setLayers(nullptr);
        QVERIFY(!layers.anySolo());
    }
};

// Needs no windowing system: none of these checks creates a window.
QTEST_GUILESS_MAIN(MixerConsoleTest)
#include "test_mixer_console.moc"
