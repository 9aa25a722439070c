#pragma once

// The catalogue: every sound's category, id and the models it is made of.

#include "scene.h"

#include <span>
#include <string_view>

namespace tavrin::synth {

// What a sound's events are like, for the checks made on it.
enum class Character {
    exact,    // a noise colour or a binaural beat: steady by design
    bed,      // a texture without distinct events to count
    events,   // irregular events over a bed
    rhythmic, // events at a pace of their own (a clock, wipers, a canter, a tune)
};

struct Sound {
    std::string_view category;
    std::string_view id;
    Character character;
    void (*paint)(Scene&);
};

std::span<const Sound> catalogue();
const Sound* findSound(std::string_view id);

constexpr int kRate = 44100;
constexpr double kLoopSeconds = 60.0;
// Noise colours and beats have nothing to learn: a shorter loop.
constexpr double kExactSeconds = 24.0;
constexpr double kMeanDb = -24.0;

double defaultSeconds(const Sound& sound);
// The sound rendered from its models, `seconds` long, the same for the same id and length.
Scene render(const Sound& sound, double seconds);

} // namespace tavrin::synth
