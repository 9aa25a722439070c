/*
 * Holds the fixed catalogue of named sounds and turns one into a rendered Scene. Each entry pairs
 * a group label, an id and a Character with a painter lambda that stacks calls to the model
 * functions onto a Scene. Recurring layers such as birdsong, crickets, dogs, room tone, glass
 * clinks, chimes, typing and walkers are factored into small helpers that several painters share.
 * Lookup is a linear scan by id, defaultSeconds picks a length from the Character, and render
 * seeds a Scene from a hash of the id, runs the painter, then finishes the scene at kMeanDb.
 */
#include "library.h"

#include "models.h"

#include <array>

namespace tavrin::synth {

namespace {

using C = Character;

// Partials of struck bodies.
const std::vector<double> kBell{0.5, 1.0,  1.19, 1.5, 2.0,
                                2.5, 2.67, 3.0,  4.0};  // hum, prime, tierce, quint, nominal...
// Shared by temple, singing-bowl and wind-chimes; the typewriter's bell writes out the first three
// of these ratios by hand as {1.0, 2.76, 5.4}, so editing this table does not change that bell.
const std::vector<double> kTube{1.0, 2.76, 5.40, 8.93}; // a free bar or tube: chimes, bowls
// Used by clinks and by the sailboat's lower, quieter strikes; a change here alters every sound
// that calls clinks: cafe, crowded-bar, laboratory, restaurant and dryer.
const std::vector<double> kGlass{1.0, 2.32, 4.25, 6.63};
// Drawn on by typing, woodpecker, clock, slide-projector and both train sounds. These tables are
// ordinary const vectors, not constexpr, so the painters read them by name when they run rather
// than through the constexpr catalogue.
const std::vector<double> kKnock{1.0, 1.52, 2.31};

// Recurring parts of several sounds.
void songbirds(Scene& s, double level, double distance) {
    // A warbler's fast descending trill, a finch's rising notes, a tit's two-note call, a blackbird's phrase.
    calls(s, {.pitch = 3800,
              .pitchSpread = 0.12,
              .glide = -0.6,
              .arch = 0.1,
              .length = 0.045,
              .syllablesMin = 5,
              .syllablesMax = 14,
              .syllableGap = 0.02,
              .harmonics = 0.15,
              .noise = 0.02,
              .meanGap = 2.5,
              .cv = 1.1,
              .level = level,
              .distance = distance});
    // The second bird rises where the first falls (glide 0.7 against -0.6), adds vibratoHz 30, and
    // sits at 0.8 of the caller's level at the caller's distance.
    calls(s, {.pitch = 3000,
              .pitchSpread = 0.15,
              .glide = 0.7,
              .arch = 0.0,
              .length = 0.08,
              .syllablesMin = 2,
              .syllablesMax = 6,
              .syllableGap = 0.05,
              .vibratoHz = 30,
              .vibrato = 0.03,
              .harmonics = 0.2,
              .noise = 0.02,
              .meanGap = 3.5,
              .cv = 0.9,
              .level = level * 0.8,
              .distance = distance});
    // The third bird is the highest of the four at 5200, at 0.6 of the level and 0.1 further off
    // than the caller asked.
    calls(s, {.pitch = 5200,
              .pitchSpread = 0.08,
              .glide = -0.2,
              .arch = 0.0,
              .length = 0.1,
              .syllablesMin = 2,
              .syllablesMax = 6,
              .syllableGap = 0.12,
              .harmonics = 0.1,
              .noise = 0.01,
              .meanGap = 4.0,
              .cv = 0.8,
              .level = level * 0.6,
              .distance = distance + 0.1});
    // The fourth bird has the lowest pitch and longest syllables, at full level and 0.15 further
    // off. With songbirds(s, 0.5, 0.0) the four voices run at levels 0.5, 0.4, 0.3 and 0.5 and
    // distances 0, 0, 0.1 and 0.15.
    calls(s, {.pitch = 1900,
              .pitchSpread = 0.2,
              .glide = 0.3,
              .arch = 0.6,
              .length = 0.22,
              .syllablesMin = 3,
              .syllablesMax = 7,
              .syllableGap = 0.07,
              .vibratoHz = 8,
              .vibrato = 0.02,
              .harmonics = 0.3,
              .noise = 0.03,
              .meanGap = 5.0,
              .cv = 0.7,
              .level = level,
              .distance = distance + 0.15});
}
// Adds count cricket voices, one calls layer per index c, each offset from the last in pitch,
// meanGap, distance and pan; a count of 0 adds nothing.
void crickets(Scene& s, double level, int count) {
    // For c = 0, 1, 2 the pitch is 4500, 4750, 5000, the meanGap 0.45, 0.55, 0.65, the distance 0,
    // 0.1, 0.2, and the pan window slides by 0.6 each step: [-0.9, -0.5], [-0.3, 0.1], [0.3, 0.7].
    for (int c = 0; c < count; ++c)
        calls(s, {.pitch = 4500 + 250.0 * c,
                  .pitchSpread = 0.01,
                  .length = 0.018,
                  .syllablesMin = 3,
                  .syllablesMax = 4,
                  .syllableGap = 0.03,
                  .harmonics = 0.08,
                  .noise = 0.05,
                  .meanGap = 0.45 + 0.1 * c,
                  .cv = 0.35,
                  .level = level,
                  .distance = 0.1 * c,
                  .panLow = -0.9 + 0.6 * c,
                  .panHigh = -0.5 + 0.6 * c});
}
void dogs(Scene& s, double level, double distance) {
    calls(s, {.pitch = 520,
              .pitchSpread = 0.15,
              .glide = -0.5,
              .arch = 0.4,
              .length = 0.16,
              .syllablesMin = 1,
              .syllablesMax = 4,
              .syllableGap = 0.22,
              .harmonics = 0.8,
              .noise = 0.35,
              .formants = {600, 1500, 2600},
              .meanGap = 5,
              .cv = 1.2,
              .level = level,
              .distance = distance});
    calls(s, {.pitch = 380,
              .pitchSpread = 0.12,
              .glide = -0.4,
              .arch = 0.3,
              .length = 0.2,
              .syllablesMin = 1,
              .syllablesMax = 3,
              .syllableGap = 0.3,
              .harmonics = 0.85,
              .noise = 0.3,
              .formants = {500, 1200, 2400},
              .meanGap = 8,
              .cv = 1.0,
              .level = level * 0.7,
              .distance = distance + 0.3});
}
// A brown bed between highpass 30 and lowpass 300 laid under many indoor sounds; callers change
// only the level, from 0.02 for paper and singing-bowl up to 0.12 for church and restaurant.
void roomTone(Scene& s, double level) {
    bed(s, {.colour = Colour::brown,
            .highpass = 30,
            .lowpass = 300,
            .level = level,
            .wanderDb = 2,
            .shortest = 15});
}
// Takes meanGap before level, the reverse of songbirds, crickets, dogs and typing; both are
// doubles, so a call with the two swapped still compiles. It strikes kGlass ratios over low 2000
// to high 5500 with one to three repeats.
void clinks(Scene& s, double meanGap, double level) {
    strikes(s, {.ratios = kGlass,
                .low = 2000,
                .high = 5500,
                .decay = 0.18,
                .partialDecay = 0.6,
                .rolloff = 0.6,
                .click = 0.3,
                .timing = {.meanGap = meanGap, .cv = 1.3, .lullDepth = 0.8, .lullPeriod = 10},
                .level = level,
                .panLow = -0.9,
                .panHigh = 0.9,
                .repeatMin = 1,
                .repeatMax = 3,
                .repeatGap = 0.09});
}
// Also takes meanGap before level. Gives fixed pitches instead of the low and high range most
// strikes presets use; callers pass meanGap values from 25 for airport to 40 for supermarket.
void chimeTones(Scene& s, double meanGap, double level) {
    // A public-address chime: two or three notes of a major chord.
    strikes(s, {.ratios = {1.0, 2.0, 3.0},
                .pitches = {523.25, 659.25, 783.99},
                .decay = 1.2,
                .partialDecay = 0.5,
                .rolloff = 0.3,
                .click = 0,
                .timing = {.meanGap = meanGap, .cv = 0.5, .lullDepth = 0.3, .lullPeriod = 30},
                .level = level,
                .panLow = -0.3,
                .panHigh = 0.3,
                .repeatMin = 2,
                .repeatMax = 3,
                .repeatGap = 0.45});
}
// Takes level first, then meanGap and a low-to-high range, so one kKnock preset serves office and
// keyboard at 1500 to 4000 and the typewriter lower at 600 to 1800.
void typing(Scene& s, double level, double meanGap, double low, double high) {
    strikes(s, {.ratios = kKnock,
                .low = low,
                .high = high,
                .decay = 0.012,
                .partialDecay = 0.7,
                .rolloff = 0.7,
                .click = 0.8,
                .timing = {.meanGap = meanGap, .cv = 1.0, .lullDepth = 1.4, .lullPeriod = 8},
                .level = level,
                .panLow = -0.3,
                .panHigh = 0.3,
                .repeatMin = 3,
                .repeatMax = 9,
                .repeatGap = 0.13});
}
// People walking past on a hard floor, each at a pace and a place of their own.
void passersBy(Scene& s, double level) {
    // Paces 0.5, 0.58 and 0.45 at 1, 0.7 and 0.5 of the level and pans 0.4, -0.5 and 0;
    // passersBy(s, 0.1) thus gives levels 0.1, 0.07 and 0.05.
    steps(s, {.surface = Surface::pavement, .pace = 0.5, .level = level, .pan = 0.4});
    steps(s, {.surface = Surface::pavement, .pace = 0.58, .level = level * 0.7, .pan = -0.5});
    steps(s, {.surface = Surface::pavement, .pace = 0.45, .level = level * 0.5, .pan = 0.0});
}
// Short, frequent waves (meanGap 2.2, length 1.6) set well apart from the waves sound's breakers;
// rowing-boat and sailboat call it at levels 0.6 and 0.5.
void lapping(Scene& s, double level) {
    waves(s, {.meanGap = 2.2, .length = 1.6, .level = level, .brightness = 1200});
}

// Every sound the tool offers, grouped by the label in each entry's first field. The painters
// capture nothing, so they can sit in a constexpr array. Designated initializers must follow the
// members' declared order, so fields may be left out but never reordered, and any left out take
// the struct's defaults.
constexpr std::array kCatalogue{
    // animals
    Sound{"animals", "beehive", C::bed,
          [](Scene& s) {
              // The beehive is the only entry that uses swarm; its brown bed carries sweep 0.5 and
              // shortest 10.
              swarm(s, 14, 0.02);
              bed(s, {.colour = Colour::brown,
                      .highpass = 60,
                      .lowpass = 500,
                      .level = 0.3,
                      .shortest = 10,
                      .sweep = 0.5});
          }},
    Sound{"animals", "birds", C::events,
          [](Scene& s) {
              // Birdsong at full strength; cows, sheep and woodpecker reuse the same helper at
              // 0.05 to 0.15 and further off, and jungle at 0.3.
              songbirds(s, 0.5, 0.0);
              // The colour is left at its default here; beds that want brown name Colour::brown.
              bed(s, {.highpass = 300, .lowpass = 4000, .level = 0.03, .wanderDb = 4, .sweep = 0.5});
          }},
    Sound{"animals", "cat-purring", C::rhythmic, [](Scene& s) { purr(s, 1.0); }},
    Sound{"animals", "chickens", C::events,
          [](Scene& s) {
              // A busy layer of short clucks (length 0.09, meanGap 1.8) and a long, rare one
              // (length 0.45, meanGap 9) make up the chickens.
              calls(s, {.pitch = 380,
                        .pitchSpread = 0.15,
                        .glide = -0.2,
                        .arch = 0.3,
                        .length = 0.09,
                        .syllablesMin = 2,
                        .syllablesMax = 7,
                        .syllableGap = 0.12,
                        .harmonics = 0.75,
                        .noise = 0.3,
                        .formants = {700, 1800, 2800},
                        .meanGap = 1.8,
                        .cv = 1.0,
                        .level = 0.6,
                        .distance = 0.2});
              calls(s, {.pitch = 520,
                        .pitchSpread = 0.1,
                        .glide = 0.4,
                        .arch = 0.5,
                        .length = 0.45,
                        .syllablesMin = 1,
                        .syllablesMax = 2,
                        .syllableGap = 0.1,
                        .vibratoHz = 6,
                        .vibrato = 0.02,
                        .harmonics = 0.8,
                        .noise = 0.25,
                        .formants = {800, 1900, 3000},
                        .meanGap = 9,
                        .cv = 0.8,
                        .level = 0.5,
                        .distance = 0.3});
              // The same faint bed, highpass 200 to lowpass 3000 at 0.03, is reused unchanged by
              // crows; horse-gallop lowers it to 0.02 and dog-barking also drops lowpass to 2500.
              bed(s, {.highpass = 200, .lowpass = 3000, .level = 0.03});
          }},
    Sound{"animals", "cows", C::events,
          [](Scene& s) {
              // A near cow and a further, deeper one in a field.
              calls(s, {.pitch = 135,
                        .pitchSpread = 0.12,
                        .glide = -0.3,
                        .arch = 0.5,
                        .length = 2.0,
                        .vibratoHz = 5,
                        .vibrato = 0.01,
                        .harmonics = 0.88,
                        .noise = 0.15,
                        .formants = {450, 900, 2400},
                        .meanGap = 7,
                        .cv = 0.8,
                        .level = 1.0,
                        .distance = 0.3});
              // The further cow is deeper (105 against 135) and longer (2.6 against 2.0), at level
              // 0.6 and distance 0.6 against the near cow's 1.0 and 0.3.
              calls(s, {.pitch = 105,
                        .pitchSpread = 0.1,
                        .glide = -0.1,
                        .arch = 0.3,
                        .length = 2.6,
                        .syllablesMax = 2,
                        .syllableGap = 0.5,
                        .vibratoHz = 4,
                        .vibrato = 0.01,
                        .harmonics = 0.9,
                        .noise = 0.2,
                        .formants = {380, 800, 2200},
                        .meanGap = 9,
                        .cv = 0.8,
                        .level = 0.6,
                        .distance = 0.6});
              // Faint far birds: the helper turns level 0.06 into 0.06, 0.048, 0.036 and 0.06 at
              // distances 0.6, 0.6, 0.7 and 0.75.
              songbirds(s, 0.06, 0.6);
              // This wind layer is repeated word for word in sheep; owl and wolf use close
              // variants with different shortest, rustle or howlHz.
              wind(s, {.centre = 400, .q = 0.8, .level = 0.1, .gustDb = 6, .shortest = 8, .rustle = 0.2});
          }},
    Sound{"animals", "crickets", C::events,
          [](Scene& s) {
              // Four voices at 0.5 each; crickets spreads them from 4500 upward in 250 steps.
              crickets(s, 0.5, 4);
              // roomTone's settings with lowpass raised to 600 and level 0.15; frog repeats it at
              // 0.12.
              bed(s, {.colour = Colour::brown,
                      .highpass = 40,
                      .lowpass = 600,
                      .level = 0.15,
                      .wanderDb = 2,
                      .shortest = 15});
          }},
    Sound{"animals", "crows", C::events,
          [](Scene& s) {
              calls(s, {.pitch = 560,
                        .pitchSpread = 0.15,
                        .glide = -0.4,
                        .arch = 0.2,
                        .length = 0.32,
                        .syllablesMin = 2,
                        .syllablesMax = 5,
                        .syllableGap = 0.25,
                        .harmonics = 0.85,
                        .noise = 0.45,
                        .formants = {1100, 1900, 3000},
                        .meanGap = 4,
                        .cv = 0.9,
                        .level = 1.0,
                        .distance = 0.3});
              bed(s, {.highpass = 200, .lowpass = 3000, .level = 0.03});
          }},
    Sound{"animals", "dog-barking", C::events,
          [](Scene& s) {
              dogs(s, 1.0, 0.1);
              bed(s, {.highpass = 200, .lowpass = 2500, .level = 0.02});
          }},
    Sound{"animals", "frog", C::events,
          [](Scene& s) {
              // Two frog voices; their third formant is 0, as in seagulls, wolf and rowing-boat,
              // while every other call that sets formants gives three nonzero values.
              calls(s, {.pitch = 290,
                        .pitchSpread = 0.12,
                        .glide = 0.2,
                        .length = 0.07,
                        .syllablesMin = 2,
                        .syllablesMax = 3,
                        .syllableGap = 0.05,
                        .harmonics = 0.8,
                        .noise = 0.3,
                        .formants = {500, 1400, 0},
                        .meanGap = 1.2,
                        .cv = 0.8,
                        .level = 0.6,
                        .distance = 0.1});
              calls(s, {.pitch = 420,
                        .pitchSpread = 0.12,
                        .glide = -0.1,
                        .length = 0.12,
                        .syllablesMin = 1,
                        .syllablesMax = 2,
                        .syllableGap = 0.1,
                        .vibratoHz = 30,
                        .vibrato = 0.04,
                        .harmonics = 0.7,
                        .noise = 0.1,
                        .formants = {700, 1800, 0},
                        .meanGap = 2.0,
                        .cv = 0.9,
                        .level = 0.4,
                        .distance = 0.4});
              // Faint crickets behind the frogs; with count 2 only the c = 0 and c = 1 voices are
              // made, at 4500 and 4750.
              crickets(s, 0.06, 2);
              // The same bed as the crickets sound, lowered from 0.15 to 0.12.
              bed(s, {.colour = Colour::brown,
                      .highpass = 40,
                      .lowpass = 600,
                      .level = 0.12,
                      .wanderDb = 2,
                      .shortest = 15});
          }},
    Sound{"animals", "horse-gallop", C::rhythmic,
          [](Scene& s) {
              // Hooves with no pan given, at pace 0.42, the quickest pace in the catalogue.
              steps(s, {.surface = Surface::hooves, .pace = 0.42, .level = 1.0});
              bed(s, {.highpass = 200, .lowpass = 3000, .level = 0.02});
          }},
    Sound{"animals", "owl", C::events,
          [](Scene& s) {
              // The near hoot, at level 1.0 and distance 0.3, with two to five syllables spaced
              // 0.25.
              calls(s, {.pitch = 380,
                        .pitchSpread = 0.08,
                        .glide = -0.1,
                        .arch = 0.05,
                        .length = 0.35,
                        .syllablesMin = 2,
                        .syllablesMax = 5,
                        .syllableGap = 0.25,
                        .vibratoHz = 5,
                        .vibrato = 0.015,
                        .harmonics = 0.5,
                        .noise = 0.35,
                        .meanGap = 4,
                        .cv = 0.7,
                        .level = 1.0,
                        .distance = 0.3});
              // The far hoot is lower (330), longer and only one or two syllables, at half level
              // and distance 0.6.
              calls(s, {.pitch = 330,
                        .pitchSpread = 0.05,
                        .glide = -0.05,
                        .arch = 0.1,
                        .length = 0.7,
                        .syllablesMin = 1,
                        .syllablesMax = 2,
                        .syllableGap = 0.3,
                        .harmonics = 0.3,
                        .noise = 0.1,
                        .meanGap = 7,
                        .cv = 0.7,
                        .level = 0.5,
                        .distance = 0.6});
              // Owl's wind sets rustle to 0.0 and shortest to 10, against 0.2 and 8 in cows and
              // sheep.
              wind(s, {.centre = 400, .q = 0.8, .level = 0.08, .gustDb = 6, .shortest = 10, .rustle = 0.0});
          }},
    Sound{"animals", "seagulls", C::events,
          [](Scene& s) {
              // A near gull with long gliding cries; the second call below is higher, quicker and
              // further off, with three to eight syllables.
              calls(s, {.pitch = 1500,
                        .pitchSpread = 0.12,
                        .glide = -0.6,
                        .arch = 0.5,
                        .length = 0.35,
                        .syllablesMin = 2,
                        .syllablesMax = 6,
                        .syllableGap = 0.1,
                        .harmonics = 0.6,
                        .noise = 0.2,
                        .formants = {2000, 3500, 0},
                        .meanGap = 3,
                        .cv = 1.0,
                        .level = 0.8,
                        .distance = 0.2});
              calls(s, {.pitch = 1900,
                        .pitchSpread = 0.1,
                        .glide = -0.2,
                        .arch = 0.3,
                        .length = 0.12,
                        .syllablesMin = 3,
                        .syllablesMax = 8,
                        .syllableGap = 0.06,
                        .harmonics = 0.5,
                        .noise = 0.2,
                        .formants = {2400, 3800, 0},
                        .meanGap = 5,
                        .cv = 1.0,
                        .level = 0.5,
                        .distance = 0.5});
              // Sea behind the gulls: meanGap 9, length 7, level 0.5 and brightness 2500, close to
              // the waves sound's main breakers at 9, 7.5, 1.0 and 3000.
              waves(s, {.meanGap = 9, .length = 7, .level = 0.5, .brightness = 2500});
          }},
    Sound{"animals", "sheep", C::events,
          [](Scene& s) {
              // Ewes and higher lambs.
              calls(s, {.pitch = 420,
                        .pitchSpread = 0.15,
                        .glide = -0.1,
                        .arch = 0.1,
                        .length = 0.8,
                        .vibratoHz = 7,
                        .vibrato = 0.05,
                        .harmonics = 0.85,
                        .noise = 0.2,
                        .formants = {650, 1700, 2600},
                        .meanGap = 4,
                        .cv = 0.9,
                        .level = 1.0,
                        .distance = 0.3});
              // Lambs sit higher (620 against 420), shorter and with wider vibrato, at half level
              // and distance 0.5; syllablesMin is left at its default.
              calls(s, {.pitch = 620,
                        .pitchSpread = 0.12,
                        .glide = 0.1,
                        .arch = 0.2,
                        .length = 0.5,
                        .syllablesMax = 2,
                        .syllableGap = 0.3,
                        .vibratoHz = 8,
                        .vibrato = 0.06,
                        .harmonics = 0.8,
                        .noise = 0.2,
                        .formants = {800, 2000, 3000},
                        .meanGap = 6,
                        .cv = 1.0,
                        .level = 0.5,
                        .distance = 0.5});
              // Background birds at 0.05 and distance 0.6, close to the cows' 0.06.
              songbirds(s, 0.05, 0.6);
              wind(s, {.centre = 400, .q = 0.8, .level = 0.1, .gustDb = 6, .shortest = 8, .rustle = 0.2});
          }},
    Sound{"animals", "whale", C::events,
          [](Scene& s) {
              // Long moans, higher glides and short whistles, far off through the water.
              calls(s, {.pitch = 150,
                        .pitchSpread = 0.4,
                        .glide = 0.8,
                        .arch = 0.6,
                        .length = 3.5,
                        .syllablesMax = 3,
                        .syllableGap = 0.6,
                        .vibratoHz = 0.5,
                        .vibrato = 0.02,
                        .harmonics = 0.5,
                        .noise = 0.05,
                        .meanGap = 7,
                        .cv = 0.6,
                        .level = 1.0,
                        .distance = 0.4});
              // The higher glide has glide -1.0, the steepest in the catalogue.
              calls(s, {.pitch = 400,
                        .pitchSpread = 0.3,
                        .glide = -1.0,
                        .arch = 0.4,
                        .length = 1.5,
                        .syllablesMax = 2,
                        .syllableGap = 0.4,
                        .harmonics = 0.4,
                        .noise = 0.05,
                        .meanGap = 9,
                        .cv = 0.6,
                        .level = 0.5,
                        .distance = 0.6});
              // The whistles have arch -0.4, the only negative arch in the catalogue.
              calls(s, {.pitch = 900,
                        .pitchSpread = 0.3,
                        .glide = 0.6,
                        .arch = -0.4,
                        .length = 0.4,
                        .syllablesMin = 2,
                        .syllablesMax = 6,
                        .syllableGap = 0.2,
                        .harmonics = 0.3,
                        .noise = 0.1,
                        .meanGap = 6,
                        .cv = 1.0,
                        .level = 0.3,
                        .distance = 0.7});
              // A brown bed from highpass 20 to lowpass 400 at 0.4 with sweep 1.0, the largest
              // sweep in the catalogue.
              bed(s, {.colour = Colour::brown,
                      .highpass = 20,
                      .lowpass = 400,
                      .level = 0.4,
                      .wanderDb = 4,
                      .sweep = 1.0});
              // Sparse bubbles: perSecond 2, from smallestMm 2 to largestMm 8, at level 0.2.
              bubbles(
                  s, {.perSecond = 2, .smallestMm = 2, .largestMm = 8, .cv = 1.5, .level = 0.2, .ring = 1.0});
          }},
    Sound{"animals", "wolf", C::events,
          [](Scene& s) {
              // The lead howl has syllablesMin and syllablesMax both 1 and length 3.0, the longest
              // of the three wolf calls.
              calls(s, {.pitch = 480,
                        .pitchSpread = 0.15,
                        .glide = -0.4,
                        .arch = 0.8,
                        .length = 3.0,
                        .syllablesMin = 1,
                        .syllablesMax = 1,
                        .vibratoHz = 5,
                        .vibrato = 0.01,
                        .harmonics = 0.5,
                        .noise = 0.05,
                        .formants = {800, 1600, 0},
                        .meanGap = 4,
                        .cv = 0.7,
                        .level = 1.0,
                        .distance = 0.4});
              // The second howl is higher (600) and shorter (2.2), with one or two syllables, at
              // level 0.6 and distance 0.6.
              calls(s, {.pitch = 600,
                        .pitchSpread = 0.15,
                        .glide = -0.6,
                        .arch = 0.6,
                        .length = 2.2,
                        .syllablesMin = 1,
                        .syllablesMax = 2,
                        .syllableGap = 0.4,
                        .vibratoHz = 5,
                        .vibrato = 0.015,
                        .harmonics = 0.5,
                        .noise = 0.05,
                        .formants = {900, 1800, 0},
                        .meanGap = 5,
                        .cv = 0.8,
                        .level = 0.6,
                        .distance = 0.6});
              // The pack's yips between the howls.
              calls(s, {.pitch = 700,
                        .pitchSpread = 0.15,
                        .glide = -0.3,
                        .arch = 0.3,
                        .length = 0.15,
                        .syllablesMin = 2,
                        .syllablesMax = 5,
                        .syllableGap = 0.12,
                        .harmonics = 0.6,
                        .noise = 0.15,
                        .formants = {900, 1800, 0},
                        .meanGap = 3,
                        .cv = 1.0,
                        .level = 0.4,
                        .distance = 0.5});
              // This wind gives howlHz 500 but no howl amount, so howl keeps its default;
              // howling-wind, wind and sailboat set both.
              wind(s, {.centre = 350, .q = 0.8, .level = 0.3, .gustDb = 6, .shortest = 10, .howlHz = 500});
          }},
    Sound{"animals", "woodpecker", C::events,
          [](Scene& s) {
              // Drumming with repeatMin 10 to repeatMax 22, the most repeats of any strikes
              // preset, at repeatGap 0.055; only library's clicks at 0.03 are closer together.
              strikes(s, {.ratios = kKnock,
                          .low = 900,
                          .high = 1400,
                          .decay = 0.015,
                          .partialDecay = 0.6,
                          .rolloff = 0.5,
                          .click = 0.6,
                          .timing = {.meanGap = 4.5, .cv = 0.6, .lullDepth = 0.5, .lullPeriod = 20},
                          .level = 1.0,
                          .panLow = -0.5,
                          .panHigh = 0.5,
                          .repeatMin = 10,
                          .repeatMax = 22,
                          .repeatGap = 0.055});
              // Birds at 0.15 and distance 0.5, giving levels 0.15, 0.12, 0.09 and 0.15.
              songbirds(s, 0.15, 0.5);
              // The birds bed's band, at 0.02 instead of 0.03.
              bed(s, {.highpass = 300, .lowpass = 4000, .level = 0.02});
          }},
    // binaural
    Sound{"binaural", "binaural-alpha", C::exact, [](Scene& s) { binaural(s, 200, 10); }},
    Sound{"binaural", "binaural-beta", C::exact, [](Scene& s) { binaural(s, 220, 20); }},
    Sound{"binaural", "binaural-delta", C::exact, [](Scene& s) { binaural(s, 150, 2); }},
    Sound{"binaural", "binaural-gamma", C::exact, [](Scene& s) { binaural(s, 240, 40); }},
    Sound{"binaural", "binaural-theta", C::exact, [](Scene& s) { binaural(s, 180, 6); }},
    // nature
    Sound{"nature", "campfire", C::events,
          [](Scene& s) { fire(s, {.crackles = 25, .pops = 0.5, .roar = 1.0, .hiss = 0.3, .level = 1.0}); }},
    Sound{
        "nature", "droplets", C::events,
        [](Scene& s) {
            // Few, long-ringing drops: ring 6.0 is the highest ring in the catalogue, against 1.0
            // to 1.5 elsewhere.
            bubbles(
                s,
                {.perSecond = 1.5, .smallestMm = 1.5, .largestMm = 7, .cv = 0.9, .level = 1.0, .ring = 6.0});
            // Room tone at 0.06 under the drops.
            roomTone(s, 0.06);
        }},
    Sound{"nature", "howling-wind", C::bed,
          [](Scene& s) {
              // Differs from the wind sound only in centre 500, howl 0.6 and howlHz 550 against
              // 350, 0.15 and 400; q, level, gustDb and shortest are the same.
              wind(s, {.centre = 500,
                       .q = 0.7,
                       .level = 1.0,
                       .gustDb = 9,
                       .shortest = 7,
                       .howl = 0.6,
                       .howlHz = 550});
          }},
    Sound{"nature", "jungle", C::events,
          [](Scene& s) {
              // Birds at 0.3 and distance 0.3, then two more calls, three crickets and a bed.
              songbirds(s, 0.3, 0.3);
              calls(s, {.pitch = 900,
                        .pitchSpread = 0.3,
                        .glide = 0.5,
                        .arch = 0.8,
                        .length = 0.3,
                        .syllablesMin = 2,
                        .syllablesMax = 5,
                        .syllableGap = 0.15,
                        .harmonics = 0.6,
                        .noise = 0.1,
                        .meanGap = 6,
                        .cv = 0.9,
                        .level = 0.4,
                        .distance = 0.5});
              // A single sustained syllable of length 1.5 with vibratoHz 60, the highest in the
              // catalogue, and noise 0.6.
              calls(s, {.pitch = 5200,
                        .pitchSpread = 0.05,
                        .length = 1.5,
                        .syllablesMin = 1,
                        .syllablesMax = 1,
                        .vibratoHz = 60,
                        .vibrato = 0.01,
                        .harmonics = 0.3,
                        .noise = 0.6,
                        .meanGap = 4,
                        .cv = 0.8,
                        .level = 0.15,
                        .distance = 0.4});
              // crickets(s, 0.1, 3) makes voices at 4500, 4750 and 5000, each at 0.1.
              crickets(s, 0.1, 3);
              bed(s, {.highpass = 300, .lowpass = 6000, .level = 0.05, .shortest = 10, .sweep = 0.5});
          }},
    Sound{"nature", "river", C::bed,
          [](Scene& s) {
              // A bed under dense small bubbles at perSecond 80; waterfall raises that to 150 with
              // smaller sizes, 0.8 to 4.
              bed(s, {.highpass = 200, .lowpass = 3000, .level = 0.3, .shortest = 10, .sweep = 0.6});
              bubbles(
                  s,
                  {.perSecond = 80, .smallestMm = 1, .largestMm = 6, .cv = 1.2, .level = 0.25, .ring = 1.0});
          }},
    Sound{"nature", "walk-in-snow", C::events,
          [](Scene& s) {
              // Snow steps at pace 0.6 over a faint wind at 0.05.
              steps(s, {.surface = Surface::snow, .pace = 0.6, .level = 1.0});
              wind(s, {.centre = 400, .q = 0.8, .level = 0.05, .gustDb = 6, .shortest = 10});
          }},
    Sound{"nature", "walk-on-gravel", C::events,
          [](Scene& s) {
              // Gravel at pace 0.55 over a quiet brown bed.
              steps(s, {.surface = Surface::gravel, .pace = 0.55, .level = 1.0});
              bed(s, {.colour = Colour::brown, .highpass = 30, .lowpass = 300, .level = 0.05});
          }},
    Sound{"nature", "walk-on-leaves", C::events,
          [](Scene& s) {
              // The same pace as walk-in-snow; this wind adds rustle 0.3 and moves the centre to
              // 500.
              steps(s, {.surface = Surface::leaves, .pace = 0.6, .level = 1.0});
              wind(s, {.centre = 500, .q = 0.8, .level = 0.03, .gustDb = 6, .shortest = 10, .rustle = 0.3});
          }},
    Sound{
        "nature", "waterfall", C::bed,
        [](Scene& s) {
            // Two beds: a white one from highpass 100 to lowpass 6000 at 0.25 and a louder brown
            // one below 250 at 0.8.
            bed(s, {.colour = Colour::white,
                    .highpass = 100,
                    .lowpass = 6000,
                    .level = 0.25,
                    .wanderDb = 2,
                    .shortest = 8,
                    .sweep = 0.4});
            bed(s, {.colour = Colour::brown, .highpass = 20, .lowpass = 250, .level = 0.8, .shortest = 10});
            bubbles(
                s,
                {.perSecond = 150, .smallestMm = 0.8, .largestMm = 4, .cv = 1.0, .level = 0.15, .ring = 1.0});
        }},
    Sound{"nature", "waves", C::events,
          [](Scene& s) {
              // Big breakers, smaller ones between them, and the low surf under both.
              waves(s, {.meanGap = 9, .length = 7.5, .level = 1.0, .brightness = 3000});
              // The smaller waves: meanGap 4 and length 3.5 at 0.35, against the big breakers' 9
              // and 7.5 at 1.0.
              waves(s, {.meanGap = 4, .length = 3.5, .level = 0.35, .brightness = 1800});
              bed(s, {.colour = Colour::brown,
                      .highpass = 20,
                      .lowpass = 300,
                      .level = 0.3,
                      .wanderDb = 4,
                      .sweep = 0.5});
          }},
    Sound{"nature", "wind-in-trees", C::bed,
          [](Scene& s) {
              // Rustle 1.0, the most any wind layer asks for, with q 0.6, the lowest q in the
              // catalogue.
              wind(s, {.centre = 700, .q = 0.6, .level = 0.4, .gustDb = 7, .shortest = 6, .rustle = 1.0});
          }},
    Sound{"nature", "wind", C::bed,
          [](Scene& s) {
              // howling-wind's settings with centre 350, howl 0.15 and howlHz 400.
              wind(s, {.centre = 350,
                       .q = 0.7,
                       .level = 1.0,
                       .gustDb = 9,
                       .shortest = 7,
                       .howl = 0.15,
                       .howlHz = 400});
          }},
    // noise
    Sound{"noise", "brown-noise", C::exact, [](Scene& s) { noiseColour(s, Colour::brown); }},
    Sound{"noise", "pink-noise", C::exact, [](Scene& s) { noiseColour(s, Colour::pink); }},
    Sound{"noise", "white-noise", C::exact, [](Scene& s) { noiseColour(s, Colour::white); }},
    // places
    Sound{"places", "airport", C::events,
          [](Scene& s) {
              // Fourteen talkers, as in crowded-bar; only crowd has more, at 16.
              babble(s, {.talkers = 14,
                         .level = 0.5,
                         .lowpass = 3000,
                         .pitchLow = 90,
                         .pitchHigh = 240,
                         .syllableRate = 5,
                         .wanderDb = 3});
              // chimeTones(s, 25, 0.3): meanGap 25 and level 0.3.
              chimeTones(s, 25, 0.3);
              // roomTone's settings with lowpass lowered to 200 and level 0.3.
              bed(s, {.colour = Colour::brown,
                      .highpass = 30,
                      .lowpass = 200,
                      .level = 0.3,
                      .wanderDb = 2,
                      .shortest = 15});
              // Walkers at levels 0.1, 0.07 and 0.05.
              passersBy(s, 0.1);
          }},
    Sound{"places", "cafe", C::events,
          [](Scene& s) {
              // Eight talkers with lowpass 3200 and pitches 90 to 250.
              babble(s, {.talkers = 8,
                         .level = 0.6,
                         .lowpass = 3200,
                         .pitchLow = 90,
                         .pitchHigh = 250,
                         .syllableRate = 5,
                         .wanderDb = 3});
              // clinks(s, 1.2, 0.25): meanGap 1.2 and level 0.25.
              clinks(s, 1.2, 0.25);
              roomTone(s, 0.1);
          }},
    Sound{"places", "carousel", C::rhythmic,
          [](Scene& s) {
              // organ(s, 0.6) is the only use of organ.
              organ(s, 0.6);
              babble(s, {.talkers = 6,
                         .level = 0.25,
                         .lowpass = 2500,
                         .pitchLow = 150,
                         .pitchHigh = 300,
                         .syllableRate = 5,
                         .wanderDb = 4});
          }},
    Sound{"places", "church", C::events,
          [](Scene& s) {
              // kBell strikes at three fixed pitches with beat 1.2, three to eight repeats spaced
              // 1.8 and decay 3.5.
              strikes(s, {.ratios = kBell,
                          .pitches = {392, 440, 523.25},
                          .decay = 3.5,
                          .partialDecay = 0.75,
                          .rolloff = 0.7,
                          .click = 0.1,
                          .beat = 1.2,
                          .timing = {.meanGap = 12, .cv = 0.8, .lullDepth = 0.3, .lullPeriod = 30},
                          .level = 0.6,
                          .panLow = -0.4,
                          .panHigh = 0.4,
                          .repeatMin = 3,
                          .repeatMax = 8,
                          .repeatGap = 1.8});
              // Hushed voices: whisper 0.6 at level 0.08 with lowpass 1200.
              babble(s, {.talkers = 4,
                         .level = 0.08,
                         .lowpass = 1200,
                         .pitchLow = 90,
                         .pitchHigh = 200,
                         .syllableRate = 4,
                         .whisper = 0.6,
                         .wanderDb = 3});
              roomTone(s, 0.12);
          }},
    Sound{"places", "construction-site", C::events,
          [](Scene& s) {
              // Strikes on inline ratios rather than one of the shared tables, in runs of three to
              // ten spaced 0.35.
              strikes(s, {.ratios = {1.0, 2.4, 4.1, 6.3},
                          .low = 500,
                          .high = 1500,
                          .decay = 0.08,
                          .partialDecay = 0.5,
                          .rolloff = 0.6,
                          .click = 0.6,
                          .timing = {.meanGap = 3, .cv = 0.9, .lullDepth = 1.0, .lullPeriod = 12},
                          .level = 1.0,
                          .panLow = -0.7,
                          .panHigh = 0.7,
                          .repeatMin = 3,
                          .repeatMax = 10,
                          .repeatGap = 0.35});
              // A hum at pitch 32 with ten harmonics and pulseHz 11.
              hum(s, {.pitch = 32,
                      .harmonics = 10,
                      .rolloff = 0.8,
                      .wanderCents = 60,
                      .level = 0.08,
                      .shortest = 8,
                      .pulse = 0.2,
                      .pulseHz = 11});
              // tumble(s, 4, 0.4, 0); the same function serves the laundry, dryer, paper,
              // washing-machine, windshield-wipers and rowing-boat sounds with other arguments.
              tumble(s, 4, 0.4, 0);
              bed(s,
                  {.colour = Colour::brown, .highpass = 40, .lowpass = 500, .level = 0.15, .shortest = 10});
          }},
    Sound{"places", "crowded-bar", C::events,
          [](Scene& s) {
              babble(s, {.talkers = 14,
                         .level = 0.7,
                         .lowpass = 3000,
                         .pitchLow = 90,
                         .pitchHigh = 250,
                         .syllableRate = 5.5,
                         .wanderDb = 4});
              clinks(s, 0.8, 0.3);
              bed(s, {.colour = Colour::brown, .highpass = 30, .lowpass = 150, .level = 0.3, .shortest = 10});
          }},
    Sound{"places", "laboratory", C::events,
          [](Scene& s) {
              // A hum at level 0.012, the quietest hum in the catalogue.
              hum(s, {.pitch = 60,
                      .harmonics = 5,
                      .rolloff = 0.5,
                      .wanderCents = 3,
                      .level = 0.012,
                      .shortest = 15});
              // Short strikes on the odd ratios 1, 3 and 5 with click 0, in runs of one to three.
              strikes(s, {.ratios = {1.0, 3.0, 5.0},
                          .low = 1500,
                          .high = 3200,
                          .decay = 0.04,
                          .partialDecay = 1,
                          .rolloff = 0.35,
                          .click = 0,
                          .timing = {.meanGap = 6, .cv = 0.9, .lullDepth = 0.5, .lullPeriod = 20},
                          .level = 0.15,
                          .panLow = -0.6,
                          .panHigh = 0.6,
                          .repeatMin = 1,
                          .repeatMax = 3,
                          .repeatGap = 0.16});
              // clinks(s, 5, 0.15): meanGap 5 and level 0.15.
              clinks(s, 5, 0.15);
              bubbles(
                  s, {.perSecond = 6, .smallestMm = 1, .largestMm = 4, .cv = 1.5, .level = 0.1, .ring = 1.0});
              bed(s, {.highpass = 200, .lowpass = 3000, .level = 0.03, .wanderDb = 2, .shortest = 15});
          }},
    Sound{"places", "laundry-room", C::bed,
          [](Scene& s) {
              // A hum with pulseHz 0.8, followed by two tumble layers whose last argument differs,
              // 0 then 1.
              hum(s, {.pitch = 50,
                      .harmonics = 6,
                      .rolloff = 0.6,
                      .wanderCents = 20,
                      .level = 0.05,
                      .shortest = 10,
                      .pulse = 0.3,
                      .pulseHz = 0.8});
              tumble(s, 0.9, 0.3, 0);
              tumble(s, 1.6, 0.2, 1);
              roomTone(s, 0.1);
          }},
    Sound{"places", "library", C::events,
          [](Scene& s) {
              // Room tone at 0.08 under near-silent voices.
              roomTone(s, 0.08);
              // Three talkers with whisper 0.9, the highest whisper in the catalogue, at level
              // 0.05.
              babble(s, {.talkers = 3,
                         .level = 0.05,
                         .lowpass = 2500,
                         .pitchLow = 100,
                         .pitchHigh = 220,
                         .syllableRate = 4,
                         .whisper = 0.9,
                         .wanderDb = 3});
              // Single-ratio clicks (ratios {1.0}, click 1.0) in runs of 4 to 12 at repeatGap
              // 0.03, the tightest gap of any strikes preset.
              strikes(s, {.ratios = {1.0},
                          .low = 2500,
                          .high = 6000,
                          .decay = 0.01,
                          .partialDecay = 1,
                          .rolloff = 1,
                          .click = 1.0,
                          .timing = {.meanGap = 7, .cv = 0.8, .lullDepth = 0.6, .lullPeriod = 20},
                          .level = 0.1,
                          .panLow = -0.8,
                          .panHigh = 0.8,
                          .repeatMin = 4,
                          .repeatMax = 12,
                          .repeatGap = 0.03});
              // One walker at level 0.06 and pan -0.5, rather than passersBy's three.
              steps(s, {.surface = Surface::pavement, .pace = 0.6, .level = 0.06, .pan = -0.5});
          }},
    Sound{"places", "night-village", C::events,
          [](Scene& s) {
              // crickets(s, 0.15, 3): three voices at 0.15 from 4500 to 5000.
              crickets(s, 0.15, 3);
              // dogs(s, 0.25, 0.8): levels 0.25 and 0.175.
              dogs(s, 0.25, 0.8);
              // A far call at meanGap 20, the sparsest calls layer in the catalogue.
              calls(s, {.pitch = 380,
                        .pitchSpread = 0.05,
                        .glide = -0.1,
                        .arch = 0.05,
                        .length = 0.35,
                        .syllablesMin = 2,
                        .syllablesMax = 5,
                        .syllableGap = 0.25,
                        .harmonics = 0.3,
                        .noise = 0.08,
                        .meanGap = 20,
                        .cv = 0.6,
                        .level = 0.15,
                        .distance = 0.7});
              // A brown bed with its level left at the default.
              bed(s, {.colour = Colour::brown, .highpass = 20, .lowpass = 300});
          }},
    Sound{"places", "office", C::events,
          [](Scene& s) {
              // Four talkers at level 0.2.
              babble(s, {.talkers = 4,
                         .level = 0.2,
                         .lowpass = 3000,
                         .pitchLow = 90,
                         .pitchHigh = 230,
                         .syllableRate = 4.5,
                         .wanderDb = 4});
              // typing(s, 0.4, 1.5, 1500, 4000): level 0.4, meanGap 1.5.
              typing(s, 0.4, 1.5, 1500, 4000);
              // A hum at pitch 120 with four harmonics at 0.02.
              hum(s, {.pitch = 120,
                      .harmonics = 4,
                      .rolloff = 0.4,
                      .wanderCents = 4,
                      .level = 0.02,
                      .shortest = 15});
              // Room tone at 0.08.
              roomTone(s, 0.08);
          }},
    Sound{"places", "restaurant", C::events,
          [](Scene& s) {
              // Ten talkers at level 0.5.
              babble(s, {.talkers = 10,
                         .level = 0.5,
                         .lowpass = 3000,
                         .pitchLow = 90,
                         .pitchHigh = 250,
                         .syllableRate = 4.5,
                         .wanderDb = 3});
              // clinks(s, 1.0, 0.35): meanGap 1.0 and level 0.35.
              clinks(s, 1.0, 0.35);
              // Room tone at 0.12, with church the loudest roomTone call.
              roomTone(s, 0.12);
          }},
    Sound{"places", "subway-station", C::events,
          [](Scene& s) {
              // Ten talkers at 0.35 with lowpass 2500.
              babble(s, {.talkers = 10,
                         .level = 0.35,
                         .lowpass = 2500,
                         .pitchLow = 90,
                         .pitchHigh = 240,
                         .syllableRate = 5,
                         .wanderDb = 3});
              // Sparse, long traffic passes: meanGap 30 and length 14 at level 0.8.
              traffic(s, {.meanGap = 30, .length = 14, .level = 0.8});
              // chimeTones(s, 30, 0.2): meanGap 30 and level 0.2.
              chimeTones(s, 30, 0.2);
              // Walkers at 0.1, 0.07 and 0.05.
              passersBy(s, 0.1);
              // A brown bed with wanderDb 5 up to lowpass 400.
              bed(s, {.colour = Colour::brown,
                      .highpass = 30,
                      .lowpass = 400,
                      .level = 0.3,
                      .wanderDb = 5,
                      .shortest = 10});
          }},
    Sound{"places", "supermarket", C::events,
          [](Scene& s) {
              // Eight talkers at 0.3 with pitches 100 to 250.
              babble(s, {.talkers = 8,
                         .level = 0.3,
                         .lowpass = 2500,
                         .pitchLow = 100,
                         .pitchHigh = 250,
                         .syllableRate = 5,
                         .wanderDb = 3});
              // Two fixed pitches, 2600 and 2900, with click 0 and one or two repeats spaced 0.4.
              strikes(s, {.ratios = {1.0},
                          .pitches = {2600, 2900},
                          .decay = 0.05,
                          .partialDecay = 1,
                          .rolloff = 1,
                          .click = 0,
                          .timing = {.meanGap = 3, .cv = 0.9, .lullDepth = 0.5, .lullPeriod = 15},
                          .level = 0.12,
                          .panLow = -0.6,
                          .panHigh = 0.6,
                          .repeatMin = 1,
                          .repeatMax = 2,
                          .repeatGap = 0.4});
              // A hum at pitch 120 with three harmonics at 0.02.
              hum(s, {.pitch = 120,
                      .harmonics = 3,
                      .rolloff = 0.5,
                      .wanderCents = 5,
                      .level = 0.02,
                      .shortest = 15});
              // chimeTones(s, 40, 0.15): the widest chime spacing of the four chimeTones callers.
              chimeTones(s, 40, 0.15);
          }},
    Sound{"places", "temple", C::events,
          [](Scene& s) {
              // One strike at a time (repeatMin and repeatMax both 1, repeatGap 0) on kTube
              // between 170 and 260 with decay 6.
              strikes(s, {.ratios = kTube,
                          .low = 170,
                          .high = 260,
                          .decay = 6,
                          .partialDecay = 0.6,
                          .rolloff = 0.5,
                          .click = 0.1,
                          .beat = 0.8,
                          .timing = {.meanGap = 14, .cv = 0.6, .lullDepth = 0.4, .lullPeriod = 30},
                          .level = 0.7,
                          .panLow = -0.4,
                          .panHigh = 0.4,
                          .repeatMin = 1,
                          .repeatMax = 1,
                          .repeatGap = 0});
              // A narrow pitch band, 95 to 115, at syllableRate 1.2, the slowest babble in the
              // catalogue.
              babble(s, {.talkers = 4,
                         .level = 0.2,
                         .lowpass = 1500,
                         .pitchLow = 95,
                         .pitchHigh = 115,
                         .syllableRate = 1.2,
                         .whisper = 0.1,
                         .wanderDb = 3});
              // Room tone at 0.08.
              roomTone(s, 0.08);
          }},
    Sound{"places", "underwater", C::bed,
          [](Scene& s) {
              // A brown bed from highpass 10 to lowpass 250 at 0.6 with sweep 0.6.
              bed(s, {.colour = Colour::brown,
                      .highpass = 10,
                      .lowpass = 250,
                      .level = 0.6,
                      .wanderDb = 4,
                      .shortest = 10,
                      .sweep = 0.6});
              // Bubbles up to largestMm 10, the largest size any bubbles call allows.
              bubbles(
                  s,
                  {.perSecond = 3, .smallestMm = 2, .largestMm = 10, .cv = 1.5, .level = 0.4, .ring = 1.5});
          }},
    // rain
    Sound{"rain", "heavy-rain", C::bed,
          [](Scene& s) {
              // A wide bed from 300 to 8000 and a brown one below 400 under the rain.
              bed(s, {.highpass = 300, .lowpass = 8000, .level = 0.35, .shortest = 10, .sweep = 0.5});
              bed(s, {.colour = Colour::brown, .highpass = 30, .lowpass = 400, .level = 0.3});
              // perSecond 250, the densest rain in the catalogue; surfaceHz 0 as in light-rain and
              // thunder.
              rain(s, {.perSecond = 250,
                       .low = 1000,
                       .high = 9000,
                       .bubbles = 0.2,
                       .surfaceHz = 0,
                       .surfaceDecay = 0.03,
                       .level = 0.6,
                       .spread = 0.8});
          }},
    Sound{"rain", "light-rain", C::events,
          [](Scene& s) {
              // A faint bed from 600 to 8000 with wanderDb 4.
              bed(s, {.highpass = 600, .lowpass = 8000, .level = 0.06, .wanderDb = 4, .sweep = 0.5});
              // perSecond 30, the sparsest rain, with bubbles 0.4, the most of any rain layer.
              rain(s, {.perSecond = 30,
                       .low = 1500,
                       .high = 9000,
                       .bubbles = 0.4,
                       .surfaceHz = 0,
                       .surfaceDecay = 0.03,
                       .level = 0.6,
                       .spread = 0.8});
          }},
    Sound{"rain", "rain-on-car-roof", C::bed,
          [](Scene& s) {
              // A faint bed from 300 to 5000 under the roof.
              bed(s, {.highpass = 300, .lowpass = 5000, .level = 0.08, .sweep = 0.4});
              // surfaceHz 420 and surfaceDecay 0.04, the longest surfaceDecay of the rain layers.
              rain(s, {.perSecond = 70,
                       .low = 800,
                       .high = 4000,
                       .bubbles = 0.05,
                       .surfaceHz = 420,
                       .surfaceDecay = 0.04,
                       .level = 0.8,
                       .spread = 0.8});
          }},
    Sound{"rain", "rain-on-leaves", C::events,
          [](Scene& s) {
              // A faint bright bed from 800 to 9000.
              bed(s, {.highpass = 800,
                      .lowpass = 9000,
                      .level = 0.08,
                      .wanderDb = 4,
                      .shortest = 10,
                      .sweep = 0.5});
              // The highest range, 2500 to 10000, with surfaceHz 1800 and spread 0.9.
              rain(s, {.perSecond = 90,
                       .low = 2500,
                       .high = 10000,
                       .bubbles = 0.1,
                       .surfaceHz = 1800,
                       .surfaceDecay = 0.012,
                       .level = 0.6,
                       .spread = 0.9});
          }},
    Sound{"rain", "rain-on-tent", C::bed,
          [](Scene& s) {
              // A faint bed from 150 to 3000.
              bed(s, {.highpass = 150, .lowpass = 3000, .level = 0.06, .sweep = 0.4});
              // The lowest range, 250 to 1500, with surfaceHz 180 and bubbles 0.0.
              rain(s, {.perSecond = 60,
                       .low = 250,
                       .high = 1500,
                       .bubbles = 0.0,
                       .surfaceHz = 180,
                       .surfaceDecay = 0.025,
                       .level = 1.0,
                       .spread = 0.8});
          }},
    Sound{"rain", "rain-on-umbrella", C::bed,
          [](Scene& s) {
              // A faint bed from 400 to 6000.
              bed(s, {.highpass = 400, .lowpass = 6000, .level = 0.06, .sweep = 0.4});
              // A 700 to 3500 range with surfaceHz 900 and bubbles 0.0.
              rain(s, {.perSecond = 80,
                       .low = 700,
                       .high = 3500,
                       .bubbles = 0.0,
                       .surfaceHz = 900,
                       .surfaceDecay = 0.015,
                       .level = 1.0,
                       .spread = 0.8});
          }},
    Sound{"rain", "rain-on-window", C::events,
          [](Scene& s) {
              // A faint bed from 500 to 6000 with wanderDb 4.
              bed(s, {.highpass = 500, .lowpass = 6000, .level = 0.05, .wanderDb = 4, .sweep = 0.5});
              // surfaceHz 3200, the highest, with surfaceDecay 0.008, the shortest, and spread
              // 1.0, the widest of the rain layers.
              rain(s, {.perSecond = 35,
                       .low = 2500,
                       .high = 9000,
                       .bubbles = 0.1,
                       .surfaceHz = 3200,
                       .surfaceDecay = 0.008,
                       .level = 0.8,
                       .spread = 1.0});
          }},
    Sound{"rain", "thunder", C::events,
          [](Scene& s) {
              // Thunder at meanGap 16 and full level.
              thunder(s, {.meanGap = 16, .level = 1.0});
              // A faint bed from 500 to 7000.
              bed(s, {.highpass = 500, .lowpass = 7000, .level = 0.06, .wanderDb = 4, .sweep = 0.5});
              // Rain at perSecond 40 and level 0.4 under the thunder.
              rain(s, {.perSecond = 40,
                       .low = 1500,
                       .high = 9000,
                       .bubbles = 0.3,
                       .surfaceHz = 0,
                       .surfaceDecay = 0.03,
                       .level = 0.4,
                       .spread = 0.8});
          }},
    // things
    Sound{"things", "boiling-water", C::bed,
          [](Scene& s) {
              // Dense bubbles at perSecond 60 and full level.
              bubbles(
                  s,
                  {.perSecond = 60, .smallestMm = 1, .largestMm = 5, .cv = 1.4, .level = 1.0, .ring = 1.0});
              // A faint bed with wanderDb 5 and sweep 0.5.
              bed(s, {.highpass = 300,
                      .lowpass = 3000,
                      .level = 0.05,
                      .wanderDb = 5,
                      .shortest = 8,
                      .sweep = 0.5});
          }},
    Sound{"things", "bubbles", C::events,
          [](Scene& s) {
              // Fewer, larger bubbles: perSecond 5 up to largestMm 9.
              bubbles(
                  s, {.perSecond = 5, .smallestMm = 2, .largestMm = 9, .cv = 1.3, .level = 1.0, .ring = 1.2});
              // A faint brown bed below 300.
              bed(s, {.colour = Colour::brown, .highpass = 20, .lowpass = 300, .level = 0.05});
          }},
    Sound{"things", "ceiling-fan", C::bed,
          [](Scene& s) {
              // A bed from 150 to 1500 at 0.3.
              bed(s, {.highpass = 150, .lowpass = 1500, .level = 0.3, .wanderDb = 2});
              // A hum at pitch 75 with pulse 0.5 at pulseHz 3.6.
              hum(s, {.pitch = 75,
                      .harmonics = 4,
                      .rolloff = 0.5,
                      .wanderCents = 25,
                      .level = 0.05,
                      .shortest = 12,
                      .pulse = 0.5,
                      .pulseHz = 3.6});
              // Wind with gustDb 3, the lowest gustDb in the catalogue.
              wind(s, {.centre = 500, .q = 0.8, .level = 0.15, .gustDb = 3, .shortest = 10});
          }},
    Sound{"things", "clock", C::rhythmic,
          [](Scene& s) {
              // Single strikes at two fixed pitches, 2800 and 2200, with meanGap 1.0 and lullDepth
              // 0, the only strikes preset with no lull depth.
              strikes(s, {.ratios = kKnock,
                          .pitches = {2800, 2200},
                          .decay = 0.012,
                          .partialDecay = 0.6,
                          .rolloff = 0.6,
                          .click = 0.6,
                          .timing = {.meanGap = 1.0, .cv = 0.01, .lullDepth = 0, .lullPeriod = 30},
                          .level = 1.0,
                          .panLow = -0.05,
                          .panHigh = 0.05,
                          .repeatMin = 1,
                          .repeatMax = 1,
                          .repeatGap = 0});
              // Room tone at 0.03.
              roomTone(s, 0.03);
          }},
    Sound{"things", "dryer", C::bed,
          [](Scene& s) {
              // A hum at pitch 50 with pulseHz 0.9.
              hum(s, {.pitch = 50,
                      .harmonics = 5,
                      .rolloff = 0.6,
                      .wanderCents = 25,
                      .level = 0.08,
                      .shortest = 10,
                      .pulse = 0.3,
                      .pulseHz = 0.9});
              // tumble(s, 0.8, 0.6, 0).
              tumble(s, 0.8, 0.6, 0);
              // clinks(s, 2.5, 0.1): meanGap 2.5 and level 0.1.
              clinks(s, 2.5, 0.1);
          }},
    Sound{"things", "keyboard", C::events,
          [](Scene& s) {
              // typing(s, 1.0, 1.2, 1500, 4000): the office's typing at full level and meanGap 1.2
              // instead of 1.5.
              typing(s, 1.0, 1.2, 1500, 4000);
              // Room tone at 0.03.
              roomTone(s, 0.03);
          }},
    Sound{"things", "morse-code", C::rhythmic,
          [](Scene& s) {
              // morse(s, 700, 0.5) is the only use of morse.
              morse(s, 700, 0.5);
              // A bed from 300 to 3000 with wanderDb 5 and shortest 6.
              bed(s, {.highpass = 300, .lowpass = 3000, .level = 0.08, .wanderDb = 5, .shortest = 6});
          }},
    Sound{"things", "paper", C::events,
          [](Scene& s) {
              // Dense crackle at perSecond 60 between 1500 and 9000 with longest 0.006.
              crackle(
                  s, {.perSecond = 60, .low = 1500, .high = 9000, .cv = 2.0, .level = 0.6, .longest = 0.006});
              // tumble(s, 3, 0.2, 1).
              tumble(s, 3, 0.2, 1);
              // Room tone at 0.02.
              roomTone(s, 0.02);
          }},
    Sound{"things", "singing-bowl", C::events,
          [](Scene& s) {
              // kTube strikes between 200 and 240 with decay 8, the longest decay in the
              // catalogue, one at a time and beat 1.1.
              strikes(s, {.ratios = kTube,
                          .low = 200,
                          .high = 240,
                          .decay = 8,
                          .partialDecay = 0.55,
                          .rolloff = 0.7,
                          .click = 0.05,
                          .beat = 1.1,
                          .timing = {.meanGap = 12, .cv = 0.5, .lullDepth = 0.3, .lullPeriod = 30},
                          .level = 1.0,
                          .panLow = -0.3,
                          .panHigh = 0.3,
                          .repeatMin = 1,
                          .repeatMax = 1,
                          .repeatGap = 0});
              // Room tone at 0.02.
              roomTone(s, 0.02);
          }},
    Sound{"things", "slide-projector", C::events,
          [](Scene& s) {
              // A hum at pitch 100 with pulse 0.1 at pulseHz 25.
              hum(s, {.pitch = 100,
                      .harmonics = 6,
                      .rolloff = 0.6,
                      .wanderCents = 8,
                      .level = 0.05,
                      .shortest = 12,
                      .pulse = 0.1,
                      .pulseHz = 25});
              // A bed from 200 to 2000 with its level left at the default.
              bed(s, {.highpass = 200, .lowpass = 2000, .wanderDb = 2});
              // Paired knocks: repeatMin and repeatMax both 2, spaced 0.35, at meanGap 8.
              strikes(s, {.ratios = kKnock,
                          .low = 300,
                          .high = 500,
                          .decay = 0.03,
                          .partialDecay = 0.6,
                          .rolloff = 0.6,
                          .click = 0.8,
                          .timing = {.meanGap = 8, .cv = 0.4, .lullDepth = 0.3, .lullPeriod = 30},
                          .level = 1.0,
                          .panLow = -0.1,
                          .panHigh = 0.1,
                          .repeatMin = 2,
                          .repeatMax = 2,
                          .repeatGap = 0.35});
          }},
    Sound{"things", "tuning-radio", C::events,
          [](Scene& s) {
              // tuning(s, 0.3) is the only use of tuning.
              tuning(s, 0.3);
              // A white bed with its level left at the default, wanderDb 6 and shortest 5.
              bed(s, {.colour = Colour::white,
                      .highpass = 300,
                      .lowpass = 5000,
                      .wanderDb = 6,
                      .shortest = 5,
                      .sweep = 0.5});
              // Sparse crackle at perSecond 15 with longest 0.002.
              crackle(
                  s, {.perSecond = 15, .low = 1000, .high = 5000, .cv = 1.5, .level = 0.3, .longest = 0.002});
          }},
    Sound{"things", "typewriter", C::events,
          [](Scene& s) {
              // typing(s, 1.0, 1.8, 600, 1800): lower and sparser than the keyboard.
              typing(s, 1.0, 1.8, 600, 1800);
              // A bell-like strike on ratios written inline, 2400 to 2700, one at a time at
              // meanGap 15, panned between 0.4 and 0.6.
              strikes(s, {.ratios = {1.0, 2.76, 5.4},
                          .low = 2400,
                          .high = 2700,
                          .decay = 0.5,
                          .partialDecay = 0.6,
                          .rolloff = 0.4,
                          .click = 0.2,
                          .timing = {.meanGap = 15, .cv = 0.5, .lullDepth = 0.3, .lullPeriod = 30},
                          .level = 0.4,
                          .panLow = 0.4,
                          .panHigh = 0.6,
                          .repeatMin = 1,
                          .repeatMax = 1,
                          .repeatGap = 0});
              // Room tone at 0.03.
              roomTone(s, 0.03);
          }},
    Sound{"things", "vinyl-effect", C::events,
          [](Scene& s) {
              // Frequent fine crackle: perSecond 12 between 1500 and 8000 with longest 0.0015.
              crackle(
                  s,
                  {.perSecond = 12, .low = 1500, .high = 8000, .cv = 1.3, .level = 1.0, .longest = 0.0015});
              // Rare loud crackle: perSecond 0.5 at level 2.0, the highest level in the catalogue,
              // with longest 0.004.
              crackle(
                  s, {.perSecond = 0.5, .low = 300, .high = 2000, .cv = 1.0, .level = 2.0, .longest = 0.004});
              // A faint bed from 100 to 2000.
              bed(s, {.highpass = 100, .lowpass = 2000, .level = 0.03, .wanderDb = 1, .shortest = 10});
              // A brown bed below lowpass 80 with its level left at the default.
              bed(s, {.colour = Colour::brown, .highpass = 20, .lowpass = 80, .shortest = 6});
          }},
    Sound{"things", "washing-machine", C::bed,
          [](Scene& s) {
              // A hum at pitch 45 with pulseHz 0.7.
              hum(s, {.pitch = 45,
                      .harmonics = 6,
                      .rolloff = 0.6,
                      .wanderCents = 30,
                      .level = 0.06,
                      .shortest = 8,
                      .pulse = 0.3,
                      .pulseHz = 0.7});
              // tumble(s, 1.3, 0.6, 1).
              tumble(s, 1.3, 0.6, 1);
          }},
    Sound{"things", "wind-chimes", C::events,
          [](Scene& s) {
              // Six fixed pitches, the most of any strikes preset, at meanGap 0.9 with one to
              // three repeats spaced 0.25.
              strikes(s, {.ratios = kTube,
                          .pitches = {1046.5, 1174.7, 1318.5, 1568, 1760, 2093},
                          .decay = 2.5,
                          .partialDecay = 0.5,
                          .rolloff = 0.4,
                          .click = 0.15,
                          .beat = 0.7,
                          .timing = {.meanGap = 0.9, .cv = 1.4, .lullDepth = 1.3, .lullPeriod = 10},
                          .level = 0.4,
                          .panLow = -0.7,
                          .panHigh = 0.7,
                          .repeatMin = 1,
                          .repeatMax = 3,
                          .repeatGap = 0.25});
              // The same wind as walk-on-leaves but at level 0.08.
              wind(s, {.centre = 500, .q = 0.8, .level = 0.08, .gustDb = 6, .shortest = 10, .rustle = 0.3});
          }},
    Sound{"things", "windshield-wipers", C::rhythmic,
          [](Scene& s) {
              // tumble(s, 1.2, 0.4, 1).
              tumble(s, 1.2, 0.4, 1);
              // Rain at perSecond 50 with surfaceHz 1500 and surfaceDecay 0.01.
              rain(s, {.perSecond = 50,
                       .low = 800,
                       .high = 4000,
                       .bubbles = 0.05,
                       .surfaceHz = 1500,
                       .surfaceDecay = 0.01,
                       .level = 0.5,
                       .spread = 0.8});
              // A hum at pitch 40 with six harmonics at 0.03.
              hum(s, {.pitch = 40,
                      .harmonics = 6,
                      .rolloff = 0.7,
                      .wanderCents = 20,
                      .level = 0.03,
                      .shortest = 10});
          }},
    // transport
    Sound{
        "transport", "airplane", C::bed,
        [](Scene& s) {
            // A bed from 60 to 1200 at 0.5 and a brown one below 300 at 0.5.
            bed(s,
                {.highpass = 60, .lowpass = 1200, .level = 0.5, .wanderDb = 2, .shortest = 15, .sweep = 0.3});
            bed(s, {.colour = Colour::brown,
                    .highpass = 20,
                    .lowpass = 300,
                    .level = 0.5,
                    .wanderDb = 2,
                    .shortest = 15});
            // A hum at pitch 110 with five harmonics at 0.02.
            hum(s, {.pitch = 110,
                    .harmonics = 5,
                    .rolloff = 0.5,
                    .wanderCents = 8,
                    .level = 0.02,
                    .shortest = 12});
            // chimeTones(s, 35, 0.06): the quietest of the four chimeTones callers.
            chimeTones(s, 35, 0.06);
        }},
    Sound{"transport", "inside-a-train", C::rhythmic,
          [](Scene& s) {
              // A brown bed below 500 at 0.5 with sweep 0.3.
              bed(s, {.colour = Colour::brown,
                      .highpass = 20,
                      .lowpass = 500,
                      .level = 0.5,
                      .shortest = 10,
                      .sweep = 0.3});
              // Paired knocks with repeatMin and repeatMax both 2, spaced 0.2, at meanGap 1.1 and
              // between 90 and 160, lower than the train sound's 150 to 300 at 0.18 and 1.0.
              strikes(s, {.ratios = kKnock,
                          .low = 90,
                          .high = 160,
                          .decay = 0.05,
                          .partialDecay = 0.6,
                          .rolloff = 0.5,
                          .click = 1.0,
                          .timing = {.meanGap = 1.1, .cv = 0.35, .lullDepth = 0.3, .lullPeriod = 20},
                          .level = 0.8,
                          .panLow = -0.4,
                          .panHigh = 0.4,
                          .repeatMin = 2,
                          .repeatMax = 2,
                          .repeatGap = 0.2});
              // Three talkers at 0.08 with lowpass 1500.
              babble(s, {.talkers = 3,
                         .level = 0.08,
                         .lowpass = 1500,
                         .pitchLow = 90,
                         .pitchHigh = 220,
                         .syllableRate = 4.5,
                         .wanderDb = 4});
          }},
    Sound{"transport", "rowing-boat", C::events,
          [](Scene& s) {
              // lapping(s, 0.6).
              lapping(s, 0.6);
              // tumble(s, 4.0, 0.5, 1).
              tumble(s, 4.0, 0.5, 1);
              // A short, noisy call (noise 0.6) at meanGap 4.0 and level 0.15.
              calls(s, {.pitch = 260,
                        .pitchSpread = 0.2,
                        .glide = 0.3,
                        .arch = 0.2,
                        .length = 0.25,
                        .syllablesMin = 1,
                        .syllablesMax = 2,
                        .syllableGap = 0.1,
                        .harmonics = 0.9,
                        .noise = 0.6,
                        .formants = {400, 900, 0},
                        .meanGap = 4.0,
                        .cv = 0.4,
                        .level = 0.15,
                        .distance = 0.2});
          }},
    Sound{"transport", "sailboat", C::bed,
          [](Scene& s) {
              // lapping(s, 0.5).
              lapping(s, 0.5);
              // Wind with howl 0.1 at howlHz 700, the highest howlHz in the catalogue.
              wind(s, {.centre = 450,
                       .q = 0.8,
                       .level = 0.4,
                       .gustDb = 8,
                       .shortest = 8,
                       .howl = 0.1,
                       .howlHz = 700});
              // kGlass strikes between 900 and 1600, lower than clinks' 2000 to 5500, at level
              // 0.1.
              strikes(s, {.ratios = kGlass,
                          .low = 900,
                          .high = 1600,
                          .decay = 0.3,
                          .partialDecay = 0.6,
                          .rolloff = 0.6,
                          .click = 0.3,
                          .timing = {.meanGap = 4, .cv = 1.1, .lullDepth = 0.8, .lullPeriod = 15},
                          .level = 0.1,
                          .panLow = -0.6,
                          .panHigh = 0.6,
                          .repeatMin = 1,
                          .repeatMax = 2,
                          .repeatGap = 0.2});
          }},
    Sound{"transport", "submarine", C::events,
          [](Scene& s) {
              // A brown bed from highpass 10 to lowpass 300 at 0.5.
              bed(s, {.colour = Colour::brown, .highpass = 10, .lowpass = 300, .level = 0.5, .sweep = 0.5});
              // A hum at pitch 55 with eight harmonics at 0.04.
              hum(s, {.pitch = 55,
                      .harmonics = 8,
                      .rolloff = 0.7,
                      .wanderCents = 10,
                      .level = 0.04,
                      .shortest = 12});
              // sonar(s, 0.3) is the only use of sonar.
              sonar(s, 0.3);
          }},
    Sound{"transport", "train", C::rhythmic,
          [](Scene& s) {
              // A brown bed below 900 at 0.4 with sweep 0.4.
              bed(s, {.colour = Colour::brown,
                      .highpass = 30,
                      .lowpass = 900,
                      .level = 0.4,
                      .shortest = 10,
                      .sweep = 0.4});
              // Paired knocks with repeatMin and repeatMax both 2, spaced 0.18, at meanGap 1.0
              // between 150 and 300.
              strikes(s, {.ratios = kKnock,
                          .low = 150,
                          .high = 300,
                          .decay = 0.04,
                          .partialDecay = 0.6,
                          .rolloff = 0.5,
                          .click = 1.0,
                          .timing = {.meanGap = 1.0, .cv = 0.35, .lullDepth = 0.3, .lullPeriod = 20},
                          .level = 1.0,
                          .panLow = -0.5,
                          .panHigh = 0.5,
                          .repeatMin = 2,
                          .repeatMax = 2,
                          .repeatGap = 0.18});
              // Sparse traffic with horns 1.0, the most horns of any traffic layer.
              traffic(s, {.meanGap = 40, .length = 4, .level = 0.3, .horns = 1.0});
          }},
    // urban
    Sound{"urban", "ambulance-siren", C::events,
          [](Scene& s) {
              // Two traffic layers: one with sirens 1.0 and long passes (length 16), and a quieter
              // ordinary flow beneath it.
              traffic(s, {.meanGap = 14, .length = 16, .level = 1.0, .sirens = 1.0});
              // The ordinary flow: meanGap 5 and length 7 at 0.3 with horns 0.05.
              traffic(s, {.meanGap = 5, .length = 7, .level = 0.3, .horns = 0.05});
              // A brown bed with its level left at the default.
              bed(s, {.colour = Colour::brown, .highpass = 30, .lowpass = 500});
          }},
    Sound{"urban", "busy-street", C::events,
          [](Scene& s) {
              // Traffic at meanGap 3 with horns 0.1.
              traffic(s, {.meanGap = 3, .length = 7, .level = 0.7, .horns = 0.1});
              // Six talkers at 0.2.
              babble(s, {.talkers = 6,
                         .level = 0.2,
                         .lowpass = 2500,
                         .pitchLow = 90,
                         .pitchHigh = 250,
                         .syllableRate = 5,
                         .wanderDb = 3});
              // passersBy(s, 0.12) gives walker levels 0.12, 0.084 and 0.06.
              passersBy(s, 0.12);
              // A brown bed below 600 at 0.2.
              bed(s, {.colour = Colour::brown, .highpass = 30, .lowpass = 600, .level = 0.2});
          }},
    Sound{"urban", "crowd", C::bed,
          [](Scene& s) {
              // The nearer talkers, and the murmur of the many further off.
              babble(s, {.talkers = 16,
                         .level = 0.8,
                         .lowpass = 3500,
                         .pitchLow = 85,
                         .pitchHigh = 260,
                         .syllableRate = 5,
                         .wanderDb = 5});
              // A bed from 150 to 1500 at 0.25 under the talkers.
              bed(s, {.highpass = 150,
                      .lowpass = 1500,
                      .level = 0.25,
                      .wanderDb = 4,
                      .shortest = 10,
                      .sweep = 0.3});
          }},
    Sound{"urban", "fireworks", C::events,
          [](Scene& s) {
              // fireworks(s, 1.0) is the only use of fireworks.
              fireworks(s, 1.0);
              // Six talkers at 0.1 with wanderDb 5.
              babble(s, {.talkers = 6,
                         .level = 0.1,
                         .lowpass = 2000,
                         .pitchLow = 100,
                         .pitchHigh = 260,
                         .syllableRate = 4,
                         .wanderDb = 5});
          }},
    Sound{"urban", "highway", C::bed,
          [](Scene& s) {
              // meanGap 1.0, the densest traffic in the catalogue, with horns 0.01.
              traffic(s, {.meanGap = 1.0, .length = 6, .level = 0.8, .horns = 0.01});
              // A bed from 100 to 2500 at 0.15.
              bed(s, {.highpass = 100,
                      .lowpass = 2500,
                      .level = 0.15,
                      .wanderDb = 4,
                      .shortest = 8,
                      .sweep = 0.4});
          }},
    Sound{"urban", "road", C::bed,
          [](Scene& s) {
              // Traffic at meanGap 6 and full level with horns 0.02.
              traffic(s, {.meanGap = 6, .length = 8, .level = 1.0, .horns = 0.02});
              // A brown bed with its level left at the default.
              bed(s, {.colour = Colour::brown, .highpass = 20, .lowpass = 300});
          }},
    Sound{"urban", "traffic", C::bed,
          [](Scene& s) {
              // Traffic at meanGap 2.5 with horns 0.12.
              traffic(s, {.meanGap = 2.5, .length = 7, .level = 0.8, .horns = 0.12});
              // A brown bed below 500 at 0.2 with sweep 0.4.
              bed(s, {.colour = Colour::brown, .highpass = 30, .lowpass = 500, .level = 0.2, .sweep = 0.4});
          }},
};

} // namespace

// Views the static array, so the span and any pointer into it stay valid for the whole program;
// entries keep the order written above.
std::span<const Sound> catalogue() {
    return kCatalogue;
}

// Scans the array in order, comparing ids exactly and case-sensitively, and returns the first
// match; an unknown or empty id gives nullptr, and if an id appeared twice only its first entry
// could be found.
const Sound* findSound(std::string_view id) {
    for (const Sound& sound : kCatalogue)
        if (sound.id == id)
            return &sound;
    return nullptr;
}

// Only Character::exact picks kExactSeconds, which covers the five binaural and three noise
// entries; bed, events and rhythmic all get kLoopSeconds.
double defaultSeconds(const Sound& sound) {
    return sound.character == Character::exact ? kExactSeconds : kLoopSeconds;
}

// The seed depends only on the id's bytes, not on seconds or the entry's position, so moving an
// entry keeps its seed while renaming it changes the seed.
Scene render(const Sound& sound, double seconds) {
    // FNV-1a of the id: each sound its own, stable seed.
    std::uint64_t seed = 0xcbf29ce484222325ull;
    // Each byte goes through uint8_t so a char above 127 is not sign-extended where char is
    // signed; the unsigned multiply wraps modulo 2^64.
    for (char c : sound.id)
        seed = (seed ^ std::uint8_t(c)) * 0x100000001b3ull;
    Scene scene(kRate, seconds, seed);
    sound.paint(scene);
    // finish runs last, after every layer the painter has added to the scene.
    scene.finish(kMeanDb);
    return scene;
}

} // namespace tavrin::synth
