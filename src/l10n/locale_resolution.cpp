/*
 * Maps a device locale name onto a language the interface supports: the language part is cut out
 * and lowered, a deprecated code is replaced by its preferred one, and the result is matched
 * against the supported list, falling back to that list's first entry.
 */
#include "l10n/locale_resolution.h"

#include <QHash>

namespace tavrin::l10n {
namespace {

// Language subtags that the IANA registry marks deprecated, with their preferred values.
const QHash<QString, QString>& deprecatedLanguageCodes() {
    // Built once on first use and shared by every later call.
    static const QHash<QString, QString> codes = {
        {u"in"_qs, u"id"_qs},   {u"iw"_qs, u"he"_qs},   {u"ji"_qs, u"yi"_qs},   {u"jw"_qs, u"jv"_qs},
        {u"mo"_qs, u"ro"_qs},   {u"aam"_qs, u"aas"_qs}, {u"adp"_qs, u"dz"_qs},  {u"aue"_qs, u"ktz"_qs},
        {u"ayx"_qs, u"nun"_qs}, {u"bgm"_qs, u"bcg"_qs}, {u"bjd"_qs, u"drl"_qs}, {u"ccq"_qs, u"rki"_qs},
        {u"cjr"_qs, u"mom"_qs}, {u"cka"_qs, u"cmr"_qs}, {u"cmk"_qs, u"xch"_qs}, {u"coy"_qs, u"pij"_qs},
        {u"cqu"_qs, u"quh"_qs}, {u"drh"_qs, u"khk"_qs}, {u"drw"_qs, u"prs"_qs}, {u"gav"_qs, u"dev"_qs},
        {u"gfx"_qs, u"vaj"_qs}, {u"ggn"_qs, u"gvr"_qs}, {u"gti"_qs, u"nyc"_qs}, {u"guv"_qs, u"duz"_qs},
        {u"hrr"_qs, u"jal"_qs}, {u"ibi"_qs, u"opa"_qs}, {u"ilw"_qs, u"gal"_qs}, {u"jeg"_qs, u"oyb"_qs},
        {u"kgc"_qs, u"tdf"_qs}, {u"kgh"_qs, u"kml"_qs}, {u"koj"_qs, u"kwv"_qs}, {u"krm"_qs, u"bmf"_qs},
        {u"ktr"_qs, u"dtp"_qs}, {u"kvs"_qs, u"gdj"_qs}, {u"kwq"_qs, u"yam"_qs}, {u"kxe"_qs, u"tvd"_qs},
        {u"kzj"_qs, u"dtp"_qs}, {u"kzt"_qs, u"dtp"_qs}, {u"lii"_qs, u"raq"_qs}, {u"lmm"_qs, u"rmx"_qs},
        {u"meg"_qs, u"cir"_qs}, {u"mst"_qs, u"mry"_qs}, {u"mwj"_qs, u"vaj"_qs}, {u"myt"_qs, u"mry"_qs},
        {u"nad"_qs, u"xny"_qs}, {u"ncp"_qs, u"kdz"_qs}, {u"nnx"_qs, u"ngv"_qs}, {u"nts"_qs, u"pij"_qs},
        {u"oun"_qs, u"vaj"_qs}, {u"pcr"_qs, u"adx"_qs}, {u"pmc"_qs, u"huw"_qs}, {u"pmu"_qs, u"phr"_qs},
        {u"ppa"_qs, u"bfy"_qs}, {u"ppr"_qs, u"lcq"_qs}, {u"pry"_qs, u"prt"_qs}, {u"puz"_qs, u"pub"_qs},
        {u"sca"_qs, u"hle"_qs}, {u"skk"_qs, u"oyb"_qs}, {u"tdu"_qs, u"dtp"_qs}, {u"thc"_qs, u"tpo"_qs},
        {u"thx"_qs, u"oyb"_qs}, {u"tie"_qs, u"ras"_qs}, {u"tkk"_qs, u"twm"_qs}, {u"tlw"_qs, u"weo"_qs},
        {u"tmp"_qs, u"tyj"_qs}, {u"tne"_qs, u"kak"_qs}, {u"tnf"_qs, u"prs"_qs}, {u"tsf"_qs, u"taj"_qs},
        {u"uok"_qs, u"ema"_qs}, {u"xba"_qs, u"cax"_qs}, {u"xia"_qs, u"acn"_qs}, {u"xkh"_qs, u"waw"_qs},
        {u"xsj"_qs, u"suj"_qs}, {u"ybd"_qs, u"rki"_qs}, {u"yma"_qs, u"lrr"_qs}, {u"ymt"_qs, u"mtm"_qs},
        {u"yos"_qs, u"zom"_qs}, {u"yuu"_qs, u"yug"_qs},
    };
    return codes;
}

} // namespace

const QStringList& supportedLanguageCodes() {
    // Order matters: resolveLanguage falls back to the first entry.
    static const QStringList codes = {u"en"_qs, u"id"_qs};
    return codes;
}

QString canonicalLanguageCode(const QString& localeName) {
    // "in_ID", "in-ID", "in_ID.UTF-8@euro": the language is everything before the first separator.
    qsizetype end = 0;
    // The scan stops at the first non-letter, so "in_ID.UTF-8" gives "in", which the table turns
    // into "id". An empty name gives an empty code, and a code missing from the table comes back
    // unchanged apart from being lowered.
    while (end < localeName.size() && localeName.at(end).isLetter())
        ++end;
    const QString language = localeName.left(end).toLower();
    return deprecatedLanguageCodes().value(language, language);
}

bool isSupported(const QString& localeName) {
    // Compares the canonical code, so a deprecated code for a supported language also counts as
    // supported.
    return supportedLanguageCodes().contains(canonicalLanguageCode(localeName));
}

QString resolveLanguage(const QString& deviceLocaleName) {
    const QString language = canonicalLanguageCode(deviceLocaleName);
    for (const QString& supported : supportedLanguageCodes()) {
        if (supported == language)
            return supported;
    }
    // No match ends here with "en"; the "C" locale becomes "c" and lands here too, as does an
    // empty name.
    return supportedLanguageCodes().constFirst();
}

} // namespace tavrin::l10n
