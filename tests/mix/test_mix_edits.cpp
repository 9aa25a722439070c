/*
 * Exercises the mix-editing, master-volume, catalogue-merge and query functions with Qt Test, each
 * time starting from the same four-sound catalogue built by catalogue(). The helper state() turns
 * a sound into one comparable line, so most checks compare a single readable string and a wrong
 * flag, volume or place shows up in the diff. Data-driven tests (oneSound, masterVolume) get their
 * edits as std::function values from a _data slot, which is why those types are registered as
 * metatypes. Each test or row calls catalogue() again rather than sharing one list, so no edit
 * carries over to the next.
 */
#include "mix/catalog_merge.h"
#include "mix/master_volume.h"
#include "mix/mix_edits.h"
#include "mix/mix_queries.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace tavrin;

namespace {

// A small catalogue: a and b rain, c nature, d noise; a plays muted and soloed, off the centre, and comes
// and goes.
SoundList catalogue() {
    // Sets only id, an uppercased label ("a" becomes "A") and the category. The expectations for b
    // ("off 0.5 (0, 0)") show what the Fields defaults give: off, volume 0.5, centred, not muted,
    // soloed or intermittent.
    const auto sound = [](const char* id, SoundCategory category) {
        SoundBiomeItem::Fields fields;
        fields.id = QString::fromLatin1(id);
        fields.label = fields.id.toUpper();
        fields.category = category;
        return SoundBiomeItem(fields);
    };
    // The expectations below assume copyWith changes only the fields it names, so a keeps volume
    // 0.5 and d keeps its centred place.
    return {sound("a", SoundCategory::rain)
                .copyWith({.isActive = true,
                           .isMuted = true,
                           .isSolo = true,
                           .position = QPointF(0.3, 0.4),
                           .presence = Presence{.sometimes = true, .frequency = 0.3}}),
            sound("b", SoundCategory::rain), sound("c", SoundCategory::nature),
            sound("d", SoundCategory::noise).copyWith({.volume = 0.2})};
}

// Linear search by id. qFatal stops the test on a missing id, so a sound an edit dropped fails
// loudly instead of dereferencing cend().
const SoundBiomeItem& find(const SoundList& sounds, const QString& id) {
    const auto it =
        std::find_if(sounds.cbegin(), sounds.cend(), [&id](const SoundBiomeItem& s) { return s.id() == id; });
    if (it == sounds.cend())
        qFatal("no sound %s", qPrintable(id));
    return *it;
}

// Keeps list order, so comparing two results checks both which sounds are there and their order.
QStringList ids(const SoundList& sounds) {
    QStringList list;
    for (const SoundBiomeItem& sound : sounds)
        list << sound.id();
    return list;
}

// One sound's state as one comparable line: active, muted, soloed, coming and going, volume, place.
QString state(const SoundBiomeItem& s) {
    return u"%1%2%3%4 %5 (%6, %7)"_qs
        .arg(s.isActive() ? u"on"_qs : u"off"_qs, s.isMuted() ? u" muted"_qs : QString(),
             s.isSolo() ? u" solo"_qs : QString(),
             s.presence().sometimes ? u" sometimes@%1"_qs.arg(s.presence().frequency) : QString())
        .arg(s.volume())
        .arg(s.position().x())
        .arg(s.position().y());
}

using SoundEdit = mixEdit::SoundEdit;
using MasterEdit = std::function<MasterVolume(const MasterVolume&)>;

} // namespace

// QTest::addColumn and QFETCH can only hold types the meta-type system knows, and these three are
// used as column types.
Q_DECLARE_METATYPE(SoundEdit)
Q_DECLARE_METATYPE(MasterEdit)
Q_DECLARE_METATYPE(MasterVolume)

class MixEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each edit of one sound, from sound a (on, muted, soloed, 0.5 at 0.3/0.4) or b (off, 0.5, centre).
    void oneSound_data() {
        // Columns: which catalogue sound to edit, the edit, and the state() line the edited sound
        // must have afterwards.
        QTest::addColumn<QString>("id");
        QTest::addColumn<SoundEdit>("edit");
        QTest::addColumn<QString>("expected");
        // The rows below expect nullopt to flip the state and a given value to set it. Asking for
        // the state a sound already has ("on, asked on", "off, asked off") leaves it unchanged.
        const auto on = [](std::optional<bool> value) {
            return SoundEdit([value](const SoundBiomeItem& s) { return mixEdit::toggledActive(s, value); });
        };
        QTest::newRow("switched on") << u"b"_qs << on(std::nullopt) << u"on 0.5 (0, 0)"_qs;
        QTest::newRow("switched off")
            << u"a"_qs << on(std::nullopt) << u"off muted solo sometimes@0.3 0.5 (0.3, 0.4)"_qs;
        QTest::newRow("on, asked on")
            << u"a"_qs << on(true) << u"on muted solo sometimes@0.3 0.5 (0.3, 0.4)"_qs;
        QTest::newRow("off, asked off") << u"b"_qs << on(false) << u"off 0.5 (0, 0)"_qs;
        // Only the solo flag is expected to change; mute, presence, volume and place stay as they
        // were.
        QTest::newRow("solo off") << u"a"_qs << SoundEdit(mixEdit::toggledSolo)
                                  << u"on muted sometimes@0.3 0.5 (0.3, 0.4)"_qs;
        QTest::newRow("solo on") << u"b"_qs << SoundEdit(mixEdit::toggledSolo) << u"off solo 0.5 (0, 0)"_qs;
        QTest::newRow("mute off") << u"a"_qs << SoundEdit(mixEdit::toggledMute)
                                  << u"on solo sometimes@0.3 0.5 (0.3, 0.4)"_qs;
        const auto volume = [](double level) {
            return SoundEdit([level](const SoundBiomeItem& s) { return mixEdit::withVolume(s, level); });
        };
        // Setting a volume on the muted sound a is expected to clear its mute but keep solo.
        QTest::newRow("volume unmutes")
            << u"a"_qs << volume(0.3) << u"on solo sometimes@0.3 0.3 (0.3, 0.4)"_qs;
        // The volume is held to 0..1: 1.4 becomes 1 and, in the next row, -0.2 becomes 0.
        QTest::newRow("volume held to full") << u"b"_qs << volume(1.4) << u"off 1 (0, 0)"_qs;
        QTest::newRow("volume held to zero") << u"b"_qs << volume(-0.2) << u"off 0 (0, 0)"_qs;
        // Unlike volume and pan, the place is not held to a range: (2, -0.5) comes back unchanged.
        QTest::newRow("place, as given") << u"b"_qs << SoundEdit([](const SoundBiomeItem& s) {
            return mixEdit::withPosition(s, QPointF(2.0, -0.5));
        }) << u"off 0.5 (2, -0.5)"_qs;
        // Only x changes, held to 1 (1.7 becomes 1); y stays at 0.4.
        QTest::newRow("balance keeps the depth, held to the edge")
            << u"a"_qs << SoundEdit([](const SoundBiomeItem& s) { return mixEdit::withPan(s, 1.7); })
            << u"on muted solo sometimes@0.3 0.5 (1, 0.4)"_qs;
        // [=] copies both arguments into each edit so the row keeps them after the helper returns.
        const auto presence = [](bool sometimes, double frequency) {
            return SoundEdit([=](const SoundBiomeItem& s) {
                return mixEdit::withPresence(s, {.sometimes = sometimes, .frequency = frequency});
            });
        };
        QTest::newRow("comes and goes")
            << u"b"_qs << presence(true, 0.8) << u"off sometimes@0.8 0.5 (0, 0)"_qs;
        // The frequency is held to 1, so 1.5 becomes 1.
        QTest::newRow("frequency held to full")
            << u"b"_qs << presence(true, 1.5) << u"off sometimes@1 0.5 (0, 0)"_qs;
        // A NaN frequency is expected to become 0.5.
        QTest::newRow("no frequency: the default")
            << u"b"_qs << presence(true, std::numeric_limits<double>::quiet_NaN())
            << u"off sometimes@0.5 0.5 (0, 0)"_qs;
        // Turning "sometimes" off drops that part from state(); the row does not check what
        // happens to the frequency.
        QTest::newRow("always again")
            << u"a"_qs << presence(false, 0.3) << u"on muted solo 0.5 (0.3, 0.4)"_qs;
    }

    // Runs one row. It checks that editSound reports the sound before and after the edit, that the
    // edited sound matches the expected line, and that no other sound changed.
    void oneSound() {
        QFETCH(QString, id);
        QFETCH(SoundEdit, edit);
        QFETCH(QString, expected);
        const SoundList before = catalogue();
        const std::optional<mixEdit::EditedSound> edited = mixEdit::editSound(before, id, edit);
        QVERIFY(edited);
        // before must equal the input sound and after must equal the copy inside the returned
        // list, so the caller can trust both snapshots.
        QCOMPARE(edited->before, find(before, id));
        QCOMPARE(edited->after, find(edited->sounds, id));
        QCOMPARE(state(edited->after), expected);
        // Each sound other than the target must compare equal to its original, so an edit may
        // touch only its own sound.
        for (const SoundBiomeItem& other : before) {
            if (other.id() != id)
                QCOMPARE(find(edited->sounds, other.id()), other);
        }
        // An id not in the list gives an empty optional instead of a list.
        QVERIFY(!mixEdit::editSound(before, u"nope"_qs, edit));
    }

    void presetsReplaceTheLayers() {
        PresetItem preset;
        preset.id = u"p"_qs;
        preset.biomeIds = {u"b"_qs, u"c"_qs, u"gone"_qs};
        preset.volumes = {{u"b"_qs, 0.3}};
        const SoundList applied = mixEdit::withPreset(catalogue(), preset);
        // "gone" is not in the catalogue and does not appear. Only b and c play; a, which was on,
        // is turned off.
        QCOMPARE(ids(layersOf(applied)), (QStringList{u"b"_qs, u"c"_qs}));
        // Mute, solo and "Sometimes" go with it; the frequency stays for the next time.
        QCOMPARE(state(find(applied, u"a"_qs)), u"off 0.5 (0.3, 0.4)"_qs);
        // Sometimes is off but frequency 0.3 survives, so turning it on again restores the old
        // rate.
        QCOMPARE(find(applied, u"a"_qs).presence(), (Presence{.sometimes = false, .frequency = 0.3}));
        // b takes the preset's volume 0.3 and is switched on.
        QCOMPARE(state(find(applied, u"b"_qs)), u"on 0.3 (0, 0)"_qs);
        QCOMPARE(state(find(applied, u"d"_qs)), u"off 0.2 (0, 0)"_qs); // keeps its volume for later

        // A first start: what the preset names without a volume plays at 0.6, the rest sits at 0.5.
        const SoundList startup = mixEdit::withStartupPreset(catalogue(), preset);
        // The startup variant picks the same layers as withPreset.
        QCOMPARE(ids(layersOf(startup)), (QStringList{u"b"_qs, u"c"_qs}));
        QCOMPARE(find(startup, u"b"_qs).volume(), 0.3);
        // c is named without a volume, so it plays at 0.6.
        QCOMPARE(find(startup, u"c"_qs).volume(), 0.6);
        // d is not named and drops to 0.5, unlike withPreset above, which kept its 0.2.
        QCOMPARE(find(startup, u"d"_qs).volume(), 0.5);
    }

    // A saved mix's places and volumes where it has them, held to range; ids the catalogue lacks are
    // skipped, and an unreadable volume keeps the sound's own.
    void savedMixBecomesTheMix() {
        PlaylistItem mix;
        mix.id = u"custom-1"_qs;
        mix.biomeIds = {u"gone"_qs, u"c"_qs, u"b"_qs, u"d"_qs};
        mix.positions = {{u"b"_qs, QPointF(0.1, 0.2)}, {u"gone"_qs, QPointF(1, 1)}};
        // b's 3.0 is held to 1, d's -1 to 0, and c's NaN is ignored, so c keeps its own 0.5.
        mix.volumes = {{u"b"_qs, 3.0}, {u"c"_qs, std::numeric_limits<double>::quiet_NaN()}, {u"d"_qs, -1.0}};
        // A listed sound becomes intermittent at that rate; c's 7.0 is held to 1 and "gone" is
        // ignored.
        mix.sometimes = {{u"d"_qs, 0.2}, {u"gone"_qs, 0.9}, {u"c"_qs, 7.0}};
        const SoundList loaded = mixEdit::withSavedMix(catalogue(), mix);
        // Loading changes no membership or order: "gone" is not added and nothing is removed.
        QCOMPARE(ids(loaded), ids(catalogue()));
        QCOMPARE(ids(layersOf(loaded)), (QStringList{u"b"_qs, u"c"_qs, u"d"_qs})); // catalogue order
        // a is absent from the mix, so it goes off and loses mute, solo and sometimes, but keeps
        // its place.
        QCOMPARE(state(find(loaded, u"a"_qs)), u"off 0.5 (0.3, 0.4)"_qs);
        // b: on, volume held to 1, at the saved place.
        QCOMPARE(state(find(loaded, u"b"_qs)), u"on 1 (0.1, 0.2)"_qs);
        QCOMPARE(state(find(loaded, u"c"_qs)), u"on sometimes@1 0.5 (0, 0)"_qs);
        // d plays at volume 0 without being muted.
        QCOMPARE(state(find(loaded, u"d"_qs)), u"on sometimes@0.2 0 (0, 0)"_qs);
        // A mix saved before "Sometimes" existed plays every layer throughout.
        mix.sometimes.clear();
        // With an empty sometimes map, d is no longer intermittent.
        QCOMPARE(state(find(mixEdit::withSavedMix(catalogue(), mix), u"d"_qs)), u"on 0 (0, 0)"_qs);
    }

    void restoringTheLastMixSkipsUnknownIds() {
        // The LayerState fields run id, volume, muted, soloed, place, presence, as the restored
        // state of c below shows.
        const MixState last{.layers = {{u"gone"_qs, 0.4, false, false, QPointF(), {}},
                                       {u"c"_qs, 2.0, true, true, QPointF(-0.5, 0.5), {true, 0.6}}},
                            .masterVolume = 0.3};
        const SoundList restored = mixEdit::restored(catalogue(), last);
        QCOMPARE(ids(layersOf(restored)), QStringList{u"c"_qs});
        // The saved volume 2.0 is held to 1; the saved flags and place come back as stored.
        QCOMPARE(state(find(restored, u"c"_qs)), u"on muted solo sometimes@0.6 1 (-0.5, 0.5)"_qs);
        // a was playing in the catalogue but is missing from the saved layers, so it is switched
        // off with its flags cleared.
        QCOMPARE(state(find(restored, u"a"_qs)), u"off 0.5 (0.3, 0.4)"_qs);
        // What is saved at the end comes back the same.
        const MixState saved = mixStateOf(restored, MasterVolume::restored(last.masterVolume));
        // Saving again records 1.0, the held value, not the 2.0 that was read in.
        QCOMPARE(saved.layers,
                 (QList<LayerState>{{u"c"_qs, 1.0, true, true, QPointF(-0.5, 0.5), {true, 0.6}}}));
        QCOMPARE(saved.masterVolume, 0.3);
    }

    void clearAndReset() {
        const SoundList cleared = mixEdit::cleared(catalogue());
        QVERIFY(layersOf(cleared).isEmpty());
        QCOMPARE(state(find(cleared, u"a"_qs)), u"off 0.5 (0.3, 0.4)"_qs); // places stay
        // cleared also resets d's volume from 0.2 to 0.5.
        QCOMPARE(find(cleared, u"d"_qs).volume(), 0.5);

        PresetItem preset;
        preset.volumes = {{u"a"_qs, 0.8}};
        // a was muted, soloed and intermittent; reset clears all three, sets x to 0, keeps y 0.4,
        // and applies the preset's 0.8.
        const SoundList reset = mixEdit::reset(catalogue(), &preset);
        // Still a layer, centred left-right, and heard throughout.
        QCOMPARE(state(find(reset, u"a"_qs)), u"on 0.8 (0, 0.4)"_qs);
        // d has no preset volume and goes back to 0.5.
        QCOMPARE(find(reset, u"d"_qs).volume(), 0.5);
        // With a null preset, the default 0.5 applies to a as well.
        QCOMPARE(find(mixEdit::reset(catalogue(), nullptr), u"a"_qs).volume(), 0.5);
    }

    // Two to four layers at 35-85 % in whole steps, 0.2-0.8 from the centre; the rest off, unmuted.
    void randomMix() {
        // Collects the distinct layer sets across 60 seeds to check that the choice actually
        // varies.
        QSet<QStringList> choices;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            // A fixed seed makes every run of the test produce the same mixes.
            QRandomGenerator random(seed);
            const SoundList mixed = mixEdit::randomized(catalogue(), random);
            const SoundList layers = layersOf(mixed);
            QVERIFY2(layers.size() >= 2 && layers.size() <= 4, qPrintable(QString::number(layers.size())));
            choices.insert(ids(layers));
            for (const SoundBiomeItem& s : mixed) {
                QVERIFY(!s.isMuted() && !s.isSolo() && !s.presence().sometimes);
                if (!s.isActive())
                    continue;
                // The 1e-9 margin absorbs floating-point error at the bounds 0.35 and 0.85.
                QVERIFY(s.volume() >= 0.35 - 1e-9 && s.volume() <= 0.85 + 1e-9);
                // Whole percent: 0.47 passes because round(47.0)/100 gives 0.47 back, while 0.475
                // would come back as 0.48 and fail.
                QCOMPARE(std::round(s.volume() * 100) / 100, s.volume());
                // Distance from the centre, for example (0.3, 0.4) gives 0.5.
                const double distance = std::hypot(s.position().x(), s.position().y());
                QVERIFY(distance >= 0.2 - 1e-9 && distance <= 0.8 + 1e-9);
            }
        }
        // More than five different layer sets out of 60 seeds.
        QVERIFY2(choices.size() > 5, "the choice hardly varies");
        QRandomGenerator random(7);
        // A one-sound catalogue yields one layer, below the usual minimum of two, and an empty one
        // yields an empty list.
        QCOMPARE(layersOf(mixEdit::randomized(catalogue().first(1), random)).size(), 1);
        QVERIFY(mixEdit::randomized({}, random).isEmpty());
    }

    void masterVolume_data() {
        QTest::addColumn<MasterVolume>("before");
        QTest::addColumn<MasterEdit>("edit");
        QTest::addColumn<MasterVolume>("after");
        // Fields in order: volume, lastAudible, isMuted. While muted, volume is 0 and lastAudible
        // keeps the level to return to.
        const MasterVolume at40{.volume = 0.4, .lastAudible = 0.4, .isMuted = false};
        const MasterVolume mutedAt40{.volume = 0, .lastAudible = 0.4, .isMuted = true};
        const auto volume = [](double level) {
            return MasterEdit([level](const MasterVolume& m) { return m.withVolume(level); });
        };
        // Member-function pointers convert to std::function taking const MasterVolume&, so they
        // fit the same column as the lambdas.
        const MasterEdit mute = &MasterVolume::toggledMute;
        const MasterEdit unmuted = &MasterVolume::unmuted;
        QTest::newRow("set") << MasterVolume{} << volume(0.4) << at40;
        // The level is held to 1, and lastAudible follows it.
        QTest::newRow("held to full") << at40 << volume(1.3) << MasterVolume{1.0, 1.0, false};
        // A zero level mutes but leaves lastAudible at 0.4, so unmuting can bring 0.4 back.
        QTest::newRow("zero mutes, keeps the level") << at40 << volume(0) << mutedAt40;
        QTest::newRow("below zero likewise") << at40 << volume(-1) << mutedAt40;
        QTest::newRow("mute") << at40 << mute << mutedAt40;
        QTest::newRow("unmute brings the level back") << mutedAt40 << mute << at40;
        // With lastAudible 0 there is nothing to return to, so unmuting sets 0.75 and leaves
        // lastAudible at 0.
        QTest::newRow("unmute without a level: the default")
            << MasterVolume{0, 0, true} << mute << MasterVolume{0.75, 0, false};
        QTest::newRow("playing unmutes") << mutedAt40 << unmuted << at40;
        QTest::newRow("playing keeps a level it has") << at40 << unmuted << at40;
        QTest::newRow("restored") << at40 << MasterEdit([](const MasterVolume&) {
            return MasterVolume::restored(0.3);
        }) << MasterVolume{0.3, 0.3, false};
        // A restored level of 0 gives the same as a default-constructed MasterVolume.
        QTest::newRow("restored from nothing: the default")
            << at40 << MasterEdit([](const MasterVolume&) { return MasterVolume::restored(0); })
            << MasterVolume{};
        QTest::newRow("restored, held to full")
            << at40 << MasterEdit([](const MasterVolume&) { return MasterVolume::restored(4); })
            << MasterVolume{1.0, 1.0, false};
    }

    void masterVolume() {
        QFETCH(MasterVolume, before);
        QFETCH(MasterEdit, edit);
        QFETCH(MasterVolume, after);
        // The fields are compared one by one, so a failure names the field that differs.
        const MasterVolume result = edit(before);
        QCOMPARE(result.volume, after.volume);
        QCOMPARE(result.lastAudible, after.lastAudible);
        QCOMPARE(result.isMuted, after.isMuted);
        // effective() is what plays: 0 while muted, the volume otherwise. audible() is the level
        // to show: lastAudible while muted.
        QCOMPARE(result.effective(), after.isMuted ? 0.0 : after.volume);
        QCOMPARE(result.audible(), after.isMuted ? after.lastAudible : after.volume);
    }

    // The manifest's list over the one on screen: its order and texts, the live state and favourites
    // carried over by id, sounds gone and new.
    void catalogueMerge() {
        // On screen, b is marked favourite and set to 0.9, so the merge can show what it keeps
        // from the screen.
        const SoundList current =
            mixEdit::editSound(
                catalogue(), u"b"_qs,
                [](const SoundBiomeItem& s) { return s.copyWith({.isFavorite = true, .volume = 0.9}); })
                .value()
                .sounds;
        // One Fields value is reused, so all three manifest entries share volume 0.1 and the
        // default category.
        SoundBiomeItem::Fields fresh;
        fresh.id = u"a"_qs;
        fresh.label = u"Rain, new"_qs;
        fresh.volume = 0.1;
        const SoundBiomeItem newA(fresh);
        fresh.id = u"e"_qs;
        fresh.label = u"E"_qs;
        const SoundBiomeItem newE(fresh);
        fresh.id = u"b"_qs;
        const SoundBiomeItem newB(fresh);

        // The arguments are the list on screen, the manifest and the stored favourite ids. The
        // result follows the manifest's order, e, a, b; c and d are absent from the manifest and
        // dropped, and the favourite id "gone" matches nothing.
        const SoundList merged = mergeCatalog(current, {newE, newA, newB}, {u"e"_qs, u"gone"_qs});
        QCOMPARE(ids(merged), (QStringList{u"e"_qs, u"a"_qs, u"b"_qs}));
        // Texts come from the manifest.
        QCOMPARE(find(merged, u"a"_qs).label(), u"Rain, new"_qs);
        // a's live state comes from the screen, not the manifest's 0.1 volume.
        QCOMPARE(state(find(merged, u"a"_qs)), u"on muted solo sometimes@0.3 0.5 (0.3, 0.4)"_qs);
        // b keeps its on-screen 0.9 and stays off.
        QCOMPARE(state(find(merged, u"b"_qs)), u"off 0.9 (0, 0)"_qs);
        QVERIFY(find(merged, u"b"_qs).isFavorite()); // marked on screen
        QVERIFY(find(merged, u"e"_qs).isFavorite()); // marked in the store before it was listed
        QCOMPARE(state(find(merged, u"e"_qs)), u"off 0.1 (0, 0)"_qs);
        // Neither the screen nor the stored favourites mark a.
        QVERIFY(!find(merged, u"a"_qs).isFavorite());

        // Nothing on screen yet: a fresh list with the stored favourites.
        const SoundList first = mergeCatalog({}, catalogue(), {u"c"_qs});
        // With an empty screen, the manifest's list comes through whole and in order.
        QCOMPARE(ids(first), ids(catalogue()));
        QVERIFY(find(first, u"c"_qs).isFavorite() && !find(first, u"d"_qs).isFavorite());
        // a's state comes straight from the manifest entry.
        QCOMPARE(state(find(first, u"a"_qs)), state(find(catalogue(), u"a"_qs)));
    }

    void readingTheMix() {
        SoundList sounds =
            mixEdit::editSound(catalogue(), u"b"_qs,
                               [](const SoundBiomeItem& s) { return s.copyWith({.isFavorite = true}); })
                .value()
                .sounds;
        // The named ids lead, then the rest follow in catalogue order: b, a, c, d.
        QCOMPARE(ids(filteredSounds(sounds, std::nullopt, {u"b"_qs})),
                 (QStringList{u"b"_qs, u"a"_qs, u"c"_qs, u"d"_qs}));
        // The category filter applies first, leaving a and b, with the named b first.
        QCOMPARE(ids(filteredSounds(sounds, SoundCategory::rain, {u"b"_qs})),
                 (QStringList{u"b"_qs, u"a"_qs}));
        // Those named lead, in catalogue order, whatever order they are named in.
        QCOMPARE(ids(filteredSounds(sounds, std::nullopt, {u"d"_qs, u"c"_qs})),
                 (QStringList{u"c"_qs, u"d"_qs, u"a"_qs, u"b"_qs}));
        // Only a is active in the catalogue.
        QCOMPARE(layerCount(sounds), 1);

        const QList<EngineLayer> layers = engineLayersOf(sounds);
        QCOMPARE(layers.size(), 1);
        QCOMPARE(layers[0].id, u"a"_qs);
        QCOMPARE(layers[0].categoryId, u"rain"_qs);
        // pan is the x coordinate, 0.3. distance is the distance from the centre: hypot(0.3, 0.4)
        // gives 0.5.
        QCOMPARE(layers[0].pan, 0.3);
        QCOMPARE(layers[0].distance, 0.5);
        QVERIFY(layers[0].isMuted && layers[0].isSolo);
        QCOMPARE(layers[0].presence, (Presence{.sometimes = true, .frequency = 0.3}));
        // While muted, the saved master volume is lastAudible (0.4), not the 0 that is playing.
        QCOMPARE(mixStateOf(sounds, {.volume = 0, .lastAudible = 0.4, .isMuted = true}).masterVolume, 0.4);
    }

    void mediaTexts() {
        SoundList sounds = catalogue();
        PresetItem preset;
        preset.id = u"ocean-drift"_qs;
        preset.name = u"Ocean Drift"_qs;
        const QList<PresetItem> presets{preset};
        // Returns a pointer into the list itself, or nullptr when no preset has that id.
        QCOMPARE(findPreset(presets, u"ocean-drift"_qs), presets.constData());
        QCOMPARE(findPreset(presets, u"nope"_qs), nullptr);
        // A preset goes by its stored name, a saved mix by its own.
        QCOMPARE(storedMixName(presets, u"ocean-drift"_qs, QString()), u"Ocean Drift"_qs);
        // An id no preset has falls back to the name passed in.
        QCOMPARE(storedMixName(presets, u"custom-1"_qs, u"Stormy Night"_qs), u"Stormy Night"_qs);
        QCOMPARE(storedMixName(presets, QString(), QString()), QString());
        QCOMPARE(mediaTitle(u"Ocean Drift"_qs, sounds), u"Ocean Drift"_qs);
        // With no stored name, the title depends on the layers: "A Mix" while a plays, and the
        // text shown further down once nothing plays.
        QCOMPARE(mediaTitle(QString(), sounds), u"A Mix"_qs);
        QCOMPARE(mediaArtist(sounds), u"A"_qs);
        sounds = mixEdit::editSound(sounds, u"c"_qs,
                                    [](const SoundBiomeItem& s) { return mixEdit::toggledActive(s, true); })
                     .value()
                     .sounds;
        // The artist line joins the labels of the playing sounds with " • ", here A and C.
        QCOMPARE(mediaArtist(sounds), u"A • C"_qs);
        sounds = mixEdit::cleared(sounds);
        // With no layers, both texts switch to fixed fallbacks.
        QCOMPARE(mediaTitle(QString(), sounds), u"Tavrin Sanctuary"_qs);
        QCOMPARE(mediaArtist(sounds), u"Silence & Focus"_qs);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(MixEditsTest)
#include "test_mix_edits.moc"
