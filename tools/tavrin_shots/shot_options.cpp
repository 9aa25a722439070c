/*
 * Turns the tool's command line into ShotOptions. parseShotOptions declares every option and lets
 * QCommandLineParser split the arguments. It then copies and checks the values one at a time, and
 * on the first problem returns its text with no options. Names are checked against fixed lists
 * (sheets, languages, modals, timers, tabs, mixes) and against the app's stage modes, sound
 * categories, preset categories and breathing enums. The same lists fill the help text and error
 * messages. sceneUrl and breathingShotMs derive what the runner needs from a finished ShotOptions.
 */
#include "shot_options.h"

#include "features/home/ui/stage_mode.h"
#include "mix/catalog/preset_category.h"
#include "mix/catalog/sound_category.h"

#include <QCommandLineParser>
#include <QMetaEnum>
#include <QRegularExpression>

namespace tavrin::shots {
namespace {

const QStringList kSheets{u"controls"_qs};
const QStringList kLanguages{u"en"_qs, u"id"_qs};

// Stage mode names joined with commas, for the help text and the --workspace error.
QString workspaceNames() {
    QStringList names;
    for (StageMode mode : kStageModes)
        names.append(stageMode::name(mode));
    return names.join(u", ");
}

QStringList categoryIds() {
    // Sound category ids, used both to check --category and to list its choices.
    QStringList ids;
    for (SoundCategory category : kSoundCategories)
        ids.append(soundCategory::id(category));
    return ids;
}

// The names of an enumeration's values as the command line spells them: "relax478", "holdIn".
template <typename Enum>
QStringList enumNames() {
    // The list keeps the keys' order. parseShotOptions turns an index in it straight into the enum
    // value, which matches only while the values run 0, 1, 2… in that order.
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    QStringList names;
    for (int i = 0; i < meta.keyCount(); ++i) {
        QString name = QString::fromLatin1(meta.key(i));
        name[0] = name[0].toLower();
        names.append(name);
    }
    return names;
}

// Matches the 1000 spelled out in the --saved-mixes help and error text.
constexpr int kMaxSavedMixes = 1000;

QString presetCategoryNames() {
    // Preset category names for help and errors; --preset-category itself is checked with
    // presetCategory::fromName.
    QStringList names;
    for (PresetCategory category : kPresetCategories)
        names.append(presetCategory::name(category));
    return names.join(u", ");
}

std::optional<QSize> parseSize(const QString& text) {
    // Two to five digits on each side of a lowercase x: "1280x800" gives 1280 by 800, while "9x9"
    // and "1280X800" fail.
    static const QRegularExpression pattern(u"^(\\d{2,5})x(\\d{2,5})$"_qs);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// "birds=0.5,-0.25": a sound id and its place on the stage.
std::optional<ShotPlacement> parsePlacement(const QString& text) {
    // Ids take lowercase letters, digits and hyphens. A coordinate needs digits on both sides of
    // any point, so ".5" and "1e3" fail.
    static const QRegularExpression pattern(u"^([a-z0-9-]+)=(-?\\d+(?:\\.\\d+)?),(-?\\d+(?:\\.\\d+)?)$"_qs);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return ShotPlacement{match.captured(1),
                         QPointF(match.captured(2).toDouble(), match.captured(3).toDouble())};
}

} // namespace

ParseResult parseShotOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption size(u"size"_qs, u"Window size, WxH"_qs, u"WxH"_qs, u"1280x800"_qs);
    const QCommandLineOption out(u"out"_qs, u"PNG file to write"_qs, u"file"_qs);
    const QCommandLineOption language(u"language"_qs, u"en or id"_qs, u"code"_qs, u"en"_qs);
    const QCommandLineOption sheet(u"sheet"_qs, u"A sheet of shared controls: controls"_qs, u"name"_qs);
    const QCommandLineOption workspace(u"workspace"_qs, u"The home view's workspace: "_qs + workspaceNames(),
                                       u"name"_qs, u"soundscapes"_qs);
    const QCommandLineOption modal(u"modal"_qs, u"A modal over the home view: "_qs + shotModals().join(u", "),
                                   u"name"_qs);
    const QCommandLineOption tab(u"tab"_qs, u"The timer modal's tab: "_qs + shotTimerTabs().join(u", "),
                                 u"name"_qs);
    const QCommandLineOption scroll(u"scroll"_qs, u"Scroll the workspace by this many pixels"_qs,
                                    u"pixels"_qs, u"0"_qs);
    const QCommandLineOption pattern(u"pattern"_qs,
                                     u"The breathing exercise's pattern: "_qs +
                                         enumNames<BreathingPattern::Value>().join(u", "),
                                     u"name"_qs);
    const QCommandLineOption phase(u"phase"_qs,
                                   u"Show the breathing exercise in the middle of this phase: "_qs +
                                       enumNames<BreathingPhase::Value>().join(u", "),
                                   u"name"_qs);
    const QCommandLineOption timer(u"timer"_qs, u"A running timer: "_qs + shotTimers().join(u", "),
                                   u"name"_qs);
    const QCommandLineOption play(u"play"_qs, u"Play the mix"_qs);
    const QCommandLineOption solo(u"solo"_qs, u"Solo this sound of the mix"_qs, u"id"_qs);
    const QCommandLineOption mute(u"mute"_qs, u"Mute this sound of the mix"_qs, u"id"_qs);
    const QCommandLineOption sometimes(u"sometimes"_qs, u"Let this sound of the mix come and go"_qs,
                                       u"id"_qs);
    const QCommandLineOption category(u"category"_qs,
                                      u"Select a sound category: "_qs + categoryIds().join(u", "), u"id"_qs);
    const QCommandLineOption search(u"search"_qs, u"Text typed into the presets and mixes search"_qs,
                                    u"text"_qs);
    const QCommandLineOption presetCategoryOption(
        u"preset-category"_qs, u"The presets and mixes category: "_qs + presetCategoryNames(), u"name"_qs);
    const QCommandLineOption savedMixes(u"saved-mixes"_qs, u"Sample saved mixes, up to 1000"_qs, u"count"_qs,
                                        u"0"_qs);
    const QCommandLineOption ownSounds(u"own-sounds"_qs, u"Sample own sounds, up to 3"_qs, u"count"_qs,
                                       u"0"_qs);
    const QCommandLineOption mix(u"mix"_qs, u"A prepared mix: "_qs + shotMixes().join(u", "), u"name"_qs);
    const QCommandLineOption place(u"place"_qs, u"Put a sound of the mix on the stage (repeatable)"_qs,
                                   u"id=x,y"_qs);
    const QCommandLineOption select(u"select"_qs, u"Select this sound on the stage"_qs, u"id"_qs);
    const QCommandLineOption openLink(u"open-link"_qs, u"Open this mix link, as the desktop would"_qs,
                                      u"link"_qs);
    // Options are listed in --help in the order they are added here.
    parser.addOptions({size,       out,       language, sheet, workspace, modal,
                       tab,        scroll,    timer,    play,  solo,      mute,
                       sometimes,  category,  pattern,  phase, search,    presetCategoryOption,
                       savedMixes, ownSounds, mix,      place, select,    openLink});
    parser.addHelpOption();
    // Fails with the parser's own message on an unknown option or an option missing its value.
    if (!parser.parse(arguments))
        return {std::nullopt, parser.errorText()};

    ShotOptions options;
    // --size always has a value (its default is 1280x800), so only a malformed value fails here.
    const std::optional<QSize> parsedSize = parseSize(parser.value(size));
    if (!parsedSize)
        return {std::nullopt, u"--size must look like 1280x800"_qs};
    options.size = *parsedSize;
    // --open-link is copied unchecked. An empty --out stops the run, and no other option is
    // required.
    options.out = parser.value(out);
    options.openLink = parser.value(openLink);
    if (options.out.isEmpty())
        return {std::nullopt, u"--out FILE.png is required"_qs};
    options.language = parser.value(language);
    if (!kLanguages.contains(options.language))
        return {std::nullopt, u"--language must be en or id"_qs};
    options.sheet = parser.value(sheet);
    if (!options.sheet.isEmpty() && !kSheets.contains(options.sheet))
        return {std::nullopt, u"--sheet must be one of: "_qs + kSheets.join(u", ")};
    // The default "soundscapes" must also be a stage mode name; the mode is passed on as its int
    // value.
    const std::optional<StageMode> mode = stageMode::fromName(parser.value(workspace));
    if (!mode)
        return {std::nullopt, u"--workspace must be one of: "_qs + workspaceNames()};
    options.workspace = static_cast<int>(*mode);
    options.modal = parser.value(modal);
    if (!options.modal.isEmpty() && !shotModals().contains(options.modal))
        return {std::nullopt, u"--modal must be one of: "_qs + shotModals().join(u", ")};
    options.tab = parser.value(tab);
    // --tab is accepted only with --modal timer, and this check comes before the tab's name is
    // checked.
    if (!options.tab.isEmpty() && options.modal != u"timer")
        return {std::nullopt, u"--tab goes with --modal timer"_qs};
    if (!options.tab.isEmpty() && !shotTimerTabs().contains(options.tab))
        return {std::nullopt, u"--tab must be one of: "_qs + shotTimerTabs().join(u", ")};
    options.timer = parser.value(timer);
    if (!options.timer.isEmpty() && !shotTimers().contains(options.timer))
        return {std::nullopt, u"--timer must be one of: "_qs + shotTimers().join(u", ")};
    options.play = parser.isSet(play);
    // solo, mute, sometimes, search and select are passed on without checks.
    options.solo = parser.value(solo);
    options.mute = parser.value(mute);
    options.sometimes = parser.value(sometimes);
    options.category = parser.value(category);
    if (!options.category.isEmpty() && !categoryIds().contains(options.category))
        return {std::nullopt, u"--category must be one of: "_qs + categoryIds().join(u", ")};
    bool isNumber = false;
    // The default "0" passes; "-5" and "abc" fail.
    options.scroll = parser.value(scroll).toDouble(&isNumber);
    if (!isNumber || options.scroll < 0)
        return {std::nullopt, u"--scroll must be a number of pixels, 0 or more"_qs};
    // Setting either option turns the breathing shot on. The option left out falls back to the
    // enum's first value, because indexOf of an empty value gives -1 and max lifts it to 0.
    if (parser.isSet(pattern) || parser.isSet(phase)) {
        const int patternIndex = enumNames<BreathingPattern::Value>().indexOf(parser.value(pattern));
        if (parser.isSet(pattern) && patternIndex < 0) {
            return {std::nullopt,
                    u"--pattern must be one of: "_qs + enumNames<BreathingPattern::Value>().join(u", ")};
        }
        options.breathingPattern = BreathingPattern::Value(std::max(patternIndex, 0));
        const int phaseIndex = enumNames<BreathingPhase::Value>().indexOf(parser.value(phase));
        if (parser.isSet(phase) && phaseIndex < 0)
            return {std::nullopt,
                    u"--phase must be one of: "_qs + enumNames<BreathingPhase::Value>().join(u", ")};
        options.breathingPhase = BreathingPhase::Value(std::max(phaseIndex, 0));
        // A phase of length zero does not exist in that pattern, so its middle cannot be shown.
        if (breathing::phaseLength(*options.breathingPattern, options.breathingPhase) == 0) {
            return {std::nullopt,
                    u"--phase: "_qs + enumNames<BreathingPattern::Value>().at(*options.breathingPattern) +
                        u" has no "_qs + enumNames<BreathingPhase::Value>().at(options.breathingPhase)};
        }
    }
    options.search = parser.value(search);
    options.presetCategory = parser.value(presetCategoryOption);
    // An empty --preset-category passes unchecked.
    if (!options.presetCategory.isEmpty() && !presetCategory::fromName(options.presetCategory))
        return {std::nullopt, u"--preset-category must be one of: "_qs + presetCategoryNames()};
    options.savedMixes = parser.value(savedMixes).toInt(&isNumber);
    // Anything outside 0..1000, or not a whole number, fails: "12" passes and "1.5" does not.
    if (!isNumber || options.savedMixes < 0 || options.savedMixes > kMaxSavedMixes)
        return {std::nullopt, u"--saved-mixes must be a count from 0 to 1000"_qs};
    options.ownSounds = parser.value(ownSounds).toInt(&isNumber);
    // At most three, the number of sample names storeSampleOwnSounds has.
    if (!isNumber || options.ownSounds < 0 || options.ownSounds > 3)
        return {std::nullopt, u"--own-sounds must be a count from 0 to 3"_qs};
    // Any modal whose name starts with own-sound- is refused unless --own-sounds is 1 or more.
    if (options.modal.startsWith(u"own-sound-") && options.ownSounds == 0)
        return {std::nullopt, u"--modal "_qs + options.modal + u" needs --own-sounds"_qs};
    // --place can be repeated. One malformed value rejects the whole command line, and the valid
    // values keep their order.
    for (const QString& text : parser.values(place)) {
        const std::optional<ShotPlacement> placement = parsePlacement(text);
        if (!placement)
            return {std::nullopt, u"--place must look like birds=0.5,-0.25"_qs};
        options.places.append(*placement);
    }
    options.select = parser.value(select);
    options.mix = parser.value(mix);
    if (!options.mix.isEmpty() && !shotMixes().contains(options.mix))
        return {std::nullopt, u"--mix must be one of: "_qs + shotMixes().join(u", ")};
    // Reached only when every check has passed; the error text is then empty.
    return {options, {}};
}

const QStringList& shotModals() {
    // Built once on first use; the returned reference stays valid for the rest of the program.
    static const QStringList modals{
        u"settings"_qs,         u"timer"_qs,    u"confirm"_qs,   u"breathing"_qs,      u"save-mix"_qs,
        u"delete-mix"_qs,       u"snackbar"_qs, u"add-sound"_qs, u"own-sound-menu"_qs, u"own-sound-rename"_qs,
        u"own-sound-remove"_qs, u"export"_qs};
    return modals;
}

const QStringList& shotTimers() {
    static const QStringList timers{u"countdown"_qs, u"custom"_qs, u"sleep"_qs, u"pomodoro"_qs};
    return timers;
}

const QStringList& shotTimerTabs() {
    static const QStringList tabs{u"predefined"_qs, u"custom"_qs, u"sleep"_qs, u"pomodoro"_qs};
    return tabs;
}

// Milliseconds to the middle of the chosen phase: a phase starting at 4000 ms with length 7 gives
// 4000 + 7000 / 2 = 7500. Returns 0 when there is no pattern.
qint64 breathingShotMs(const ShotOptions& options) {
    if (!options.breathingPattern)
        return 0;
    const BreathingPattern::Value pattern = *options.breathingPattern;
    return breathing::phaseStartMs(pattern, options.breathingPhase) +
           breathing::phaseLength(pattern, options.breathingPhase) * 1000 / 2;
}

QString sceneUrl(const ShotOptions& options) {
    // Only "controls" picks the sheet scene; every other value, including an empty one, gives the
    // home scene.
    if (options.sheet == u"controls")
        return u"qrc:/shots/ControlsSheet.qml"_qs;
    return u"qrc:/shots/HomeScene.qml"_qs;
}

const QStringList& shotMixes() {
    static const QStringList mixes{u"empty"_qs, u"crowded"_qs};
    return mixes;
}

} // namespace tavrin::shots
