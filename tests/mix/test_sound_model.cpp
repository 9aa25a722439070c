/*
 * Tests the sound and preset model without any network. It covers category lookup and localized
 * texts, copyWith and the pan and distance derived from a position, the default presets, and
 * SoundManifestService's static parts. Manifest text goes through parseManifestJson via the parse
 * helper, with a fixed base URL, so each parsing rule can be checked in isolation. The built-in
 * catalogue and builtInManifest are checked for size, order, URLs, active sounds and labels.
 * Localized checks load the Indonesian texts into an AppLocalizations object and then load English
 * again.
 */
#include "l10n/app_localizations.h"
#include "mix/catalog/preset_item.h"
#include "mix/catalog/sound_biome_item.h"
#include "mix/catalog/sound_manifest_service.h"
#include "tavrin_config.h"

#include <QTest>

#include <span>

using namespace tavrin;
using Json = nlohmann::ordered_json;

namespace {

const QString kBase = u"https://cdn.example.test"_qs;

// Parses with nlohmann::ordered_json, which keeps object members in text order; the parsed sounds
// follow that order.
QList<SoundBiomeItem> parse(const char* manifest) {
    return SoundManifestService::parseManifestJson(Json::parse(manifest), kBase);
}

// A minimal item with only an id and a position, for the placement tests.
SoundBiomeItem itemAt(QPointF position) {
    SoundBiomeItem::Fields fields;
    fields.id = u"x"_qs;
    fields.position = position;
    return SoundBiomeItem(fields);
}

} // namespace

class SoundModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lookup trims spaces and ignores case. "brainwaves" and "asmr" are accepted as other names
    // for binaural and things. Any unknown or empty text gives nature.
    void categoryFromId_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SoundCategory>("expected");
        QTest::newRow("padded word") << u"  Rain "_qs << SoundCategory::rain;
        QTest::newRow("brainwaves in capitals") << u"BRAINWAVES"_qs << SoundCategory::binaural;
        QTest::newRow("asmr") << u"asmr"_qs << SoundCategory::things;
        QTest::newRow("unknown") << u"forest"_qs << SoundCategory::nature;
        QTest::newRow("empty") << QString() << SoundCategory::nature;
        QTest::newRow("last category") << u"binaural"_qs << SoundCategory::binaural;
    }

    void categoryFromId() {
        QFETCH(QString, text);
        QFETCH(SoundCategory, expected);
        QCOMPARE(soundCategory::fromId(text), expected);
    }

    void categoryTextsFollowTheLanguage() {
        // The catalogue's short labels are single words; the person's own sounds go by their given name.
        const auto catalogue = std::span(kSoundCategories).first(9);
        for (SoundCategory category : catalogue)
            QVERIFY2(!soundCategory::shortLabel(category).contains(u' '),
                     qPrintable(soundCategory::id(category)));
        QCOMPARE(soundCategory::shortLabel(SoundCategory::own), u"My Sounds"_qs);

        l10n::AppLocalizations localizations;
        localizations.load(u"id"_qs);
        // Once Indonesian is loaded, title is translated while englishTitle keeps the English
        // text.
        QCOMPARE(soundCategory::title(SoundCategory::rain), u"Hujan & Petir"_qs);
        QCOMPARE(soundCategory::shortLabel(SoundCategory::binaural), u"Binaural"_qs);
        QCOMPARE(soundCategory::englishTitle(SoundCategory::rain), u"Rain & Thunder"_qs);
        for (SoundCategory category : catalogue)
            QVERIFY(!soundCategory::shortLabel(category).contains(u' '));
        QCOMPARE(soundCategory::title(SoundCategory::own), u"Suara Saya"_qs);
        // Loading English again switches the same calls back.
        localizations.load(u"en"_qs);
        QCOMPARE(soundCategory::shortLabel(SoundCategory::binaural), u"Binaural"_qs);
    }

    // A sound whose name the presets give in Indonesian reads so in Indonesian, and only on screen; the
    // others keep their one name.
    void labelsFollowTheLanguage() {
        // Dereferences the find_if result directly, so every id looked up here must exist in the
        // built-in catalogue.
        const auto sound = [](const QString& id) {
            const QList<SoundBiomeItem> all = SoundManifestService::defaultBiomes();
            return *std::find_if(all.cbegin(), all.cend(),
                                 [&id](const SoundBiomeItem& s) { return s.id() == id; });
        };
        l10n::AppLocalizations localizations;
        localizations.load(u"id"_qs);
        QCOMPARE(sound(u"birds"_qs).localizedLabel(), u"Burung"_qs);
        QCOMPARE(sound(u"rain-on-window"_qs).localizedLabel(), u"Hujan di Jendela"_qs);
        QCOMPARE(sound(u"campfire"_qs).localizedLabel(), u"Api Unggun"_qs);
        // owl has no Indonesian name and keeps its English label.
        QCOMPARE(sound(u"owl"_qs).localizedLabel(), u"Owl"_qs);
        // label() ignores the loaded language; only localizedLabel() is translated.
        QCOMPARE(sound(u"birds"_qs).label(), u"Birds"_qs);
        localizations.load(u"en"_qs);
        QCOMPARE(sound(u"birds"_qs).localizedLabel(), u"Birds"_qs);
    }

    // Pan is clamped to [-1, 1] and replaces only x, so 1.7 gives (1.0, -0.5) with the depth kept.
    // A given position overrides pan entirely.
    void copyWithPlacesTheSound_data() {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<std::optional<double>>("pan");
        QTest::addColumn<std::optional<QPointF>>("position");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("pan clamped, depth kept")
            << QPointF(0.2, -0.5) << std::optional(1.7) << std::optional<QPointF>() << QPointF(1.0, -0.5);
        QTest::newRow("position wins over pan") << QPointF(0.2, -0.5) << std::optional(-0.3)
                                                << std::optional(QPointF(0.5, 0.5)) << QPointF(0.5, 0.5);
        QTest::newRow("nothing given") << QPointF(0.2, -0.5) << std::optional<double>()
                                       << std::optional<QPointF>() << QPointF(0.2, -0.5);
    }

    void copyWithPlacesTheSound() {
        QFETCH(QPointF, start);
        QFETCH(std::optional<double>, pan);
        QFETCH(std::optional<QPointF>, position);
        QFETCH(QPointF, expected);
        const SoundBiomeItem copy = itemAt(start).copyWith({.pan = pan, .position = position});
        QCOMPARE(copy.position(), expected);
    }

    void copyWithKeepsIdentityAndTakesGivenState() {
        const SoundBiomeItem original = SoundManifestService::defaultBiomes().constFirst();
        // Copying with new state keeps identity fields unchanged, and volume 1.4 is stored as
        // given.
        const SoundBiomeItem copy = original.copyWith({.isActive = true, .isMuted = true, .volume = 1.4});
        QCOMPARE(copy.id(), original.id());
        QCOMPARE(copy.url(), original.url());
        QCOMPARE(copy.description(), original.description());
        QVERIFY(copy.isActive());
        QVERIFY(copy.isMuted());
        QVERIFY(!copy.isSolo());
        QCOMPARE(copy.volume(), 1.4); // callers clamp
        // Equality compares state too, so the changed copy differs from the original.
        QVERIFY(!(copy == original));
    }

    // Pan is x clamped to [-1, 1], and distance is the length of the position capped at 1. For
    // example, (0.3, 0.4) gives 0.5, and (0.8, 0.8), about 1.13 long, gives 1.0.
    void derivedPlace_data() {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<double>("pan");
        QTest::addColumn<double>("distance");
        QTest::newRow("far left") << QPointF(-2.5, 0) << -1.0 << 1.0;
        QTest::newRow("three four five") << QPointF(0.3, 0.4) << 0.3 << 0.5;
        QTest::newRow("beyond the ring") << QPointF(0.8, 0.8) << 0.8 << 1.0;
        QTest::newRow("centre") << QPointF(0, 0) << 0.0 << 0.0;
    }

    void derivedPlace() {
        QFETCH(QPointF, position);
        QFETCH(double, pan);
        QFETCH(double, distance);
        const SoundBiomeItem item = itemAt(position);
        QCOMPARE(item.calculatedPan(), pan);
        // Compared with a tolerance because the distance comes from a square root.
        QVERIFY(qAbs(item.distanceFromCenter() - distance) < 1e-9);
    }

    void presets() {
        const QList<PresetItem> presets = PresetItem::defaultPresets();
        QStringList ids;
        for (const PresetItem& preset : presets)
            ids << preset.id;
        QCOMPARE(ids, (QStringList{u"rainy-cabin"_qs, u"zen-sanctuary"_qs, u"mountain-storm"_qs,
                                   u"midnight-cafe"_qs, u"ocean-drift"_qs, u"library-focus"_qs}));
        QCOMPARE(presets[5].name, u"Quiet Library"_qs);
        QCOMPARE(presets[0].biomeIds, (QStringList{u"campfire"_qs, u"rain-on-window"_qs, u"birds"_qs}));
        // volumeFor returns the preset's volume for a sound it names, and otherwise the fallback
        // it is given.
        QCOMPARE(presets[0].volumeFor(u"rain-on-window"_qs, 0.5), 0.7);
        QCOMPARE(presets[0].volumeFor(u"thunder"_qs, 0.5), 0.5);

        l10n::AppLocalizations localizations;
        localizations.load(u"id"_qs);
        QCOMPARE(presets[5].localizedName(), u"Perpustakaan Hening"_qs);
        QCOMPARE(presets[4].localizedSubtitle(), u"Ombak Laut + Angin + Burung Camar"_qs);
        // Translation goes by preset id: a copy with another id keeps the English name even in
        // Indonesian.
        PresetItem custom = presets[0];
        custom.id = u"mine"_qs;
        QCOMPARE(custom.localizedName(), u"Rainy Cabin"_qs);
    }

    void parsesCategoriesByKey() {
        // Category keys go through the same lookup as categoryFromId: brainwaves becomes binaural
        // and forest falls to nature. Entries within one array keep their order.
        const auto sounds =
            parse(R"({"brainwaves":[{"id":"binaural-alpha"}],"forest":[{"id":"pine"},{"id":"moss"}]})");
        QCOMPARE(sounds.size(), 3);
        QCOMPARE(sounds[0].category(), SoundCategory::binaural);
        QCOMPARE(sounds[0].icon(), 62879);
        QCOMPARE(sounds[1].id(), u"pine"_qs);
        QCOMPARE(sounds[1].category(), SoundCategory::nature);
        QCOMPARE(sounds[2].id(), u"moss"_qs);
    }

    // The result follows the order of the members in the text, not the category order, which
    // relies on ordered_json.
    void keepsMemberOrderOfTheText() {
        const auto sounds =
            parse(R"({"urban":[{"id":"road"}],"animals":[{"id":"owl"}],"rain":[{"id":"thunder"}]})");
        QCOMPARE(sounds.size(), 3);
        QCOMPARE(sounds[0].id(), u"road"_qs);
        QCOMPARE(sounds[1].id(), u"owl"_qs);
        QCOMPARE(sounds[2].id(), u"thunder"_qs);
    }

    // An entry with only an id takes defaults throughout. Its label is the id and its url is the
    // base plus a lone slash. Its description is the id plus " ambient soundscape", and its
    // position depends on the category.
    void defaultsAnEntryWithOnlyAnId() {
        const auto sounds = parse(R"({"places":[{"id":"moon-base"}]})");
        QCOMPARE(sounds.size(), 1);
        const SoundBiomeItem& sound = sounds[0];
        QCOMPARE(sound.label(), u"moon-base"_qs);
        QCOMPARE(sound.file(), QString());
        QCOMPARE(sound.url(), kBase + u'/');
        QCOMPARE(sound.format(), u"hls"_qs);
        QVERIFY(!sound.size().has_value());
        QCOMPARE(sound.volume(), 0.5);
        QVERIFY(!sound.isActive());
        QCOMPARE(sound.description(), u"moon-base ambient soundscape"_qs);
        QCOMPARE(sound.icon(), soundCategory::icon(SoundCategory::places));
        QCOMPARE(sound.position(), QPointF(0.4, -0.3));
    }

    void readsEntryFields_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<qint64>>("size");
        QTest::addColumn<QString>("label");
        // NOLINTBEGIN(modernize-raw-string-literal): moc reads the "//" in a raw string as a comment
        QTest::newRow("absolute url kept")
            << QByteArray("{\"id\":\"a\",\"file\":\"https://x.test/a.m3u8\"}") << u"https://x.test/a.m3u8"_qs
            << std::optional<qint64>() << u"a"_qs;
        // NOLINTEND(modernize-raw-string-literal)
        QTest::newRow("fraction truncated") << QByteArray(R"({"id":"a","file":"s/a.m3u8","size":1.9})")
                                            << kBase + u"/s/a.m3u8"_qs << std::optional<qint64>(1) << u"a"_qs;
        // A size given as a string is dropped rather than converted.
        QTest::newRow("size as text ignored")
            << QByteArray(R"({"id":"a","size":"12"})") << kBase + u'/' << std::optional<qint64>() << u"a"_qs;
        // Non-string id and label values are turned into their JSON text, so 7 and true become "7"
        // and "true".
        QTest::newRow("numbers become text") << QByteArray(R"({"id":7,"label":true,"size":42})")
                                             << kBase + u'/' << std::optional<qint64>(42) << u"true"_qs;
    }

    void readsEntryFields() {
        QFETCH(QByteArray, entry);
        QFETCH(QString, url);
        QFETCH(std::optional<qint64>, size);
        QFETCH(QString, label);
        // Wraps the entry in a rain array to form a whole manifest.
        const QByteArray manifest = "{\"rain\":[" + entry + "]}";
        const auto sounds = parse(manifest.constData());
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(sounds[0].url(), url);
        QCOMPARE(sounds[0].size(), size);
        QCOMPARE(sounds[0].label(), label);
    }

    // Members that are not arrays are skipped. So are array elements that are not objects,
    // including null and nested arrays; the object among them is still read.
    void skipsWhatIsNotAnEntry() {
        QVERIFY(parse("{}").isEmpty());
        QVERIFY(parse(R"({"rain":{"id":"x"},"wind":"none"})").isEmpty());
        const auto sounds = parse(R"({"rain":[1,"two",null,{"id":"thunder"},[]]})");
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(sounds[0].id(), u"thunder"_qs);
    }

    void categoryDecidesTheDefaultPlace() {
        // The same id gets a different default place in different categories.
        QCOMPARE(parse(R"({"rain":[{"id":"campfire"}]})")[0].position(), QPointF(-0.4, 0.6));
        QCOMPARE(parse(R"({"nature":[{"id":"campfire"}]})")[0].position(), QPointF(0.35, -0.4));
        QCOMPARE(
            SoundManifestService::defaultPositionForSound(u"inside-a-train"_qs, SoundCategory::transport),
            QPointF(0.6, -0.3));
    }

    // The built-in catalogue has 89 sounds, grouped by category in alphabetical category order.
    // Each url follows kCdnBaseUrl/sounds/<category>/<id>/playlist.m3u8, and exactly three sounds
    // are active, with fixed volumes.
    void builtInCatalogue() {
        const QList<SoundBiomeItem> sounds = SoundManifestService::defaultBiomes();
        QCOMPARE(sounds.size(), 89);
        QCOMPARE(sounds.first().id(), u"beehive"_qs);
        QCOMPARE(sounds.first().size(), std::optional<qint64>(978816));
        QCOMPARE(sounds.last().id(), u"traffic"_qs);

        QStringList categoryOrder;
        QStringList active;
        QList<double> activeVolumes;
        int windInTrees = -1;
        int wind = -1;
        for (int i = 0; i < sounds.size(); ++i) {
            const SoundBiomeItem& sound = sounds[i];
            const QString category = soundCategory::id(sound.category());
            // Appends a category only when it changes, so a category split into two runs would
            // appear twice and fail the compare below.
            if (categoryOrder.isEmpty() || categoryOrder.last() != category)
                categoryOrder << category;
            if (sound.isActive()) {
                active << sound.id();
                activeVolumes << sound.volume();
            }
            // Every built-in sound has its own description rather than the generic default.
            QVERIFY(!sound.description().endsWith(u" ambient soundscape"_qs));
            QCOMPARE(sound.url(), QString::fromLatin1(tavrin::config::kCdnBaseUrl) + u"/sounds/"_qs +
                                      category + u'/' + sound.id() + u"/playlist.m3u8"_qs);
            // Keeps the last index found, or -1, so the check below pins wind-in-trees directly
            // before wind.
            windInTrees = sound.id() == u"wind-in-trees" ? i : windInTrees;
            wind = sound.id() == u"wind" ? i : wind;
        }
        QCOMPARE(categoryOrder,
                 (QStringList{u"animals"_qs, u"binaural"_qs, u"nature"_qs, u"noise"_qs, u"places"_qs,
                              u"rain"_qs, u"things"_qs, u"transport"_qs, u"urban"_qs}));
        QCOMPARE(active, (QStringList{u"birds"_qs, u"campfire"_qs, u"rain-on-window"_qs}));
        QCOMPARE(activeVolumes, (QList<double>{0.4, 0.65, 0.7}));
        QVERIFY(windInTrees >= 0 && windInTrees + 1 == wind);
    }

    // builtInManifest is the JSON behind the built-in catalogue. Its labels capitalise every word,
    // short ones included.
    void builtInLabelsAndDescriptions() {
        const Json manifest = SoundManifestService::builtInManifest();
        QCOMPARE(QString::fromStdString(manifest["rain"][2]["label"].get<std::string>()),
                 u"Rain On Car Roof"_qs);
        QCOMPARE(QString::fromStdString(manifest["transport"][1]["label"].get<std::string>()),
                 u"Inside A Train"_qs);
        QCOMPARE(SoundManifestService::getDescriptionForSound(u"airplane"_qs, u"Airplane"_qs),
                 u"Cabin jet engine white noise cruising at 35,000 feet"_qs);
        QCOMPARE(SoundManifestService::getIconForSound(u"owl"_qs, SoundCategory::rain), 60647);
    }
};

QTEST_GUILESS_MAIN(SoundModelTest)
#include "test_sound_model.moc"
