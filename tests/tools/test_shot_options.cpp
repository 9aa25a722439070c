/*
 * Checks the command-line contract of the tavrin-shots option parser. Each test hands
 * parseShotOptions an argument list through a helper that adds the program name, then reads the
 * ParseResult: either the filled ShotOptions or the error text. Accepted lists are checked field
 * by field, along with the scene URL and the breathing moment derived from the options. Refused
 * lists must give no options and exactly the expected message. Every refused row except the empty
 * one gets --out a.png added, so each refusal comes from the option under test alone.
 */
#include "shot_options.h"

#include <QTest>

using namespace tavrin::shots;

// tavrin-shots takes what it is given or says plainly what is wrong.
class TestShotOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void homeScene();
    void stageScene();
    void breathingMoment_data();
    void breathingMoment();
    void playlistsScene();
    void refused_data();
    void refused();
};

namespace {

// The list is taken by value, so putting the program name first, as in a real argv, changes only
// this copy and never the caller's list.
ParseResult parse(QStringList arguments) {
    arguments.prepend(u"tavrin-shots"_qs);
    return parseShotOptions(arguments);
}

} // namespace

void TestShotOptions::defaults() {
    // Only the required --out is given, so every other field shows its default: unset timer and
    // category are empty strings, and the breathing pattern optional holds no value.
    const ParseResult result = parse({u"--out"_qs, u"a.png"_qs});
    QVERIFY2(result.options, qPrintable(result.error));
    QCOMPARE(result.options->size, QSize(1280, 800));
    QCOMPARE(result.options->language, u"en"_qs);
    QCOMPARE(result.options->workspace, 0);
    QVERIFY(result.options->timer.isEmpty());
    QVERIFY(!result.options->play);
    QVERIFY(result.options->category.isEmpty());
    QVERIFY(!result.options->breathingPattern);
    QCOMPARE(sceneUrl(*result.options), u"qrc:/shots/HomeScene.qml"_qs);
}

void TestShotOptions::homeScene() {
    const ParseResult result =
        parse({u"--out"_qs,  u"a.png"_qs,       u"--size"_qs,       u"1440x900"_qs, u"--language"_qs,
               u"id"_qs,     u"--workspace"_qs, u"mixerConsole"_qs, u"--modal"_qs,  u"timer"_qs,
               u"--tab"_qs,  u"sleep"_qs,       u"--timer"_qs,      u"pomodoro"_qs, u"--play"_qs,
               u"--solo"_qs, u"birds"_qs,       u"--mute"_qs,       u"campfire"_qs, u"--scroll"_qs,
               u"120"_qs,    u"--category"_qs,  u"rain"_qs});
    QVERIFY2(result.options, qPrintable(result.error));
    const ShotOptions& options = *result.options;
    QCOMPARE(options.size, QSize(1440, 900));
    QCOMPARE(options.language, u"id"_qs);
    // Workspaces come out as numbers that match each name's position, counted from 0, in the list
    // the workspace refusal gives: soundscapes 0, playlists 1, mixerConsole 3.
    QCOMPARE(options.workspace, 3);
    QCOMPARE(options.modal, u"timer"_qs);
    QCOMPARE(options.tab, u"sleep"_qs);
    QCOMPARE(options.timer, u"pomodoro"_qs);
    QVERIFY(options.play);
    QCOMPARE(options.solo, u"birds"_qs);
    QCOMPARE(options.mute, u"campfire"_qs);
    QCOMPARE(options.scroll, 120.0);
    QCOMPARE(options.category, u"rain"_qs);
}

// --place may repeat. The placements keep the order given, a sound's name may contain hyphens, and
// coordinates after the '=' may be negative.
void TestShotOptions::stageScene() {
    const ParseResult result =
        parse({u"--out"_qs, u"a.png"_qs, u"--workspace"_qs, u"spatialStage"_qs, u"--place"_qs,
               u"birds=0.5,-0.25"_qs, u"--place"_qs, u"rain-on-window=-1,0"_qs, u"--select"_qs, u"birds"_qs});
    QVERIFY2(result.options, qPrintable(result.error));
    const QList<ShotPlacement> places{{u"birds"_qs, QPointF(0.5, -0.25)},
                                      {u"rain-on-window"_qs, QPointF(-1, 0)}};
    QCOMPARE(result.options->places, places);
    QCOMPARE(result.options->select, u"birds"_qs);
}

// The expected moments sit halfway through the phase if each pattern's phases last the seconds its
// name gives. For 4-7-8, hold-in starts after a 4 s inhale and lasts 7 s, so 4000 + 3500 = 7500.
// For 4-6, the exhale starts at 4 s and lasts 6 s, so 4000 + 3000 = 7000.
void TestShotOptions::breathingMoment_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("phase");
    QTest::addColumn<qint64>("ms");
    // A pattern given alone starts at its inhale; a phase given alone (next row) is taken within
    // the 4-7-8 pattern.
    QTest::newRow("pattern alone: its inhale")
        << QStringList{u"--pattern"_qs, u"boxBreathing"_qs} << int(tavrin::BreathingPattern::BoxBreathing)
        << int(tavrin::BreathingPhase::Inhale) << qint64(2000);
    QTest::newRow("phase alone: of 4-7-8")
        << QStringList{u"--phase"_qs, u"holdIn"_qs} << int(tavrin::BreathingPattern::Relax478)
        << int(tavrin::BreathingPhase::HoldIn) << qint64(7500);
    QTest::newRow("4-6 exhale") << QStringList{u"--pattern"_qs, u"calm46"_qs, u"--phase"_qs, u"exhale"_qs}
                                << int(tavrin::BreathingPattern::Calm46)
                                << int(tavrin::BreathingPhase::Exhale) << qint64(7000);
    QTest::newRow("box's last hold") << QStringList{u"--pattern"_qs, u"boxBreathing"_qs, u"--phase"_qs,
                                                    u"holdOut"_qs}
                                     << int(tavrin::BreathingPattern::BoxBreathing)
                                     << int(tavrin::BreathingPhase::HoldOut) << qint64(14000);
}

void TestShotOptions::breathingMoment() {
    QFETCH(QStringList, arguments);
    QFETCH(int, pattern);
    QFETCH(int, phase);
    QFETCH(qint64, ms);
    // The fetched list is a local copy, so appending --out here leaves the row's data unchanged.
    const ParseResult result = parse(arguments << u"--out"_qs << u"a.png"_qs);
    QVERIFY2(result.options, qPrintable(result.error));
    // breathingPattern is an optional, and these rows show it holds a value whenever --pattern or
    // --phase was given.
    QCOMPARE(int(result.options->breathingPattern.value()), pattern);
    QCOMPARE(int(result.options->breathingPhase), phase);
    QCOMPARE(breathingShotMs(*result.options), ms);
}

void TestShotOptions::playlistsScene() {
    const ParseResult result =
        parse({u"--out"_qs, u"a.png"_qs, u"--workspace"_qs, u"playlists"_qs, u"--search"_qs, u"rain"_qs,
               u"--preset-category"_qs, u"myMixes"_qs, u"--saved-mixes"_qs, u"1000"_qs, u"--modal"_qs,
               u"delete-mix"_qs, u"--mix"_qs, u"empty"_qs});
    QVERIFY2(result.options, qPrintable(result.error));
    const ShotOptions& options = *result.options;
    // --saved-mixes accepts its upper bound of 1000, while 1001 is refused in the refusal table.
    QCOMPARE(options.workspace, 1);
    QCOMPARE(options.search, u"rain"_qs);
    QCOMPARE(options.presetCategory, u"myMixes"_qs);
    QCOMPARE(options.savedMixes, 1000);
    QCOMPARE(options.modal, u"delete-mix"_qs);
    QCOMPARE(options.mix, u"empty"_qs);
}

void TestShotOptions::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("no output") << QStringList{} << u"--out FILE.png is required"_qs;
    QTest::newRow("size") << QStringList{u"--size"_qs, u"big"_qs} << u"--size must look like 1280x800"_qs;
    QTest::newRow("language") << QStringList{u"--language"_qs, u"fr"_qs} << u"--language must be en or id"_qs;
    QTest::newRow("workspace") << QStringList{u"--workspace"_qs, u"garden"_qs}
                               << u"--workspace must be one of: soundscapes, playlists, spatialStage, "
                                  u"mixerConsole, zenBreathing"_qs;
    QTest::newRow("modal") << QStringList{u"--modal"_qs, u"about"_qs}
                           << u"--modal must be one of: settings, timer, confirm, breathing, save-mix, "
                              u"delete-mix, snackbar, add-sound, "
                              u"own-sound-menu, own-sound-rename, own-sound-remove, export"_qs;
    // --tab is refused unless --modal timer is also given. With that modal present, a tab outside
    // the list gets its own message instead.
    QTest::newRow("tab without the timer modal")
        << QStringList{u"--tab"_qs, u"sleep"_qs} << u"--tab goes with --modal timer"_qs;
    QTest::newRow("tab") << QStringList{u"--modal"_qs, u"timer"_qs, u"--tab"_qs, u"alarm"_qs}
                         << u"--tab must be one of: predefined, custom, sleep, pomodoro"_qs;
    QTest::newRow("timer") << QStringList{u"--timer"_qs, u"egg"_qs}
                           << u"--timer must be one of: countdown, custom, sleep, pomodoro"_qs;
    // Values are matched exactly, case included: "Sleep" and "Rain" are refused although "sleep"
    // and "rain" are accepted.
    QTest::newRow("preset category by its title")
        << QStringList{u"--preset-category"_qs, u"Sleep"_qs}
        << u"--preset-category must be one of: all, sleep, focus, study, relax, reflection, myMixes"_qs;
    QTest::newRow("too many saved mixes")
        << QStringList{u"--saved-mixes"_qs, u"1001"_qs} << u"--saved-mixes must be a count from 0 to 1000"_qs;
    // A word and a number over the bound get the same message.
    QTest::newRow("saved mixes not a count")
        << QStringList{u"--saved-mixes"_qs, u"some"_qs} << u"--saved-mixes must be a count from 0 to 1000"_qs;
    QTest::newRow("mix") << QStringList{u"--mix"_qs, u"loud"_qs}
                         << u"--mix must be one of: empty, crowded"_qs;
    // A placement needs a name, an '=' and two comma-separated coordinates; a missing position and
    // a single coordinate give the same message.
    QTest::newRow("place without a position")
        << QStringList{u"--place"_qs, u"birds"_qs} << u"--place must look like birds=0.5,-0.25"_qs;
    QTest::newRow("place with one coordinate")
        << QStringList{u"--place"_qs, u"birds=0.5"_qs} << u"--place must look like birds=0.5,-0.25"_qs;
    // Written in the --scroll=value form, which the parser must accept too; a negative pixel count
    // is refused.
    QTest::newRow("scroll") << QStringList{u"--scroll=-5"_qs}
                            << u"--scroll must be a number of pixels, 0 or more"_qs;
    QTest::newRow("category")
        << QStringList{u"--category"_qs, u"Rain"_qs}
        << u"--category must be one of: animals, nature, rain, places, transport, urban, "
           u"things, noise, binaural, own"_qs;
    QTest::newRow("pattern") << QStringList{u"--pattern"_qs, u"478"_qs}
                             << u"--pattern must be one of: relax478, boxBreathing, calm46"_qs;
    QTest::newRow("phase") << QStringList{u"--phase"_qs, u"hold"_qs}
                           << u"--phase must be one of: inhale, holdIn, exhale, holdOut"_qs;
    // Pattern and phase are checked as a pair: each value is valid on its own, but calm46 has no
    // holdIn, so the pair is refused.
    QTest::newRow("phase the pattern lacks")
        << QStringList{u"--pattern"_qs, u"calm46"_qs, u"--phase"_qs, u"holdIn"_qs}
        << u"--phase: calm46 has no holdIn"_qs;
}

void TestShotOptions::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // Only the empty row goes without --out, which is what makes it produce the missing-output
    // error.
    if (!arguments.isEmpty())
        arguments << u"--out"_qs << u"a.png"_qs;
    const ParseResult result = parse(arguments);
    // A refusal leaves options empty, and the error must match word for word.
    QVERIFY(!result.options);
    QCOMPARE(result.error, error);
}

// QTEST_GUILESS_MAIN runs every private slot under a QCoreApplication, with each _data slot
// feeding rows to its test. The moc include supplies the meta-object code needed by the Q_OBJECT
// class defined in this .cpp.
QTEST_GUILESS_MAIN(TestShotOptions)
#include "test_shot_options.moc"
