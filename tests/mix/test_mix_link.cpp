/*
 * Checks that MixLink turns a shared mix into a short text link beginning "tavrin:1/" and reads it
 * back, and that decode refuses or trims anything else. encode yields no link when a mix cannot be
 * shared. decode takes a predicate naming the sounds it knows and reports a refusal, a count of
 * skipped sounds and, when accepted, the mix. kCatalogue serves as that known set. linkOf builds
 * links by hand from raw payload bytes, so malformed and extreme contents reach the decoder
 * directly.
 */
#include "mix/link/mix_link.h"

#include <QTest>

using namespace tavrin;

namespace {

const QStringList kCatalogue = {u"rain"_qs, u"thunder"_qs, u"birds"_qs, u"fire"_qs};

bool known(const QString& id) {
    return kCatalogue.contains(id);
}

// Uses the URL-safe base64 alphabet without trailing '=' signs. The rows below rely on this, since
// the standard '+' and '/' signs are refused.
QString linkOf(const QByteArray& payload) {
    return u"tavrin:1/"_qs + QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding |
                                                                  QByteArray::OmitTrailingEquals));
}

LayerState layerOf(const QString& id, double volume = LayerState().volume) {
    LayerState layer;
    layer.id = id;
    layer.volume = volume;
    return layer;
}

// Gives each layer field a non-default value somewhere (a muted layer, a solo one, zero volume, a
// corner position, both presence settings) plus a name with non-Latin letters, so the round trip
// checks all of them.
SharedMix sampleMix() {
    SharedMix shared;
    shared.name = u"Stürmische Nacht, 雨"_qs;
    shared.mix.masterVolume = 0.42;
    shared.mix.layers = {
        {.id = u"rain"_qs,
         .volume = 0.8,
         .isMuted = false,
         .isSolo = false,
         .position = QPointF(-0.25, 0.5),
         .presence = {}},
        {.id = u"thunder"_qs,
         .volume = 0.35,
         .isMuted = true,
         .position = QPointF(1.0, -1.0),
         .presence = {.sometimes = true, .frequency = 0.2}},
        {.id = u"birds"_qs,
         .volume = 0.0,
         .isMuted = false,
         .isSolo = true,
         .position = {},
         .presence = {.sometimes = false, .frequency = 0.9}},
    };
    return shared;
}

} // namespace

class TestMixLink : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTripKeepsEverySetting() {
        const SharedMix shared = sampleMix();
        const std::optional<QString> link = MixLink::encode(shared);
        QVERIFY(link);
        QVERIFY(link->startsWith(u"tavrin:1/"));
        // Three layers and a long Unicode name must still fit under 200 characters.
        QVERIFY(link->size() < 200);
        const MixLink::Decoded decoded = MixLink::decode(*link, known);
        QCOMPARE(decoded.refusal, MixLink::Refusal::none);
        QCOMPARE(decoded.skippedSounds, 0);
        QVERIFY(decoded.mix);
        // Equality covers every field, including the 0.42 master volume and the name.
        QCOMPARE(*decoded.mix, shared);
    }

    void desktopFormsAreRead_data() {
        QTest::addColumn<QString>("link");
        const QString link = *MixLink::encode(sampleMix());
        QTest::newRow("as copied") << link;
        QTest::newRow("with spaces around") << u"  "_qs + link + u"\n"_qs;
        QTest::newRow("scheme in capitals") << u"TAVRIN"_qs + link.mid(6);
        QTest::newRow("with slashes") << u"tavrin://"_qs + link.mid(7);
    }
    void desktopFormsAreRead() {
        QFETCH(QString, link);
        const MixLink::Decoded decoded = MixLink::decode(link, known);
        QVERIFY(decoded.mix);
        QCOMPARE(*decoded.mix, sampleMix());
    }

    void emptyOrOverlongMixesMakeNoLink() {
        SharedMix shared = sampleMix();
        shared.mix.layers.clear();
        // An empty mix makes no link, and neither do 200 layers with long ids.
        QVERIFY(!MixLink::encode(shared));
        for (int i = 0; i < 200; ++i)
            shared.mix.layers.append(layerOf(u"sound_with_a_long_name_%1"_qs.arg(i)));
        QVERIFY(!MixLink::encode(shared));
    }

    void hostileLinksAreRefused_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<MixLink::Refusal>("refusal");
        QTest::addColumn<int>("skipped");
        using R = MixLink::Refusal;
        // Refusals are told apart: no scheme, or a scheme that merely starts with tavrin, is not a
        // link. Version 2 is newer, while version 0, a missing version or one too large to parse
        // counts as damaged.
        QTest::newRow("empty") << QString() << R::notALink << 0;
        QTest::newRow("web address") << u"https://example.org/1/cmFpbg"_qs << R::notALink << 0;
        QTest::newRow("scheme as a prefix") << u"tavrinx:1/MA"_qs << R::notALink << 0;
        QTest::newRow("too long") << u"tavrin:1/"_qs + QString(3000, u'A') << R::tooLong << 0;
        QTest::newRow("newer version") << u"tavrin:2/MAp4CnJhaW4sNTAw"_qs << R::newerVersion << 0;
        QTest::newRow("version zero") << u"tavrin:0/MAp4CnJhaW4sNTAw"_qs << R::damaged << 0;
        QTest::newRow("no version") << u"tavrin:MAp4CnJhaW4sNTAw"_qs << R::damaged << 0;
        QTest::newRow("huge version") << u"tavrin:99999999999999999999/MA"_qs << R::damaged << 0;
        QTest::newRow("not base64") << u"tavrin:1/***"_qs << R::damaged << 0;
        QTest::newRow("standard base64 signs") << u"tavrin:1/ab+/"_qs << R::damaged << 0;
        QTest::newRow("not utf-8") << linkOf("500\n\xff\xfe\nrain,500") << R::damaged << 0;
        QTest::newRow("one line") << linkOf("500") << R::damaged << 0;
        // skipped counts dropped layer lines: a line with no comma and one with an empty id both
        // count, as do 300 bare lines, yet these rows still end in noSounds.
        QTest::newRow("no layers") << linkOf("500\nname") << R::noSounds << 0;
        QTest::newRow("only unknown sounds") << linkOf("500\nn\nwind,500\nsea,500") << R::noSounds << 2;
        QTest::newRow("layers without volume") << linkOf("500\nn\nrain\n,500") << R::noSounds << 2;
        QByteArray thousands = "500\nn";
        for (int i = 0; i < 5000; ++i)
            thousands += "\nr,1";
        // 5000 short layers give a payload that is refused as too long before any layer is
        // counted, so skipped stays 0.
        QTest::newRow("thousands of layers") << linkOf(thousands) << R::tooLong << 0;
        QByteArray many = "500\nn";
        for (int i = 0; i < 300; ++i)
            many += "\nx";
        QTest::newRow("hundreds of bare lines") << linkOf(many) << R::noSounds << 300;
    }
    void hostileLinksAreRefused() {
        QFETCH(QString, link);
        QFETCH(MixLink::Refusal, refusal);
        QFETCH(int, skipped);
        const MixLink::Decoded decoded = MixLink::decode(link, known);
        QCOMPARE(decoded.refusal, refusal);
        // No refused row yields a mix, not even part of one.
        QVERIFY(!decoded.mix);
        QCOMPARE(decoded.skippedSounds, skipped);
    }

    // What a link holds is held to what a mix can be; what it lacks is skipped and counted.
    void valuesAreHeldAndStrangersSkipped() {
        // The first line, nan, falls back to the default master volume. The name's tab and control
        // byte come out as spaces, and the name is cut to kMaxNameLength.
        const QByteArray payload = "nan\nA\tname\x01 that goes on " + QByteArray(200, 'x') +
                                   "\nrain,1e308,-99999999999999999999999,inf,mspq,-5"
                                   "\nwind,500\nrain,100\nthunder,nan,nan,nan,,nan\nfire,-3\nbirds,500,,,,";
        const MixLink::Decoded decoded = MixLink::decode(linkOf(payload), known);
        QCOMPARE(decoded.refusal, MixLink::Refusal::none);
        QCOMPARE(decoded.skippedSounds, 1); // wind; the second rain is the same sound
        QVERIFY(decoded.mix);
        const MixState& mix = decoded.mix->mix;
        QCOMPARE(mix.masterVolume, MixState().masterVolume);
        QCOMPARE(decoded.mix->name.size(), MixLink::kMaxNameLength);
        QVERIFY(decoded.mix->name.startsWith(u"A name  that goes on xx"));
        QCOMPARE(mix.layers.size(), 4);
        // The first rain line's extreme numbers are expected back clamped: volume 1.0, position
        // (-1, 1) and frequency 0.0.
        const LayerState rain{.id = u"rain"_qs,
                              .volume = 1.0,
                              .isMuted = true,
                              .isSolo = true,
                              .position = QPointF(-1.0, 1.0),
                              .presence = {.sometimes = true, .frequency = 0.0}};
        QCOMPARE(mix.layers[0], rain);
        // All-nan fields leave thunder at its defaults, fire,-3 clamps to volume 0.0, and
        // birds,500 with empty trailing fields reads as volume 0.5.
        QCOMPARE(mix.layers[1], layerOf(u"thunder"_qs));
        QCOMPARE(mix.layers[2], layerOf(u"fire"_qs, 0.0));
        QCOMPARE(mix.layers[3], layerOf(u"birds"_qs, 0.5));
    }
};

QTEST_GUILESS_MAIN(TestMixLink)
#include "test_mix_link.moc"
