#include "library.h"

#include "models.h"

#include <array>

namespace tavrin::synth {

namespace {

using C = Character;

// Partials of struck bodies.
const std::vector<double> kBell{0.5, 1.0,  1.19, 1.5, 2.0,
                                2.5, 2.67, 3.0,  4.0};  // hum, prime, tierce, quint, nominal...
const std::vector<double> kTube{1.0, 2.76, 5.40, 8.93}; // a free bar or tube: chimes, bowls
const std::vector<double> kGlass{1.0, 2.32, 4.25, 6.63};
const std::vector<double> kKnock{1.0, 1.52, 2.31};

// Recurring parts of several sounds.
void songbirds(Scene& s, double level, double distance) {
    // A warbler's fast descending trill, a finch's rising notes, a tit's two-note call, a blackbird's phrase.
    calls(s, {3800, 0.12, -0.6, 0.1, 0.045, 5, 14, 0.02, 0, 0, 0.15, 0.02, {}, 2.5, 1.1, level, distance});
    calls(s,
          {3000, 0.15, 0.7, 0.0, 0.08, 2, 6, 0.05, 30, 0.03, 0.2, 0.02, {}, 3.5, 0.9, level * 0.8, distance});
    calls(
        s,
        {5200, 0.08, -0.2, 0.0, 0.1, 2, 6, 0.12, 0, 0, 0.1, 0.01, {}, 4.0, 0.8, level * 0.6, distance + 0.1});
    calls(s,
          {1900, 0.2, 0.3, 0.6, 0.22, 3, 7, 0.07, 8, 0.02, 0.3, 0.03, {}, 5.0, 0.7, level, distance + 0.15});
}
void crickets(Scene& s, double level, int count) {
    for (int c = 0; c < count; ++c)
        calls(s, {4500 + 250.0 * c,
                  0.01,
                  0,
                  0,
                  0.018,
                  3,
                  4,
                  0.03,
                  0,
                  0,
                  0.08,
                  0.05,
                  {},
                  0.45 + 0.1 * c,
                  0.35,
                  level,
                  0.1 * c,
                  -0.9 + 0.6 * c,
                  -0.5 + 0.6 * c});
}
void dogs(Scene& s, double level, double distance) {
    calls(s, {520,
              0.15,
              -0.5,
              0.4,
              0.16,
              1,
              4,
              0.22,
              0,
              0,
              0.8,
              0.35,
              {600, 1500, 2600},
              5,
              1.2,
              level,
              distance});
    calls(s, {380,
              0.12,
              -0.4,
              0.3,
              0.2,
              1,
              3,
              0.3,
              0,
              0,
              0.85,
              0.3,
              {500, 1200, 2400},
              8,
              1.0,
              level * 0.7,
              distance + 0.3});
}
void roomTone(Scene& s, double level) {
    bed(s, {Colour::brown, 30, 300, level, 2, 15, 0});
}
void clinks(Scene& s, double meanGap, double level) {
    strikes(s, {kGlass,
                {},
                2000,
                5500,
                0.18,
                0.6,
                0.6,
                0.3,
                0,
                {meanGap, 1.3, 0.8, 10},
                level,
                -0.9,
                0.9,
                1,
                3,
                0.09});
}
void chimeTones(Scene& s, double meanGap, double level) {
    // A public-address chime: two or three notes of a major chord.
    strikes(s, {{1.0, 2.0, 3.0},
                {523.25, 659.25, 783.99},
                0,
                0,
                1.2,
                0.5,
                0.3,
                0,
                0,
                {meanGap, 0.5, 0.3, 30},
                level,
                -0.3,
                0.3,
                2,
                3,
                0.45});
}
void typing(Scene& s, double level, double meanGap, double low, double high) {
    strikes(s, {kKnock,
                {},
                low,
                high,
                0.012,
                0.7,
                0.7,
                0.8,
                0,
                {meanGap, 1.0, 1.4, 8},
                level,
                -0.3,
                0.3,
                3,
                9,
                0.13});
}
void lapping(Scene& s, double level) {
    waves(s, {2.2, 1.6, level, 1200});
}

constexpr std::array kCatalogue{
    // animals
    Sound{"animals", "beehive", C::bed,
          [](Scene& s) {
              swarm(s, 14, 0.02);
              bed(s, {Colour::brown, 60, 500, 0.3, 3, 10, 0.5});
          }},
    Sound{"animals", "birds", C::events,
          [](Scene& s) {
              songbirds(s, 0.5, 0.0);
              bed(s, {Colour::pink, 300, 4000, 0.03, 4, 12, 0.5});
          }},
    Sound{"animals", "cat-purring", C::rhythmic, [](Scene& s) { purr(s, 1.0); }},
    Sound{"animals", "chickens", C::events,
          [](Scene& s) {
              calls(s, {380,
                        0.15,
                        -0.2,
                        0.3,
                        0.09,
                        2,
                        7,
                        0.12,
                        0,
                        0,
                        0.75,
                        0.3,
                        {700, 1800, 2800},
                        1.8,
                        1.0,
                        0.6,
                        0.2});
              calls(s, {520,
                        0.1,
                        0.4,
                        0.5,
                        0.45,
                        1,
                        2,
                        0.1,
                        6,
                        0.02,
                        0.8,
                        0.25,
                        {800, 1900, 3000},
                        9,
                        0.8,
                        0.5,
                        0.3});
              bed(s, {Colour::pink, 200, 3000, 0.03, 3, 12, 0});
          }},
    Sound{"animals", "cows", C::events,
          [](Scene& s) {
              calls(s, {135,
                        0.12,
                        -0.3,
                        0.5,
                        2.0,
                        1,
                        1,
                        0,
                        5,
                        0.01,
                        0.88,
                        0.15,
                        {450, 900, 2400},
                        8,
                        0.7,
                        1.0,
                        0.3});
              bed(s, {Colour::pink, 150, 2500, 0.04, 3, 12, 0});
          }},
    Sound{"animals", "crickets", C::events,
          [](Scene& s) {
              crickets(s, 0.5, 4);
              bed(s, {Colour::brown, 40, 600, 0.15, 2, 15, 0});
          }},
    Sound{"animals", "crows", C::events,
          [](Scene& s) {
              calls(s, {560,
                        0.15,
                        -0.4,
                        0.2,
                        0.32,
                        2,
                        5,
                        0.25,
                        0,
                        0,
                        0.85,
                        0.45,
                        {1100, 1900, 3000},
                        4,
                        0.9,
                        1.0,
                        0.3});
              bed(s, {Colour::pink, 200, 3000, 0.03, 3, 12, 0});
          }},
    Sound{"animals", "dog-barking", C::events,
          [](Scene& s) {
              dogs(s, 1.0, 0.1);
              bed(s, {Colour::pink, 200, 2500, 0.02, 3, 12, 0});
          }},
    Sound{"animals", "frog", C::events,
          [](Scene& s) {
              calls(
                  s,
                  {290, 0.12, 0.2, 0, 0.07, 2, 3, 0.05, 0, 0, 0.8, 0.1, {500, 1400, 0}, 1.2, 0.8, 0.6, 0.1});
              calls(s, {420,
                        0.12,
                        -0.1,
                        0,
                        0.12,
                        1,
                        2,
                        0.1,
                        30,
                        0.04,
                        0.7,
                        0.1,
                        {700, 1800, 0},
                        2.0,
                        0.9,
                        0.4,
                        0.4});
              crickets(s, 0.06, 2);
              bed(s, {Colour::brown, 40, 600, 0.12, 2, 15, 0});
          }},
    Sound{"animals", "horse-gallop", C::rhythmic,
          [](Scene& s) {
              steps(s, {Surface::hooves, 0.42, 1.0, 0.0});
              bed(s, {Colour::pink, 200, 3000, 0.02, 3, 12, 0});
          }},
    Sound{"animals", "owl", C::events,
          [](Scene& s) {
              calls(s, {380, 0.05, -0.1, 0.05, 0.35, 2, 5, 0.25, 0, 0, 0.3, 0.08, {}, 7, 0.6, 1.0, 0.3});
              calls(s, {330, 0.05, -0.05, 0.1, 0.7, 1, 2, 0.3, 0, 0, 0.3, 0.1, {}, 12, 0.7, 0.5, 0.6});
              wind(s, {400, 0.8, 0.08, 6, 10, 0, 600, 0.2});
          }},
    Sound{
        "animals", "seagulls", C::events,
        [](Scene& s) {
            calls(
                s,
                {1500, 0.12, -0.6, 0.5, 0.35, 2, 6, 0.1, 0, 0, 0.6, 0.2, {2000, 3500, 0}, 3, 1.0, 0.8, 0.2});
            calls(
                s,
                {1900, 0.1, -0.2, 0.3, 0.12, 3, 8, 0.06, 0, 0, 0.5, 0.2, {2400, 3800, 0}, 5, 1.0, 0.5, 0.5});
            waves(s, {9, 7, 0.5, 2500});
        }},
    Sound{"animals", "sheep", C::events,
          [](Scene& s) {
              calls(s, {420,
                        0.15,
                        -0.1,
                        0.1,
                        0.8,
                        1,
                        1,
                        0,
                        7,
                        0.05,
                        0.85,
                        0.2,
                        {650, 1700, 2600},
                        5,
                        0.9,
                        1.0,
                        0.3});
              bed(s, {Colour::pink, 200, 3000, 0.03, 3, 12, 0});
          }},
    Sound{"animals", "whale", C::events,
          [](Scene& s) {
              calls(s, {150, 0.4, 0.8, 0.6, 3.5, 1, 3, 0.6, 0.5, 0.02, 0.5, 0.05, {}, 7, 0.6, 1.0, 0.4});
              calls(s, {400, 0.3, -1.0, 0.4, 1.5, 1, 2, 0.4, 0, 0, 0.4, 0.05, {}, 11, 0.6, 0.5, 0.6});
              bed(s, {Colour::brown, 20, 400, 0.4, 4, 12, 1.0});
              bubbles(s, {2, 2, 8, 1.5, 0.2, 1.0});
          }},
    Sound{"animals", "wolf", C::events,
          [](Scene& s) {
              calls(
                  s,
                  {480, 0.15, -0.4, 0.8, 3.0, 1, 1, 0, 5, 0.01, 0.5, 0.05, {800, 1600, 0}, 6, 0.7, 1.0, 0.4});
              calls(s, {600,
                        0.15,
                        -0.6,
                        0.6,
                        2.2,
                        1,
                        2,
                        0.4,
                        5,
                        0.015,
                        0.5,
                        0.05,
                        {900, 1800, 0},
                        9,
                        0.8,
                        0.6,
                        0.6});
              wind(s, {350, 0.8, 0.3, 6, 10, 0, 500, 0});
          }},
    Sound{"animals", "woodpecker", C::events,
          [](Scene& s) {
              strikes(s, {kKnock,
                          {},
                          900,
                          1400,
                          0.015,
                          0.6,
                          0.5,
                          0.6,
                          0,
                          {4.5, 0.6, 0.5, 20},
                          1.0,
                          -0.5,
                          0.5,
                          10,
                          22,
                          0.055});
              songbirds(s, 0.15, 0.5);
              bed(s, {Colour::pink, 300, 4000, 0.02, 3, 12, 0});
          }},
    // binaural
    Sound{"binaural", "binaural-alpha", C::exact, [](Scene& s) { binaural(s, 200, 10); }},
    Sound{"binaural", "binaural-beta", C::exact, [](Scene& s) { binaural(s, 220, 20); }},
    Sound{"binaural", "binaural-delta", C::exact, [](Scene& s) { binaural(s, 150, 2); }},
    Sound{"binaural", "binaural-gamma", C::exact, [](Scene& s) { binaural(s, 240, 40); }},
    Sound{"binaural", "binaural-theta", C::exact, [](Scene& s) { binaural(s, 180, 6); }},
    // nature
    Sound{"nature", "campfire", C::events,
          [](Scene& s) {
              fire(s, {25, 0.5, 1.0, 0.3, 1.0});
          }},
    Sound{"nature", "droplets", C::events,
          [](Scene& s) {
              bubbles(s, {1.5, 2, 5, 0.9, 1.0, 6.0});
              roomTone(s, 0.06);
          }},
    Sound{"nature", "howling-wind", C::bed,
          [](Scene& s) {
              wind(s, {500, 0.7, 1.0, 9, 7, 0.6, 550, 0});
          }},
    Sound{"nature", "jungle", C::events,
          [](Scene& s) {
              songbirds(s, 0.3, 0.3);
              calls(s, {900, 0.3, 0.5, 0.8, 0.3, 2, 5, 0.15, 0, 0, 0.6, 0.1, {}, 6, 0.9, 0.4, 0.5});
              calls(s, {5200, 0.05, 0, 0, 1.5, 1, 1, 0, 60, 0.01, 0.3, 0.6, {}, 4, 0.8, 0.15, 0.4});
              crickets(s, 0.1, 3);
              bed(s, {Colour::pink, 300, 6000, 0.05, 3, 10, 0.5});
          }},
    Sound{"nature", "river", C::bed,
          [](Scene& s) {
              bed(s, {Colour::pink, 200, 3000, 0.3, 3, 10, 0.6});
              bubbles(s, {80, 1, 6, 1.2, 0.25, 1.0});
          }},
    Sound{"nature", "walk-in-snow", C::events,
          [](Scene& s) {
              steps(s, {Surface::snow, 0.6, 1.0, 0.0});
              wind(s, {400, 0.8, 0.05, 6, 10, 0, 600, 0});
          }},
    Sound{"nature", "walk-on-gravel", C::events,
          [](Scene& s) {
              steps(s, {Surface::gravel, 0.55, 1.0, 0.0});
              bed(s, {Colour::brown, 30, 300, 0.05, 3, 12, 0});
          }},
    Sound{"nature", "walk-on-leaves", C::events,
          [](Scene& s) {
              steps(s, {Surface::leaves, 0.6, 1.0, 0.0});
              wind(s, {500, 0.8, 0.03, 6, 10, 0, 600, 0.3});
          }},
    Sound{"nature", "waterfall", C::bed,
          [](Scene& s) {
              bed(s, {Colour::white, 100, 6000, 0.25, 2, 8, 0.4});
              bed(s, {Colour::brown, 20, 250, 0.8, 3, 10, 0});
              bubbles(s, {150, 0.8, 4, 1.0, 0.15, 1.0});
          }},
    Sound{"nature", "waves", C::events,
          [](Scene& s) {
              waves(s, {9, 7.5, 1.0, 3000});
              bed(s, {Colour::brown, 20, 300, 0.3, 4, 12, 0.5});
          }},
    Sound{"nature", "wind-in-trees", C::bed,
          [](Scene& s) {
              wind(s, {700, 0.6, 0.4, 7, 6, 0, 600, 1.0});
          }},
    Sound{"nature", "wind", C::bed,
          [](Scene& s) {
              wind(s, {350, 0.7, 1.0, 9, 7, 0.15, 400, 0});
          }},
    // noise
    Sound{"noise", "brown-noise", C::exact, [](Scene& s) { noiseColour(s, Colour::brown); }},
    Sound{"noise", "pink-noise", C::exact, [](Scene& s) { noiseColour(s, Colour::pink); }},
    Sound{"noise", "white-noise", C::exact, [](Scene& s) { noiseColour(s, Colour::white); }},
    // places
    Sound{"places", "airport", C::events,
          [](Scene& s) {
              babble(s, {14, 0.5, 3000, 90, 240, 5, 0, 3});
              chimeTones(s, 25, 0.3);
              bed(s, {Colour::brown, 30, 200, 0.3, 2, 15, 0});
              steps(s, {Surface::pavement, 0.5, 0.15, 0.4});
          }},
    Sound{"places", "cafe", C::events,
          [](Scene& s) {
              babble(s, {8, 0.6, 3200, 90, 250, 5, 0, 3});
              clinks(s, 1.2, 0.25);
              roomTone(s, 0.1);
          }},
    Sound{"places", "carousel", C::rhythmic,
          [](Scene& s) {
              organ(s, 0.6);
              babble(s, {6, 0.25, 2500, 150, 300, 5, 0, 4});
          }},
    Sound{"places", "church", C::events,
          [](Scene& s) {
              strikes(s, {kBell,
                          {392, 440, 523.25},
                          0,
                          0,
                          3.5,
                          0.75,
                          0.7,
                          0.1,
                          1.2,
                          {12, 0.8, 0.3, 30},
                          0.6,
                          -0.4,
                          0.4,
                          3,
                          8,
                          1.8});
              babble(s, {4, 0.08, 1200, 90, 200, 4, 0.6, 3});
              roomTone(s, 0.12);
          }},
    Sound{"places", "construction-site", C::events,
          [](Scene& s) {
              strikes(s, {{1.0, 2.4, 4.1, 6.3},
                          {},
                          500,
                          1500,
                          0.08,
                          0.5,
                          0.6,
                          0.6,
                          0,
                          {3, 0.9, 1.0, 12},
                          1.0,
                          -0.7,
                          0.7,
                          3,
                          10,
                          0.35});
              hum(s, {32, 10, 0.8, 60, 0.08, 8, 0.2, 11});
              tumble(s, 4, 0.4, 0);
              bed(s, {Colour::brown, 40, 500, 0.15, 3, 10, 0});
          }},
    Sound{"places", "crowded-bar", C::events,
          [](Scene& s) {
              babble(s, {18, 0.7, 3000, 90, 250, 5.5, 0, 4});
              clinks(s, 0.8, 0.3);
              bed(s, {Colour::brown, 30, 150, 0.3, 3, 10, 0});
          }},
    Sound{"places", "laboratory", C::events,
          [](Scene& s) {
              hum(s, {60, 5, 0.5, 3, 0.04, 15, 0, 4});
              strikes(s, {{1.0},
                          {1760, 2093, 2637},
                          0,
                          0,
                          0.04,
                          1,
                          1,
                          0,
                          0,
                          {6, 0.9, 0.5, 20},
                          0.15,
                          -0.6,
                          0.6,
                          1,
                          3,
                          0.16});
              clinks(s, 5, 0.15);
              bubbles(s, {6, 1, 4, 1.5, 0.1, 1.0});
              bed(s, {Colour::pink, 200, 3000, 0.03, 2, 15, 0});
          }},
    Sound{"places", "laundry-room", C::bed,
          [](Scene& s) {
              hum(s, {50, 6, 0.6, 20, 0.05, 10, 0.3, 0.8});
              tumble(s, 0.9, 0.3, 0);
              tumble(s, 1.6, 0.2, 1);
              roomTone(s, 0.1);
          }},
    Sound{
        "places", "library", C::events,
        [](Scene& s) {
            roomTone(s, 0.08);
            babble(s, {3, 0.05, 2500, 100, 220, 4, 0.9, 3});
            strikes(
                s,
                {{1.0}, {}, 2500, 6000, 0.01, 1, 1, 1.0, 0, {7, 0.8, 0.6, 20}, 0.1, -0.8, 0.8, 4, 12, 0.03});
            steps(s, {Surface::pavement, 0.6, 0.06, -0.5});
        }},
    Sound{"places", "night-village", C::events,
          [](Scene& s) {
              crickets(s, 0.15, 3);
              dogs(s, 0.25, 0.8);
              calls(s, {380, 0.05, -0.1, 0.05, 0.35, 2, 5, 0.25, 0, 0, 0.3, 0.08, {}, 20, 0.6, 0.15, 0.7});
              bed(s, {Colour::brown, 20, 300, 0.1, 3, 12, 0});
          }},
    Sound{"places", "office", C::events,
          [](Scene& s) {
              babble(s, {4, 0.2, 3000, 90, 230, 4.5, 0, 4});
              typing(s, 0.4, 1.5, 1500, 4000);
              hum(s, {120, 4, 0.4, 4, 0.02, 15, 0, 4});
              roomTone(s, 0.08);
          }},
    Sound{"places", "restaurant", C::events,
          [](Scene& s) {
              babble(s, {10, 0.5, 3000, 90, 250, 4.5, 0, 3});
              clinks(s, 1.0, 0.35);
              roomTone(s, 0.12);
          }},
    Sound{"places", "subway-station", C::events,
          [](Scene& s) {
              babble(s, {10, 0.35, 2500, 90, 240, 5, 0, 3});
              traffic(s, {30, 14, 0.8, 0, 0});
              chimeTones(s, 30, 0.2);
              steps(s, {Surface::pavement, 0.5, 0.12, 0.3});
              bed(s, {Colour::brown, 30, 400, 0.3, 5, 10, 0});
          }},
    Sound{
        "places", "supermarket", C::events,
        [](Scene& s) {
            babble(s, {8, 0.3, 2500, 100, 250, 5, 0, 3});
            strikes(
                s,
                {{1.0}, {2600, 2900}, 0, 0, 0.05, 1, 1, 0, 0, {3, 0.9, 0.5, 15}, 0.12, -0.6, 0.6, 1, 2, 0.4});
            hum(s, {120, 3, 0.5, 5, 0.02, 15, 0, 4});
            chimeTones(s, 40, 0.15);
        }},
    Sound{"places", "temple", C::events,
          [](Scene& s) {
              strikes(
                  s,
                  {kTube, {}, 170, 260, 6, 0.6, 0.5, 0.1, 0.8, {14, 0.6, 0.4, 30}, 0.7, -0.4, 0.4, 1, 1, 0});
              babble(s, {4, 0.2, 1500, 95, 115, 1.2, 0.1, 3});
              roomTone(s, 0.08);
          }},
    Sound{"places", "underwater", C::bed,
          [](Scene& s) {
              bed(s, {Colour::brown, 10, 250, 0.6, 4, 10, 0.6});
              bubbles(s, {3, 2, 10, 1.5, 0.4, 1.5});
          }},
    // rain
    Sound{"rain", "heavy-rain", C::bed,
          [](Scene& s) {
              bed(s, {Colour::pink, 300, 8000, 0.35, 3, 10, 0.5});
              bed(s, {Colour::brown, 30, 400, 0.3, 3, 12, 0});
              rain(s, {250, 1000, 9000, 0.2, 0, 0.03, 0.6, 0.8});
          }},
    Sound{"rain", "light-rain", C::events,
          [](Scene& s) {
              bed(s, {Colour::pink, 600, 8000, 0.06, 4, 12, 0.5});
              rain(s, {30, 1500, 9000, 0.4, 0, 0.03, 0.6, 0.8});
          }},
    Sound{"rain", "rain-on-car-roof", C::events,
          [](Scene& s) {
              bed(s, {Colour::pink, 300, 5000, 0.08, 3, 12, 0.4});
              rain(s, {70, 800, 4000, 0.05, 420, 0.04, 0.8, 0.8});
          }},
    Sound{"rain", "rain-on-leaves", C::events,
          [](Scene& s) {
              bed(s, {Colour::pink, 800, 9000, 0.08, 4, 10, 0.5});
              rain(s, {90, 2500, 10000, 0.1, 1800, 0.012, 0.6, 0.9});
          }},
    Sound{"rain", "rain-on-tent", C::events,
          [](Scene& s) {
              bed(s, {Colour::pink, 150, 3000, 0.06, 3, 12, 0.4});
              rain(s, {60, 250, 1500, 0.0, 180, 0.025, 1.0, 0.8});
          }},
    Sound{"rain", "rain-on-umbrella", C::events,
          [](Scene& s) {
              bed(s, {Colour::pink, 400, 6000, 0.06, 3, 12, 0.4});
              rain(s, {80, 700, 3500, 0.0, 900, 0.015, 1.0, 0.8});
          }},
    Sound{"rain", "rain-on-window", C::events,
          [](Scene& s) {
              bed(s, {Colour::pink, 500, 6000, 0.05, 4, 12, 0.5});
              rain(s, {35, 2500, 9000, 0.1, 3200, 0.008, 0.8, 1.0});
          }},
    Sound{"rain", "thunder", C::events,
          [](Scene& s) {
              thunder(s, {16, 1.0});
              bed(s, {Colour::pink, 500, 7000, 0.06, 4, 12, 0.5});
              rain(s, {40, 1500, 9000, 0.3, 0, 0.03, 0.4, 0.8});
          }},
    // things
    Sound{"things", "boiling-water", C::bed,
          [](Scene& s) {
              bubbles(s, {60, 1, 5, 1.4, 1.0, 1.0});
              bed(s, {Colour::pink, 300, 3000, 0.05, 5, 8, 0.5});
          }},
    Sound{"things", "bubbles", C::events,
          [](Scene& s) {
              bubbles(s, {5, 2, 9, 1.3, 1.0, 1.2});
              bed(s, {Colour::brown, 20, 300, 0.05, 3, 12, 0});
          }},
    Sound{"things", "ceiling-fan", C::bed,
          [](Scene& s) {
              bed(s, {Colour::pink, 150, 1500, 0.3, 2, 12, 0});
              hum(s, {75, 4, 0.5, 25, 0.05, 12, 0.5, 3.6});
              wind(s, {500, 0.8, 0.15, 3, 10, 0, 600, 0});
          }},
    Sound{"things", "clock", C::rhythmic,
          [](Scene& s) {
              strikes(s, {kKnock,
                          {2800, 2200},
                          0,
                          0,
                          0.012,
                          0.6,
                          0.6,
                          0.6,
                          0,
                          {1.0, 0.01, 0, 30},
                          1.0,
                          -0.05,
                          0.05,
                          1,
                          1,
                          0});
              roomTone(s, 0.03);
          }},
    Sound{"things", "dryer", C::bed,
          [](Scene& s) {
              hum(s, {50, 5, 0.6, 25, 0.08, 10, 0.3, 0.9});
              tumble(s, 0.8, 0.6, 0);
              clinks(s, 2.5, 0.1);
          }},
    Sound{"things", "keyboard", C::events,
          [](Scene& s) {
              typing(s, 1.0, 1.2, 1500, 4000);
              roomTone(s, 0.03);
          }},
    Sound{"things", "morse-code", C::rhythmic,
          [](Scene& s) {
              morse(s, 700, 0.5);
              bed(s, {Colour::pink, 300, 3000, 0.08, 5, 6, 0});
          }},
    Sound{"things", "paper", C::events,
          [](Scene& s) {
              crackle(s, {60, 1500, 9000, 2.0, 0.6, 0.006});
              tumble(s, 3, 0.2, 1);
              roomTone(s, 0.02);
          }},
    Sound{
        "things", "singing-bowl", C::events,
        [](Scene& s) {
            strikes(
                s,
                {kTube, {}, 200, 240, 8, 0.55, 0.4, 0.05, 1.1, {12, 0.5, 0.3, 30}, 1.0, -0.3, 0.3, 1, 1, 0});
            roomTone(s, 0.02);
        }},
    Sound{"things", "slide-projector", C::events,
          [](Scene& s) {
              hum(s, {100, 6, 0.6, 8, 0.05, 12, 0.1, 25});
              bed(s, {Colour::pink, 200, 2000, 0.1, 2, 12, 0});
              strikes(s, {kKnock,
                          {},
                          300,
                          500,
                          0.03,
                          0.6,
                          0.6,
                          0.8,
                          0,
                          {8, 0.4, 0.3, 30},
                          1.0,
                          -0.1,
                          0.1,
                          2,
                          2,
                          0.35});
          }},
    Sound{"things", "tuning-radio", C::events,
          [](Scene& s) {
              tuning(s, 0.3);
              bed(s, {Colour::white, 300, 5000, 0.1, 6, 5, 0.5});
              crackle(s, {15, 1000, 5000, 1.5, 0.3, 0.002});
          }},
    Sound{"things", "typewriter", C::events,
          [](Scene& s) {
              typing(s, 1.0, 1.8, 600, 1800);
              strikes(s, {{1.0, 2.76, 5.4},
                          {},
                          2400,
                          2700,
                          0.5,
                          0.6,
                          0.4,
                          0.2,
                          0,
                          {15, 0.5, 0.3, 30},
                          0.4,
                          0.4,
                          0.6,
                          1,
                          1,
                          0});
              roomTone(s, 0.03);
          }},
    Sound{"things", "vinyl-effect", C::events,
          [](Scene& s) {
              crackle(s, {12, 1500, 8000, 1.3, 1.0, 0.0015});
              crackle(s, {0.5, 300, 2000, 1.0, 2.0, 0.004});
              bed(s, {Colour::pink, 100, 2000, 0.03, 1, 10, 0});
              bed(s, {Colour::brown, 20, 80, 0.1, 3, 6, 0});
          }},
    Sound{"things", "washing-machine", C::bed,
          [](Scene& s) {
              hum(s, {45, 6, 0.6, 30, 0.06, 8, 0.3, 0.7});
              tumble(s, 1.3, 0.6, 1);
          }},
    Sound{"things", "wind-chimes", C::events,
          [](Scene& s) {
              strikes(s, {kTube,
                          {1046.5, 1174.7, 1318.5, 1568, 1760, 2093},
                          0,
                          0,
                          2.5,
                          0.5,
                          0.4,
                          0.15,
                          0.7,
                          {0.9, 1.4, 1.3, 10},
                          0.4,
                          -0.7,
                          0.7,
                          1,
                          3,
                          0.25});
              wind(s, {500, 0.8, 0.08, 6, 10, 0, 600, 0.3});
          }},
    Sound{"things", "windshield-wipers", C::rhythmic,
          [](Scene& s) {
              tumble(s, 1.2, 0.4, 1);
              rain(s, {50, 800, 4000, 0.05, 1500, 0.01, 0.5, 0.8});
              hum(s, {40, 6, 0.7, 20, 0.03, 10, 0, 4});
          }},
    // transport
    Sound{"transport", "airplane", C::bed,
          [](Scene& s) {
              bed(s, {Colour::pink, 60, 1200, 0.5, 2, 15, 0.3});
              bed(s, {Colour::brown, 20, 300, 0.5, 2, 15, 0});
              hum(s, {110, 5, 0.5, 8, 0.02, 12, 0, 4});
              chimeTones(s, 35, 0.06);
          }},
    Sound{"transport", "inside-a-train", C::rhythmic,
          [](Scene& s) {
              bed(s, {Colour::brown, 20, 500, 0.5, 3, 10, 0.3});
              strikes(s, {kKnock,
                          {},
                          90,
                          160,
                          0.05,
                          0.6,
                          0.5,
                          1.0,
                          0,
                          {1.1, 0.35, 0.3, 20},
                          0.8,
                          -0.4,
                          0.4,
                          2,
                          2,
                          0.2});
              babble(s, {3, 0.08, 1500, 90, 220, 4.5, 0, 4});
          }},
    Sound{"transport", "rowing-boat", C::events,
          [](Scene& s) {
              lapping(s, 0.6);
              tumble(s, 4.0, 0.5, 1);
              calls(
                  s,
                  {260, 0.2, 0.3, 0.2, 0.25, 1, 2, 0.1, 0, 0, 0.9, 0.6, {400, 900, 0}, 4.0, 0.4, 0.15, 0.2});
          }},
    Sound{
        "transport", "sailboat", C::events,
        [](Scene& s) {
            lapping(s, 0.5);
            wind(s, {450, 0.8, 0.4, 8, 8, 0.1, 700, 0});
            strikes(
                s,
                {kGlass, {}, 900, 1600, 0.3, 0.6, 0.6, 0.3, 0, {4, 1.1, 0.8, 15}, 0.1, -0.6, 0.6, 1, 2, 0.2});
        }},
    Sound{"transport", "submarine", C::events,
          [](Scene& s) {
              bed(s, {Colour::brown, 10, 300, 0.5, 3, 12, 0.5});
              hum(s, {55, 8, 0.7, 10, 0.04, 12, 0, 4});
              sonar(s, 0.3);
          }},
    Sound{"transport", "train", C::rhythmic,
          [](Scene& s) {
              bed(s, {Colour::brown, 30, 900, 0.4, 3, 10, 0.4});
              strikes(s, {kKnock,
                          {},
                          150,
                          300,
                          0.04,
                          0.6,
                          0.5,
                          1.0,
                          0,
                          {1.0, 0.35, 0.3, 20},
                          1.0,
                          -0.5,
                          0.5,
                          2,
                          2,
                          0.18});
              traffic(s, {40, 4, 0.3, 1.0, 0});
          }},
    // urban
    Sound{"urban", "ambulance-siren", C::events,
          [](Scene& s) {
              traffic(s, {14, 16, 1.0, 0, 1.0});
              traffic(s, {5, 7, 0.3, 0.05, 0});
              bed(s, {Colour::brown, 30, 500, 0.1, 3, 12, 0});
          }},
    Sound{"urban", "busy-street", C::events,
          [](Scene& s) {
              traffic(s, {3, 7, 0.7, 0.1, 0});
              babble(s, {6, 0.2, 2500, 90, 250, 5, 0, 3});
              steps(s, {Surface::pavement, 0.5, 0.15, -0.3});
              bed(s, {Colour::brown, 30, 600, 0.2, 3, 12, 0});
          }},
    Sound{"urban", "crowd", C::events,
          [](Scene& s) {
              babble(s, {26, 0.8, 3500, 85, 260, 5, 0, 5});
          }},
    Sound{"urban", "fireworks", C::events,
          [](Scene& s) {
              fireworks(s, 1.0);
              babble(s, {6, 0.1, 2000, 100, 260, 4, 0, 5});
          }},
    Sound{"urban", "highway", C::bed,
          [](Scene& s) {
              traffic(s, {1.0, 6, 0.8, 0.01, 0});
              bed(s, {Colour::pink, 100, 2500, 0.15, 4, 8, 0.4});
          }},
    Sound{"urban", "road", C::events,
          [](Scene& s) {
              traffic(s, {6, 8, 1.0, 0.02, 0});
              bed(s, {Colour::brown, 20, 300, 0.1, 3, 12, 0});
          }},
    Sound{"urban", "traffic", C::events,
          [](Scene& s) {
              traffic(s, {2.5, 7, 0.8, 0.12, 0});
              bed(s, {Colour::brown, 30, 500, 0.2, 3, 12, 0.4});
          }},
};

} // namespace

std::span<const Sound> catalogue() {
    return kCatalogue;
}

const Sound* findSound(std::string_view id) {
    for (const Sound& sound : kCatalogue)
        if (sound.id == id)
            return &sound;
    return nullptr;
}

double defaultSeconds(const Sound& sound) {
    return sound.character == Character::exact ? kExactSeconds : kLoopSeconds;
}

Scene render(const Sound& sound, double seconds) {
    // FNV-1a of the id: each sound its own, stable seed.
    std::uint64_t seed = 0xcbf29ce484222325ull;
    for (char c : sound.id)
        seed = (seed ^ std::uint8_t(c)) * 0x100000001b3ull;
    Scene scene(kRate, seconds, seed);
    sound.paint(scene);
    scene.finish(kMeanDb);
    return scene;
}

} // namespace tavrin::synth
