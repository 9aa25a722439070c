#pragma once

// Sound models: each paints one kind of source onto a scene from a few parameters. A catalogue sound is a
// handful of these (see library.cpp). Levels are relative: the scene is brought to its mean level last.

#include "scene.h"

#include <vector>

namespace tavrin::synth {

// Filtered noise whose level (and brightness) wander slowly: room tone, rain hiss, surf, traffic roar.
struct Bed {
    Colour colour = Colour::pink;
    double highpass = 0, lowpass = 0; // Hz, 0 for open
    double level = 0.1;
    double wanderDb = 3;  // level wander either way
    double shortest = 12; // seconds, the quickest swell
    double sweep = 0;     // octaves the low-pass moves with the level
};
void bed(Scene& scene, const Bed& bed);

// A noise colour as it is: nothing wanders.
void noiseColour(Scene& scene, Colour colour);
// One carrier per ear, the right one `beat` Hz higher.
void binaural(Scene& scene, double carrier, double beat);

// Drops on a surface: a short noise impact in a band, some with a Minnaert bubble (a sine rising as it
// decays, its pitch from the bubble's radius), some ringing the surface's modes.
struct Rain {
    double perSecond = 60;
    double low = 1500, high = 9000; // band of the impacts
    double bubbles = 0.3;           // share of drops that trap a bubble
    double surfaceHz = 0;           // a resonant surface (roof, umbrella, tent, glass), 0 for none
    double surfaceDecay = 0.03;
    double level = 1.0;
    double spread = 0.8; // level spread (log units)
};
void rain(Scene& scene, const Rain& rain);

// Bubbles rising through water: Minnaert sines of random radius, bursty.
struct Bubbles {
    double perSecond = 10;
    double smallestMm = 1, largestMm = 6;
    double cv = 1.2;
    double level = 1.0;
    double ring = 1.0; // decay stretch: >1 for drops into a still pool
};
void bubbles(Scene& scene, const Bubbles& bubbles);

// Thunder: a crack for the near strikes, then rolls of low noise that overlap and die away over seconds.
struct Thunder {
    double meanGap = 16;
    double level = 1.0;
};
void thunder(Scene& scene, const Thunder& thunder);

// Wind in the style of a gusting band of noise; whistles through gaps (howl) and leaves that flutter with
// the gusts (rustle).
struct Wind {
    double centre = 500;
    double q = 0.8;
    double level = 1.0;
    double gustDb = 8;
    double shortest = 8;
    double howl = 0; // level of the resonant whistles
    double howlHz = 600;
    double rustle = 0; // level of leaf flutter
};
void wind(Scene& scene, const Wind& wind);

// Waves breaking on a shore: each rises as a darkening swell, crashes and washes back fizzing.
struct Waves {
    double meanGap = 9;
    double length = 7;
    double level = 1.0;
    double brightness = 3000;
};
void waves(Scene& scene, const Waves& waves);

// Fire: a low lapping roar, hiss, bursts of crackles and resonant pops.
struct Fire {
    double crackles = 25; // per second
    double pops = 0.4;
    double roar = 1.0;
    double hiss = 0.3;
    double level = 1.0;
};
void fire(Scene& scene, const Fire& fire);

// Short impulses of varied size, bursty: fire crackle, vinyl crackle, gravel, bursting bubbles.
struct Crackle {
    double perSecond = 20;
    double low = 1500, high = 8000;
    double cv = 1.4;
    double level = 1.0;
    double longest = 0.003; // seconds
};
void crackle(Scene& scene, const Crackle& crackle);

enum class Surface { snow, gravel, leaves, pavement, hooves };
// Footsteps in walks and pauses: heel and toe, each a cluster of grains of the ground's texture.
struct Steps {
    Surface surface = Surface::gravel;
    double pace = 0.55; // seconds a step
    double level = 1.0;
    double pan = 0.0;
};
void steps(Scene& scene, const Steps& steps);

// One voice of an animal, a bird or a whistle: syllables with a pitch contour, harmonics, breath and
// formants, in calls of a few syllables at irregular times. Each call differs in pitch, length, level
// and place.
struct Voice {
    double pitch = 3000;      // Hz
    double pitchSpread = 0.1; // per call (log units)
    double glide = 0.0;       // octaves over a syllable
    double arch = 0.0;        // octaves up in the middle of a syllable
    double length = 0.12;     // seconds a syllable
    int syllablesMin = 1, syllablesMax = 1;
    double syllableGap = 0.06;
    double vibratoHz = 0, vibrato = 0; // rate and depth (fraction of the pitch)
    double harmonics = 0;              // amplitude ratio of each harmonic to the one below
    double noise = 0;                  // breath, 0..1
    double formants[3] = {0, 0, 0};
    double meanGap = 3; // seconds between calls
    double cv = 0.8;
    double level = 1.0;
    double distance = 0.0; // 0 near .. 1 far: duller and quieter
    double panLow = -0.9, panHigh = 0.9;
};
void calls(Scene& scene, const Voice& voice);

// Talkers: pulse sources through moving vowel formants, in syllables, words and pauses.
struct Babble {
    int talkers = 8;
    double level = 1.0;
    double lowpass = 3500;
    double pitchLow = 90, pitchHigh = 240;
    double syllableRate = 5;
    double whisper = 0; // share of breath in the source: 1 whispers
    double wanderDb = 3;
};
void babble(Scene& scene, const Babble& babble);

// Struck bodies: bells, chimes, bowls, glasses, keys, ticks, knocks. The partial ratios give the body;
// each strike picks a pitch, a force and a place.
struct Strike {
    std::vector<double> ratios{1.0};
    std::vector<double> pitches{}; // chosen from, when given; else between low and high
    double low = 1000, high = 2000;
    double decay = 0.5;        // seconds of the lowest partial
    double partialDecay = 0.7; // each partial's decay relative to the one below
    double rolloff = 0.6;      // each partial's level relative to the one below
    double click = 0.2;        // noise in the strike
    double beat = 0;           // Hz between the two halves of each partial (bowls, bells)
    Timing timing{};
    double level = 1.0;
    double panLow = -0.8, panHigh = 0.8;
    int repeatMin = 1, repeatMax = 1; // strikes in a row (typing, hammering, drumming)
    double repeatGap = 0.12;
};
void strikes(Scene& scene, const Strike& strike);

// A machine's or an engine's hum: harmonics of a fundamental that wanders slowly.
struct Hum {
    double pitch = 100;
    int harmonics = 6;
    double rolloff = 0.6;
    double wanderCents = 15;
    double level = 0.1;
    double shortest = 10;
    double pulse = 0; // depth of a beat at `pulseHz` (blades, drums, bearings), following the wander
    double pulseHz = 4;
};
void hum(Scene& scene, const Hum& hum);

// Vehicles passing: tyre noise and engine harmonics that swell, pan across and fall in pitch (Doppler).
struct Traffic {
    double meanGap = 4;
    double length = 7;
    double level = 1.0;
    double horns = 0;  // chance of a horn per vehicle
    double sirens = 0; // chance of a siren per vehicle
};
void traffic(Scene& scene, const Traffic& traffic);

// Morse code of random words on a drifting carrier, at the pace of a hand key.
void morse(Scene& scene, double pitch, double level);
// Tuning across a band: heterodyne whistles that sweep and settle, with snatches of stations.
void tuning(Scene& scene, double level);
// Fireworks: whistling launches, bangs and showers of crackles, in flurries.
void fireworks(Scene& scene, double level);
// A purring cat: pulses at ~25 Hz through a low formant, louder breathing out than in.
void purr(Scene& scene, double level);
// A swarm: buzzing voices that wander in pitch, level and place.
void swarm(Scene& scene, int bees, double level);
// A fairground organ: notes of a waltz in a major key, the tune made up as it goes.
void organ(Scene& scene, double level);
// Sonar pings with their echoes.
void sonar(Scene& scene, double level);
// A heavy body sloshing or tumbling in a drum: low thuds and washes at an irregular pace.
void tumble(Scene& scene, double meanGap, double level, double wet);

} // namespace tavrin::synth
