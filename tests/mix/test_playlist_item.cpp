/*
 * Checks the saved-mix record and its helpers: preset categories with their names, titles and
 * icons, the fixed list of curated presets, the icon fallback, JSON writing and lenient reading,
 * and the ISO date-time parser and formatter. Most checks are data-driven: each `_data` slot fills
 * a table, and Qt Test feeds its rows one at a time to the slot of the same name. savedMix() is
 * the fully filled record that the JSON tests start from and then edit. localTime() builds the
 * instants they compare, so the expected strings hold in whatever zone the machine runs.
 */
#include "l10n/app_localizations.h"
#include "mix/catalog/preset_category.h"
#include "mix/saved/iso_date_time.h"
#include "mix/saved/playlist_item.h"

#include <QDateTime>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace tavrin;
using Json = nlohmann::ordered_json;

// Registers the optional record so it can sit in a Qt Test data column; an empty optional in
// fromJson_data marks a row whose input must be rejected.
Q_DECLARE_METATYPE(std::optional<tavrin::PlaylistItem>)

namespace tavrin {
// Failure messages show the item as it would be saved.
char* toString(const PlaylistItem& item) {
    // Qt Test frees the returned string with delete[] after printing it, so it must come from
    // qstrdup; dump() gives the compact, key-ordered form that toJson builds.
    return qstrdup(item.toJson().dump().c_str());
}
} // namespace tavrin

namespace {

// The instant at which the local wall clock shows these fields, plus microseconds.
Timestamp localTime(int year, int month, int day, int hour, int minute, int second, int ms, int micros = 0) {
    // Qt::LocalTime makes the fields wall-clock time in the machine's zone, which is what
    // formatLocal writes back, so the expected strings do not depend on where the tests run.
    const QDateTime local(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::LocalTime);
    // QDateTime carries only milliseconds, so the microseconds are added to the Timestamp
    // afterwards; e.g. ms 123 and micros 456 give an instant whose fraction formats as .123456.
    return Timestamp{std::chrono::milliseconds{local.toMSecsSinceEpoch()}} +
           std::chrono::microseconds{micros};
}

// A custom mix with every field set, including a createdAt with a non-zero microsecond part, so
// the JSON tests see the fullest output the record can produce.
PlaylistItem savedMix() {
    PlaylistItem item;
    item.id = u"custom-1714550430123"_qs;
    item.name = u"Rainy Midnight Study"_qs;
    item.subtitle = u"Rain + Café"_qs;
    item.category = PresetCategory::myMixes;
    item.icon = 60822;
    item.biomeIds = {u"light-rain"_qs, u"cafe"_qs};
    item.volumes = {{u"light-rain"_qs, 0.65}, {u"cafe"_qs, 1.0}};
    item.positions = {{u"light-rain"_qs, QPointF(-0.5, 0.25)}, {u"cafe"_qs, QPointF(0.0, -1.0)}};
    item.isCustom = true;
    item.createdAt = localTime(2024, 5, 1, 10, 20, 30, 123, 456);
    return item;
}

} // namespace

class PlaylistItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void categoriesCarryNamesTitlesAndIcons() {
        QStringList names, titles;
        QList<int> icons;
        for (PresetCategory category : kPresetCategories) {
            names << presetCategory::name(category);
            titles << presetCategory::englishTitle(category);
            icons << presetCategory::icon(category);
            // Each name must lead back through fromName to its own category, in kPresetCategories
            // order.
            QCOMPARE(presetCategory::fromName(presetCategory::name(category)), category);
        }
        QCOMPARE(names, QStringList({u"all"_qs, u"sleep"_qs, u"focus"_qs, u"study"_qs, u"relax"_qs,
                                     u"reflection"_qs, u"myMixes"_qs}));
        QCOMPARE(titles, QStringList({u"All Presets"_qs, u"Sleep"_qs, u"Focus"_qs, u"Studying"_qs,
                                      u"Relax"_qs, u"Reflection"_qs, u"My Mixes"_qs}));
        QCOMPARE(icons, QList<int>({60342, 60152, 62746, 59961, 60751, 63191, 59962}));
        // Without a translator the title is the English one.
        QCOMPARE(presetCategory::title(PresetCategory::study), u"Studying"_qs);
        // fromName matches case exactly, so a capitalised or lower-cased variant gives no category
        // at all.
        QCOMPARE(presetCategory::fromName(u"SLEEP"), std::nullopt);
        QCOMPARE(presetCategory::fromName(u"mymixes"), std::nullopt);
    }

    void categoryTitlesFollowTheLanguage() {
        l10n::AppLocalizations localizations;
        // Loading "id" switches title() to that language's strings, while englishTitle() below
        // stays English.
        localizations.load(u"id"_qs);
        QStringList titles;
        for (PresetCategory category : kPresetCategories)
            titles << presetCategory::title(category);
        QCOMPARE(titles, QStringList({u"Semua Preset"_qs, u"Tidur"_qs, u"Fokus"_qs, u"Belajar"_qs,
                                      u"Relaksasi"_qs, u"Refleksi"_qs, u"Campuran Saya"_qs}));
        QCOMPARE(presetCategory::englishTitle(PresetCategory::study), u"Studying"_qs);
        // Loading "en" afterwards brings title() back, showing that title() follows whichever
        // language was loaded last.
        localizations.load(u"en"_qs);
        QCOMPARE(presetCategory::title(PresetCategory::study), u"Studying"_qs);
    }

    void curatedPresetsInTheirFixedOrder() {
        // Every curated preset must be built-in: not custom, without positions or creation time,
        // with one volume per sound, and with an icon that iconFromCodePoint leaves as it is.
        const QList<PlaylistItem> presets = PlaylistItem::defaultCuratedPresets();
        QStringList ids;
        for (const PlaylistItem& preset : presets) {
            ids << preset.id;
            QVERIFY(!preset.isCustom);
            QVERIFY(preset.positions.isEmpty());
            QVERIFY(!preset.createdAt);
            QCOMPARE(preset.biomeIds.size(), preset.volumes.size());
            QCOMPARE(PlaylistItem::iconFromCodePoint(preset.icon), preset.icon);
        }
        QCOMPARE(ids, QStringList({u"deep-slumber"_qs, u"night-cabin-rain"_qs, u"ocean-lullaby"_qs,
                                   u"sleep-train-journey"_qs, u"alpha-deep-flow"_qs, u"coding-monk"_qs,
                                   u"gamma-high-intensity"_qs, u"quiet-library-study"_qs,
                                   u"rainy-coffee-corner"_qs, u"autumn-campus"_qs, u"coastal-breeze"_qs,
                                   u"forest-creek-retreat"_qs, u"mountain-shelter"_qs, u"purring-hearth"_qs,
                                   u"zen-temple-sanctuary"_qs, u"theta-meditation"_qs,
                                   u"underwater-tranquility"_qs}));

        // Index 3 is "sleep-train-journey" in the id list above; its fields pin one preset's full
        // content, with volumes keyed by the same sounds as biomeIds.
        const PlaylistItem& train = presets.at(3);
        QCOMPARE(train.name, u"Sleep Train Drift"_qs);
        QCOMPARE(train.subtitle, u"Inside a Train + Soft Rain + White Noise"_qs);
        QCOMPARE(train.category, PresetCategory::sleep);
        QCOMPARE(train.icon, 60822);
        QCOMPARE(train.biomeIds, QStringList({u"inside-a-train"_qs, u"heavy-rain"_qs, u"white-noise"_qs}));
        QCOMPARE(train.volumes,
                 PlaylistItem::Volumes(
                     {{u"inside-a-train"_qs, 0.55}, {u"heavy-rain"_qs, 0.45}, {u"white-noise"_qs, 0.3}}));
        QCOMPARE(presets.last().category, PresetCategory::reflection);
    }

    // Known icons map to themselves; anything else falls back to 59962, including 60342 (the icon
    // of the first category), negatives and values beyond int.
    void iconFromCodePoint_data() {
        QTest::addColumn<qint64>("codePoint");
        QTest::addColumn<int>("icon");
        QTest::newRow("first known") << qint64(59962) << 59962;
        QTest::newRow("last known") << qint64(60751) << 60751;
        QTest::newRow("known, not offered in the dialog") << qint64(60822) << 60822;
        QTest::newRow("a category icon that is not a playlist icon") << qint64(60342) << 59962;
        QTest::newRow("negative") << qint64(-1) << 59962;
        QTest::newRow("beyond int") << (qint64(1) << 40 | 59962) << 59962;
    }

    void iconFromCodePoint() {
        QFETCH(qint64, codePoint);
        QFETCH(int, icon);
        QCOMPARE(PlaylistItem::iconFromCodePoint(codePoint), icon);
    }

    void toJsonWritesKeysInOrderWithoutBlanks_data() {
        QTest::addColumn<int>("micros");
        QTest::addColumn<QString>("createdAt");
        // createdAt is written as local time without a zone: six fraction digits when microseconds
        // are present, three for a whole millisecond, and JSON null when there is none, which the
        // table marks with micros -1.
        QTest::newRow("microseconds") << 456 << u"\"2024-05-01T10:20:30.123456\""_qs;
        QTest::newRow("whole milliseconds") << 0 << u"\"2024-05-01T10:20:30.123\""_qs;
        QTest::newRow("absent") << -1 << u"null"_qs;
    }

    void toJsonWritesKeysInOrderWithoutBlanks() {
        QFETCH(int, micros);
        QFETCH(QString, createdAt);
        PlaylistItem item = savedMix();
        item.createdAt =
            micros < 0 ? std::nullopt : std::optional(localTime(2024, 5, 1, 10, 20, 30, 123, micros));
        // Keys come in this fixed order with no spaces; iconFontFamily and iconFontPackage are
        // always written, though fromJson ignores them, and a volume of 1 is written as 1.0
        // because volumes are doubles.
        const QString expected =
            uR"({"id":"custom-1714550430123","name":"Rainy Midnight Study","subtitle":"Rain + Café",)"
            uR"("category":"myMixes","iconCodePoint":60822,"iconFontFamily":"tabler-icons","iconFontPackage":null,)"
            uR"("biomeIds":["light-rain","cafe"],"volumes":{"light-rain":0.65,"cafe":1.0},)"
            uR"("positions":{"light-rain":{"dx":-0.5,"dy":0.25},"cafe":{"dx":0.0,"dy":-1.0}},)"
            uR"("isCustom":true,"createdAt":)"_qs +
            createdAt + u"}";
        QCOMPARE(QString::fromStdString(item.toJson().dump()), expected);
    }

    void fromJson_data() {
        QTest::addColumn<QString>("json");
        // Each row pairs an input with the record fromJson must return.
        QTest::addColumn<std::optional<PlaylistItem>>("expected"); // nothing: the element is rejected

        // Each accepted row starts from what fromJson gives a bare {"id":"a"}: name "Custom Mix",
        // subtitle "Saved Mix", isCustom true; edit then changes only what the JSON sets.
        const auto accepted = [](const char* tag, const char* json,
                                 const std::function<void(PlaylistItem&)>& edit) {
            PlaylistItem item;
            item.id = u"a"_qs;
            item.name = u"Custom Mix"_qs;
            item.subtitle = u"Saved Mix"_qs;
            item.isCustom = true;
            edit(item);
            QTest::newRow(tag) << QString::fromUtf8(json) << std::optional(item);
        };
        const auto rejected = [](const char* tag, const char* json) {
            QTest::newRow(tag) << QString::fromUtf8(json) << std::optional<PlaylistItem>();
        };
        const auto keep = [](PlaylistItem&) {};

        accepted("only id", R"({"id":"a"})", keep);
        // null counts as a missing key for every field, so all defaults apply.
        accepted(
            "nulls are defaults",
            R"({"id":"a","name":null,"subtitle":null,"category":null,"iconCodePoint":null,"biomeIds":null,)"
            R"("volumes":null,"positions":null,"isCustom":null,"createdAt":null})",
            keep);
        accepted("category by exact name", R"({"id":"a","category":"sleep","isCustom":false})",
                 [](PlaylistItem& item) {
                     item.category = PresetCategory::sleep;
                     item.isCustom = false;
                 });
        // A category that is not an exact name, or not a string, is dropped, leaving the default
        // rather than rejecting the element.
        accepted("category in capitals", R"({"id":"a","category":"SLEEP"})", keep);
        accepted("category not a string", R"({"id":"a","category":3})", keep);
        accepted("known icon", R"({"id":"a","iconCodePoint":60822})",
                 [](PlaylistItem& item) { item.icon = 60822; });
        // 61000 is not a known icon, so it falls back to the icon a new record already has.
        accepted("unknown icon", R"({"id":"a","iconCodePoint":61000})", keep);
        accepted("font keys are ignored", R"({"id":"a","iconFontFamily":7,"iconFontPackage":[]})", keep);
        // Inside collections, bad entries are dropped one by one: the number 7 in biomeIds becomes
        // "7"; the string volume, the position without dy and the array position are left out; the
        // integer 1 becomes 1.0.
        accepted(
            "sounds, volumes and positions",
            R"({"id":"a","name":"N","subtitle":"S","biomeIds":["wind",7],)"
            R"("volumes":{"wind":0.5,"rain":"loud","fire":1},)"
            R"("positions":{"wind":{"dx":0.5,"dy":-0.25},"rain":{"dx":0.1},"fire":[1,2],"sea":{"dx":1,"dy":0}},)"
            R"("createdAt":"2024-05-01T10:20:30.123"})",
            [](PlaylistItem& item) {
                item.name = u"N"_qs;
                item.subtitle = u"S"_qs;
                item.biomeIds = {u"wind"_qs, u"7"_qs};
                item.volumes = {{u"wind"_qs, 0.5}, {u"fire"_qs, 1.0}};
                item.positions = {{u"wind"_qs, QPointF(0.5, -0.25)}, {u"sea"_qs, QPointF(1, 0)}};
                item.createdAt = localTime(2024, 5, 1, 10, 20, 30, 123);
            });
        accepted("volumes and positions not objects", R"({"id":"a","volumes":[0.5],"positions":"left"})",
                 keep);
        // "sometimes" follows the same per-entry rule as volumes: the non-number "often" is
        // dropped.
        accepted("sounds that come and go", R"({"id":"a","sometimes":{"birds":0.25,"owl":"often","fire":1}})",
                 [](PlaylistItem& item) {
                     item.sometimes = {{u"birds"_qs, 0.25}, {u"fire"_qs, 1.0}};
                 });
        accepted("sometimes not an object", R"({"id":"a","sometimes":["birds"]})", keep);
        // A createdAt string that does not parse leaves no time, whereas a createdAt that is not a
        // string rejects the element.
        accepted("unparseable createdAt", R"({"id":"a","createdAt":"last Tuesday"})", keep);

        // Rejected rows: a missing or non-string id, or a present field of the wrong kind. The
        // icon must be a JSON integer, so 60822.0 is refused, and a string dy fails the whole
        // element even though a missing dy only drops that entry.
        rejected("no id", R"({"name":"N"})");
        rejected("numeric id", R"({"id":1})");
        rejected("icon as a string", R"({"id":"a","iconCodePoint":"60822"})");
        rejected("icon as a real", R"({"id":"a","iconCodePoint":60822.0})");
        rejected("position with a string dy", R"({"id":"a","positions":{"wind":{"dx":0.5,"dy":"0.1"}}})");
        rejected("name not a string", R"({"id":"a","name":5})");
        rejected("biomeIds not an array", R"({"id":"a","biomeIds":"wind"})");
        rejected("isCustom not a boolean", R"({"id":"a","isCustom":"yes"})");
        rejected("createdAt not a string", R"({"id":"a","createdAt":1714550430})");
    }

    void fromJson() {
        QFETCH(QString, json);
        QFETCH(std::optional<PlaylistItem>, expected);
        // Parsing happens outside the throw check, so only a std::runtime_error from fromJson
        // itself satisfies a rejected row.
        const Json value = Json::parse(json.toStdString());
        if (!expected) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, PlaylistItem::fromJson(value));
            return;
        }
        QCOMPARE(PlaylistItem::fromJson(value), *expected);
    }

    // Every known icon and a non-empty sometimes must survive toJson, dump, parse and fromJson
    // unchanged, microseconds of createdAt included; each curated preset must too.
    void roundTripKeepsEveryField() {
        for (int icon : PlaylistItem::kKnownIcons) {
            PlaylistItem item = savedMix();
            item.icon = icon;
            item.sometimes = {{u"cafe"_qs, 0.75}};
            const PlaylistItem back = PlaylistItem::fromJson(Json::parse(item.toJson().dump()));
            QCOMPARE(back, item);
        }
        for (const PlaylistItem& preset : PlaylistItem::defaultCuratedPresets())
            QCOMPARE(PlaylistItem::fromJson(Json::parse(preset.toJson().dump())), preset);
    }

    void parsesDateTimesLeniently_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("local"); // formatLocal of the result; empty when unparseable

        // Formats a UTC instant in the machine's zone, so rows carrying a zone match anywhere;
        // e.g. 10:20:30+07:00 is the instant 03:20:30Z.
        const auto utc = [](const char* iso) {
            const QDateTime instant = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
            return isoDateTime::formatLocal(
                Timestamp{std::chrono::milliseconds{instant.toMSecsSinceEpoch()}});
        };
        // Accepted forms include the basic form without separators, a blank in place of T, a
        // missing time or missing seconds, and a comma as the decimal mark; fractions beyond six
        // digits are cut, not rounded, so 1234567 gives 123456.
        QTest::newRow("as written") << u"2024-05-01T10:20:30.123456"_qs << u"2024-05-01T10:20:30.123456"_qs;
        QTest::newRow("basic form") << u"20240501T102030"_qs << u"2024-05-01T10:20:30.000"_qs;
        QTest::newRow("blank, no seconds") << u"2024-05-01 10:20"_qs << u"2024-05-01T10:20:00.000"_qs;
        QTest::newRow("date only") << u"2024-05-01"_qs << u"2024-05-01T00:00:00.000"_qs;
        QTest::newRow("long fraction is cut")
            << u"2024-05-01T10:20:30,1234567"_qs << u"2024-05-01T10:20:30.123456"_qs;
        // Out-of-range days carry into the next month: February 2023 has 28 days, so day 30
        // becomes 2 March.
        QTest::newRow("day carries over") << u"2023-02-30T00:00:00"_qs << u"2023-03-02T00:00:00.000"_qs;
        QTest::newRow("utc") << u"2024-05-01T10:20:30Z"_qs << utc("2024-05-01T10:20:30Z");
        QTest::newRow("offset") << u"2024-05-01T10:20:30+07:00"_qs << utc("2024-05-01T03:20:30Z");
        // Words, trailing text after a valid date, and the empty string all give no value, which
        // the table writes as an empty expectation.
        QTest::newRow("words") << u"last Tuesday"_qs << QString();
        QTest::newRow("trailing text") << u"2024-05-01T10:20:30 local"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void parsesDateTimesLeniently() {
        QFETCH(QString, text);
        QFETCH(QString, local);
        const std::optional<Timestamp> parsed = isoDateTime::parse(text);
        // formatLocal writes at least three fraction digits, e.g. .000 for "20240501T102030".
        QCOMPARE(parsed ? isoDateTime::formatLocal(*parsed) : QString(), local);
    }

    // Years beyond four digits get a sign and six digits (12345 becomes +012345); shorter years
    // are zero-padded to four (987 becomes 0987).
    void formatsYearsOutsideFourDigitsWithSign() {
        QCOMPARE(isoDateTime::formatLocal(localTime(12345, 1, 2, 3, 4, 5, 6)),
                 u"+012345-01-02T03:04:05.006"_qs);
        QCOMPARE(isoDateTime::formatLocal(localTime(987, 1, 2, 3, 4, 5, 6)), u"0987-01-02T03:04:05.006"_qs);
    }
};

// Runs the slots without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(PlaylistItemTest)
#include "test_playlist_item.moc"
