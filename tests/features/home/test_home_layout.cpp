/*
 * Checks the stage-mode catalogue and the home layout rules as plain functions: each mode's index,
 * name, icon number and localized texts, parsing a name back to a mode, the width breakpoints, and
 * when the dock shows. One AppLocalizations member is shared by every test. The stageMode text
 * functions read whichever language was loaded last, so a test that switches to Indonesian loads
 * English again before it ends. The StageModes list is tied to the same localizations and rebuilds
 * its items, with one itemsChanged, on a language load.
 */
#include "features/home/ui/home_layout.h"
#include "features/home/ui/stage_mode.h"
#include "features/home/ui/stage_modes.h"
#include "l10n/app_localizations.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

class TestHomeLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stageModes_data();
    void stageModes();
    void namesRoundTrip();
    void layoutBreakpoints_data();
    void layoutBreakpoints();
    void mobileBodyWidth();
    void dockVisibility_data();
    void dockVisibility();
    void stageModeListFollowsTheLanguage();

private:
    // A member rather than a local, so the loaded language is shared by every data row and test;
    // the text functions take no localization argument.
    l10n::AppLocalizations m_localizations;
};

// Rows list the modes in index order; the icon column is only compared as a number.
void TestHomeLayout::stageModes_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("english");    // label, short label, description
    QTest::addColumn<QStringList>("indonesian"); // the same in Indonesian

    QTest::newRow("soundscapes")
        << 0 << u"soundscapes"_qs << 60432
        << QStringList{u"Atmosphere"_qs, u"Atmosphere"_qs,
                       u"Atmospheric soundscapes, nature elements, and preset environments"_qs}
        << QStringList{u"Atmosfer"_qs, u"Atmosfer"_qs,
                       u"Lanskap suara atmosferik, elemen alam, dan lingkungan preset"_qs};
    QTest::newRow("playlists")
        << 1 << u"playlists"_qs << 61120
        << QStringList{u"Presets & Mixes"_qs, u"Presets"_qs,
                       u"Curated ambient presets and personalized user soundscape mixes"_qs}
        << QStringList{u"Preset & Campuran"_qs, u"Preset"_qs,
                       u"Preset ambien pilihan dan campuran suara kustom pengguna"_qs};
    QTest::newRow("spatialStage")
        << 2 << u"spatialStage"_qs << 60655
        << QStringList{u"Spatial 2D"_qs, u"Spatial"_qs,
                       u"Interactive 2D spatial acoustic orbit canvas with real-time panning"_qs}
        << QStringList{u"Spasial 2D"_qs, u"Spasial"_qs,
                       u"Kanvas orbit akustik spasial 2D interaktif dengan panning real-time"_qs};
    QTest::newRow("mixerConsole")
        << 3 << u"mixerConsole"_qs << 60472
        << QStringList{u"Mixer"_qs, u"Mixer"_qs,
                       u"Multi-track studio mixing console with gain, mute, and solo controls"_qs}
        << QStringList{u"Mixer"_qs, u"Mixer"_qs,
                       u"Konsol mixing multi-track studio dengan kontrol gain, mute, dan solo"_qs};
    QTest::newRow("zenBreathing")
        << 4 << u"zenBreathing"_qs << 63191
        << QStringList{u"Zen Sanctuary"_qs, u"Sanctuary"_qs,
                       u"Guided parasympathetic breathing pacing with harmonic resonance"_qs}
        << QStringList{u"Suaka Zen"_qs, u"Suaka"_qs,
                       u"Panduan ritme pernapasan parasimpatis dengan resonansi harmonik"_qs};
}

void TestHomeLayout::stageModes() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, icon);
    QFETCH(QStringList, english);
    QFETCH(QStringList, indonesian);

    // kStageModes is indexed by position, and each mode's integer value equals its position in
    // that list.
    const StageMode mode = kStageModes.at(index);
    QCOMPARE(static_cast<int>(mode), index);
    QCOMPARE(stageMode::name(mode), name);
    QCOMPARE(stageMode::icon(mode), icon);
    const auto texts = [mode] {
        return QStringList{stageMode::label(mode), stageMode::shortLabel(mode), stageMode::description(mode)};
    };
    m_localizations.load(u"en"_qs);
    QCOMPARE(texts(), english);
    m_localizations.load(u"id"_qs);
    QCOMPARE(texts(), indonesian);
    // English is restored so later rows and tests start from it.
    m_localizations.load(u"en"_qs);
}

// Every name in the list parses back to its mode. fromName is case-sensitive, rejects the empty
// string, and does not accept a label such as atmosphere in place of the name soundscapes.
void TestHomeLayout::namesRoundTrip() {
    for (StageMode mode : kStageModes)
        QCOMPARE(stageMode::fromName(stageMode::name(mode)), mode);
    QCOMPARE(stageMode::fromName(u"SpatialStage"), std::nullopt);
    QCOMPARE(stageMode::fromName(u""), std::nullopt);
    QCOMPARE(stageMode::fromName(u"atmosphere"), std::nullopt);
}

// Desktop starts at exactly 900 and the active-mix panel at 1100. 899.9 stays mobile, so the width
// is compared unrounded.
void TestHomeLayout::layoutBreakpoints_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<bool>("panel");

    QTest::newRow("420") << 420.0 << false << false;
    QTest::newRow("899.9") << 899.9 << false << false;
    QTest::newRow("900") << 900.0 << true << false;
    QTest::newRow("1099") << 1099.0 << true << false;
    QTest::newRow("1100") << 1100.0 << true << true;
    QTest::newRow("1440") << 1440.0 << true << true;
}

void TestHomeLayout::layoutBreakpoints() {
    QFETCH(qreal, width);
    QFETCH(bool, desktop);
    QFETCH(bool, panel);

    QCOMPARE(homeLayout::isDesktop(width), desktop);
    // The panel is only checked together with isDesktop, so this test leaves open what
    // showsActiveMixPanel answers below 900.
    QCOMPARE(homeLayout::isDesktop(width) && homeLayout::showsActiveMixPanel(width), panel);
}

// The mobile body follows the width up to 600 and is capped there, so 899 gives 600.
void TestHomeLayout::mobileBodyWidth() {
    QCOMPARE(homeLayout::mobileBodyWidth(420), 420.0);
    QCOMPARE(homeLayout::mobileBodyWidth(600), 600.0);
    QCOMPARE(homeLayout::mobileBodyWidth(899), 600.0);
}

// Only the soundscapes mode hides the dock near the top: hidden up to and including an offset of
// 220, shown from 220.5. Every other mode shows it at any offset.
void TestHomeLayout::dockVisibility_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<bool>("shown");

    const int atmosphere = static_cast<int>(StageMode::soundscapes);
    QTest::newRow("atmosphere at the top") << atmosphere << 0.0 << false;
    QTest::newRow("atmosphere at 220") << atmosphere << 220.0 << false;
    QTest::newRow("atmosphere at 220.5") << atmosphere << 220.5 << true;
    for (StageMode mode : kStageModes) {
        if (mode == StageMode::soundscapes)
            continue;
        // Row names are built from each mode's name because newRow needs a distinct C string per
        // row.
        const QByteArray name = stageMode::name(mode).toUtf8();
        QTest::newRow(QByteArray(name + " at the top").constData()) << static_cast<int>(mode) << 0.0 << true;
        QTest::newRow(QByteArray(name + " at 220").constData()) << static_cast<int>(mode) << 220.0 << true;
    }
}

void TestHomeLayout::dockVisibility() {
    QFETCH(int, mode);
    QFETCH(qreal, offset);
    QFETCH(bool, shown);

    QCOMPARE(homeLayout::isDockShown(mode, offset), shown);
}

// The list has one map per mode, with name, value, icon, label and shortLabel keys; the texts come
// from the loaded language.
void TestHomeLayout::stageModeListFollowsTheLanguage() {
    m_localizations.load(u"en"_qs);
    StageModes modes;
    modes.setLocalizations(&m_localizations);
    QCOMPARE(modes.items().size(), qsizetype(kStageModes.size()));
    const auto entry = [&modes](int index) { return modes.items().at(index).toMap(); };
    QCOMPARE(entry(2).value(u"name"_qs).toString(), u"spatialStage"_qs);
    QCOMPARE(entry(2).value(u"value"_qs).toInt(), 2);
    QCOMPARE(entry(2).value(u"icon"_qs).toInt(), 60655);
    QCOMPARE(entry(4).value(u"shortLabel"_qs).toString(), u"Sanctuary"_qs);

    // The spy is created after the English load, so it counts only the switch to Indonesian, which
    // must give exactly one itemsChanged.
    QSignalSpy changed(&modes, &StageModes::itemsChanged);
    m_localizations.load(u"id"_qs);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(entry(4).value(u"shortLabel"_qs).toString(), u"Suaka"_qs);
    QCOMPARE(entry(0).value(u"label"_qs).toString(), u"Atmosfer"_qs);
    m_localizations.load(u"en"_qs);
    QCOMPARE(entry(0).value(u"label"_qs).toString(), u"Atmosphere"_qs);
}

QTEST_GUILESS_MAIN(TestHomeLayout)
#include "test_home_layout.moc"
