/*
 * Synthesises every sound model into a Scene in one of two ways. Continuous layers hand
 * scene.paint one function of the frame index per ear. Event layers ask scene.onsets for times,
 * build a Grain (a float buffer at the scene's rate) for each, and scene.place it at a pan and
 * gain. Grains are built from impact, bubble and ring and summed index by index; some go through
 * placeInRoom for early reflections or placeMoving for a pan that changes per frame. Every random
 * draw comes from the scene's generator, either directly or through a fork taken at the model's
 * start.
 */
#include "models.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tavrin::synth {

namespace {

using Grain = std::vector<float>;

// Length in frames is seconds times the rate, truncated, but never under one frame, so a zero or
// negative length still yields a one-sample silent grain; 0.01 s at 44100 gives 441 frames.
Grain grainOf(const Scene& scene, double seconds) {
    // Not braces: they would make a list of these two values.
    // NOLINTNEXTLINE(modernize-return-braced-init-list)
    return Grain(std::size_t(std::max(1.0, seconds * scene.rate())), 0.0f);
}

// A burst of noise with an instant attack and an exponential decay, in a band.
Grain impact(const Scene& scene, Rng& rng, double seconds, double centre, double q) {
    // seconds is the decay's time constant, and the buffer holds five of them, by whose end the
    // envelope is down to e^-5, under 1 %. A 2 ms click thus takes 10 ms, 441 frames at 44.1 kHz.
    Grain g = grainOf(scene, seconds * 5);
    Biquad band(Biquad::Kind::bandpass, centre, q, scene.rate());
    // Per-frame factor: after seconds x rate frames the envelope has fallen by a factor of e.
    const double k = std::exp(-1.0 / (seconds * scene.rate()));
    double env = 1.0;
    for (float& v : g) {
        // The envelope is applied before the band-pass, so the filter rounds off the instant
        // attack and gives the burst its colour.
        v = band.process(rng.white() * float(env));
        env *= k;
    }
    return g;
}

// A Minnaert bubble: radius in millimetres gives the pitch; it rises as it decays (van den Doel).
Grain bubble(const Scene& scene, Rng& rng, double radiusMm, double ring) {
    // In metres: a 2 mm bubble sings at 3.26 / 0.002 = 1630 Hz.
    const double r = radiusMm / 1000.0;
    const double f0 = 3.26 / r;
    // Both terms shrink as the radius grows, so larger bubbles damp more slowly; dividing by ring
    // lengthens every bubble by that factor.
    const double damping = (0.13 / r + 0.0072 * std::pow(r, -1.5)) / ring;
    // How fast it rises depends on how deep it was trapped and how it leaves.
    const double rise = rng.uniform(0.03, 0.25) * damping;
    // Five time constants of the decay, so the grain ends at about e^-5 of its peak.
    Grain g = grainOf(scene, 5.0 / damping);
    double phase = 0.0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const double t = double(i) / scene.rate();
        // The phase is integrated so the pitch can glide. Because rise is a multiple of damping,
        // by the grain's end (t = 5 / damping) the pitch has risen by 5 x 0.03 to 5 x 0.25, that
        // is 15 % to 125 %, whatever the bubble's size.
        phase += kTwoPi * f0 * (1.0 + rise * t) / scene.rate();
        // A 0.5 ms linear ramp instead of a step at the first sample.
        const double attack = std::min(1.0, t * 2000.0);
        g[i] = float(attack * std::exp(-damping * t) * std::sin(phase));
    }
    return g;
}

// Modes of a struck body added onto a grain.
void ring(const Scene& scene, Grain& g, double f0, const std::vector<double>& ratios, double decay,
          double partialDecay, double rolloff, double beat, Rng& rng) {
    // Each entry of ratios adds one decaying mode at f0 x ratio, or two when beat is set. From one
    // entry to the next the amplitude falls by about rolloff and the decay time by partialDecay.
    // Modes are summed into g without growing it, so the caller sizes the grain.
    double amplitude = 1.0, d = decay;
    for (double ratio : ratios) {
        const double f = f0 * ratio * rng.vary(1.0, 0.004);
        // Modes at or above 0.45 of the rate are skipped, but the amplitude and decay below still
        // advance, so the partials after a skipped one keep their places in the series.
        if (f < scene.rate() * 0.45) {
            // A mode is written for at most seven decay times and never past the grain's end.
            const std::size_t length = std::min(g.size(), std::size_t(d * 7.0 * scene.rate()));
            // With a beat, each partial is split into two half-amplitude modes. The second is
            // detuned by 0.6 to 1.4 times beat, so the pair beats against itself.
            const int halves = beat > 0 ? 2 : 1;
            for (int h = 0; h < halves; ++h) {
                Mode mode(f + (h == 0 ? 0.0 : beat * rng.uniform(0.6, 1.4)), d, amplitude / halves,
                          scene.rate(), rng.uniform(0.0, kTwoPi));
                for (std::size_t i = 0; i < length; ++i)
                    g[i] += mode.next();
            }
        }
        // Where and how hard it is struck changes the balance of its partials.
        amplitude *= rolloff * rng.vary(1.0, 0.35);
        // With partialDecay 0.8, the fourth partial lasts 0.8^3, about half as long as the first.
        d *= partialDecay;
    }
}

// Linear fades in place. Each is clamped to half the grain so the two never cross. A non-zero fade
// takes its end sample to exactly zero; a length of 0 skips its loop, so there is no division by
// zero.
void fadeEdges(Grain& g, std::size_t attack, std::size_t release) {
    attack = std::min(attack, g.size() / 2), release = std::min(release, g.size() / 2);
    for (std::size_t i = 0; i < attack; ++i)
        g[i] *= float(i) / float(attack);
    for (std::size_t i = 0; i < release; ++i)
        g[g.size() - 1 - i] *= float(i) / float(release);
}

// A low-pass applied over a grain, for distance.
void dull(const Scene& scene, Grain& g, double cutoff) {
    Biquad lp(Biquad::Kind::lowpass, cutoff, 0.7, scene.rate());
    for (float& v : g)
        v = lp.process(v);
}

// Adds a grain whose place moves: pan(i) for each frame, as two grains, one per ear.
void placeMoving(Scene& scene, const Grain& g, double at, const std::vector<float>& pan, float gain) {
    // pan must hold at least one value per frame of g. Equal-power law: pan -1..1 maps to an angle
    // 0..pi/2, so at pan 0 both ears get cos(pi/4) = sin(pi/4), about 0.707, of the signal.
    Grain left(g.size()), right(g.size());
    for (std::size_t i = 0; i < g.size(); ++i) {
        const float angle = (pan[i] + 1.0f) * float(std::numbers::pi / 4.0);
        left[i] = g[i] * std::cos(angle);
        right[i] = g[i] * std::sin(angle);
    }
    // Each ear's share is placed fully to one side; the factor of sqrt 2 cancels the 0.707 each
    // side carries at pan 0.
    scene.place(left, at, -1.0, gain * float(std::numbers::sqrt2));
    scene.place(right, at, 1.0, gain * float(std::numbers::sqrt2));
}

// A source in a room: the direct sound, then a few early reflections from the walls, later, duller and
// from elsewhere, so that a source in the middle still reaches the ears differently.
void placeInRoom(Scene& scene, Rng& rng, Grain g, double at, double pan, float gain) {
    // The direct sound is placed before g is dulled; g is a by-value parameter, so the caller's
    // buffer is untouched.
    scene.place(g, at, pan, gain);
    dull(scene, g, 4000);
    // Four reflections of the dulled copy follow, each 6 to 45 ms late, anywhere across the field
    // and at 0.15 to 0.35 of the gain.
    for (int r = 0; r < 4; ++r)
        scene.place(g, at + rng.uniform(0.006, 0.045), rng.uniform(-1.0, 1.0),
                    gain * float(rng.uniform(0.15, 0.35)));
}

// A noise band whose level and low-pass follow an envelope given per frame.
Grain sweptNoise(const Scene& scene, Rng& rng, const std::vector<float>& envelope,
                 const std::vector<float>& cutoff, Colour colour) {
    // The envelope's length sets the grain's, and cutoff must be at least as long.
    Grain g(envelope.size());
    Colouring c(colour);
    Biquad lp;
    for (std::size_t i = 0; i < g.size(); ++i) {
        // The low-pass is retuned every 64 frames from the cutoff at that frame, rather than each
        // sample; frame 0 sets it before its first use.
        if (i % 64 == 0)
            lp.set(Biquad::Kind::lowpass, cutoff[i], 0.8, scene.rate());
        // Noise is coloured first, then low-passed, then scaled by the envelope.
        g[i] = lp.process(c(rng.white())) * envelope[i];
    }
    return g;
}

// The phase of an oscillator whose frequency follows a slow curve (hz x 2^(octaves x curve)), stretched to
// whole cycles round the loop so that it closes the circle. Read frame by frame from the loop's start.
class WanderingPhase {
public:
    // Samples the ratio 2^(octaves x curve) once every kStep frames and sums it over every frame.
    // It then scales one step so that the whole loop holds a whole number of cycles, at least one.
    // With a flat curve (ratio 1), hz 100 and a 60 s loop at 44100 Hz, cycles is 2 646 000, the
    // rounding gives 6000 cycles, and the step is 2 pi x 100 / 44100 per frame.
    WanderingPhase(const Scene& scene, const Curve& curve, double hz, double octaves)
        : m_ratio(std::size_t(scene.frames() / kStep + 1)) {
        double cycles = 0.0;
        for (std::int64_t i = 0; i < scene.frames(); ++i) {
            if (i % kStep == 0)
                m_ratio[std::size_t(i / kStep)] = std::exp2(octaves * curve.at(i));
            cycles += m_ratio[std::size_t(i / kStep)];
        }
        m_step = kTwoPi * std::max(1.0, std::round(hz * cycles / scene.rate())) / cycles;
    }
    // Returns the phase before advancing it. The phase is a running sum, so calls must come once
    // per frame in order from frame 0; the frame argument only chooses which ratio to add.
    double next(std::int64_t frame) {
        const double phase = m_phase;
        m_phase += m_step * m_ratio[std::size_t(frame / kStep)];
        return phase;
    }

private:
    // Ratio table resolution: one entry per 32 frames, so the table holds frames / 32 + 1 values.
    static constexpr int kStep = 32;
    std::vector<double> m_ratio;
    double m_step = 0.0, m_phase = 0.0;
};

double panBetween(Rng& rng, double low, double high) {
    return rng.uniform(low, high);
}

} // namespace

// Two ears of coloured noise, each with its own noise seed, colouring and optional high- and
// low-pass (a value of 0 leaves a filter out). One shared level curve moves both ears' gain by
// wanderDb per unit of the curve, and with sweep the low-pass follows it too. A second curve,
// added with opposite signs, lets the ears drift apart a little.
void bed(Scene& scene, const Bed& b) {
    Rng& rng = scene.rng();
    const Curve level(scene, b.shortest, rng);
    const Curve side(scene, b.shortest, rng); // a little of each ear's own wander, for width
    struct Channel {
        IndexedNoise noise;
        Colouring colour;
        Biquad hp, lp;
        float sideSign;
        float wanderGain = 0.0f;
    };
    auto make = [&](float sign) {
        Channel c{IndexedNoise(rng.next()), Colouring(b.colour), {}, {}, sign};
        if (b.highpass > 0)
            c.hp.set(Biquad::Kind::highpass, b.highpass, 0.7, scene.rate());
        if (b.lowpass > 0)
            c.lp.set(Biquad::Kind::lowpass, b.lowpass, 0.7, scene.rate());
        return c;
    };
    // The sides get +1 and -1, so the side curve raises one ear's wander as it lowers the other's.
    Channel left = make(1.0f), right = make(-1.0f);
    const auto gain = float(b.level);
    auto run = [&](Channel& c) {
        // Each function holds its Channel by reference, so each ear keeps its own filter state
        // from frame to frame; both Channels live until paint returns.
        return [&, gain](std::int64_t i) {
            // wanderGain starts at 0, so the first call computes the gain whatever frame it is
            // given.
            if (i % 32 == 0 || c.wanderGain == 0.0f) {
                // The level and the brightness move slowly: worked out every 32 frames.
                const float wander = level.at(i) + 0.25f * c.sideSign * side.at(i);
                // Decibels to gain: with wanderDb 5, a wander of 1 is +5 dB, a factor of about
                // 1.78.
                c.wanderGain = std::pow(10.0f, float(b.wanderDb) * wander / 20.0f);
                // The low-pass moves by sweep x wander / 2 octaves, retuned only every 64 frames.
                // Sweep 3 and wander 1 raise it 1.5 octaves, by a factor of about 2.83.
                if (b.sweep != 0 && b.lowpass > 0 && i % 64 == 0)
                    c.lp.set(Biquad::Kind::lowpass, b.lowpass * std::exp2(b.sweep * wander * 0.5), 0.7,
                             scene.rate());
            }
            float v = c.colour(c.noise.at(i));
            if (b.highpass > 0)
                v = c.hp.process(v);
            if (b.lowpass > 0)
                v = c.lp.process(v);
            return v * gain * c.wanderGain;
        };
    };
    scene.paint(0.5, run(left), run(right));
}

// Two separately seeded noise streams of one colour, one per ear, with no filtering or level
// change.
void noiseColour(Scene& scene, Colour colour) {
    Rng& rng = scene.rng();
    IndexedNoise nl(rng.next()), nr(rng.next());
    Colouring cl(colour), cr(colour);
    scene.paint(
        1.0, [&](std::int64_t i) { return cl(nl.at(i)); }, [&](std::int64_t i) { return cr(nr.at(i)); });
}

// Pure sines, the right ear beat Hz above the left: carrier 200 and beat 10 give 200 and 210 Hz.
void binaural(Scene& scene, double carrier, double beat) {
    const double rate = scene.rate();
    scene.paint(
        0.0, [&](std::int64_t i) { return float(std::sin(kTwoPi * carrier * double(i) / rate)); },
        [&](std::int64_t i) { return float(std::sin(kTwoPi * (carrier + beat) * double(i) / rate)); });
}

// Each onset is one drop: a band of noise with a 0.3 to 2.5 ms decay, sometimes a bubble, and,
// when surfaceHz is set, a faint ring of the surface it lands on, placed anywhere across the
// field.
void rain(Scene& scene, const Rain& r) {
    Rng rng = scene.rng().fork();
    const Timing timing{1.0 / r.perSecond, 1.0, 0.5, 15};
    for (double at : scene.onsets(timing, rng)) {
        // Log-uniform between low and high, so each octave of the range is equally likely.
        const double centre = std::exp(rng.uniform(std::log(r.low), std::log(r.high)));
        Grain g = impact(scene, rng, rng.uniform(0.0003, 0.0025), centre, rng.uniform(0.7, 2.0));
        if (rng.chance(r.bubbles)) {
            const Grain b = bubble(scene, rng, rng.uniform(0.8, 3.5), 1.5);
            // The bubble usually outlasts the click, so the grain grows before the bubble is
            // added.
            g.resize(std::max(g.size(), b.size()), 0.0f);
            const auto share = float(rng.uniform(0.2, 0.6));
            for (std::size_t i = 0; i < b.size(); ++i)
                g[i] += share * b[i];
        }
        if (r.surfaceHz > 0) {
            // Long enough for six surface decay times; ring would write up to seven but stops at
            // the grain's end.
            g.resize(std::max(g.size(), std::size_t(r.surfaceDecay * 6 * scene.rate())), 0.0f);
            Grain body(g.size(), 0.0f);
            // Four modes, each decaying to 0.8 of the previous one's time, mixed in at 5 %.
            ring(scene, body, r.surfaceHz * rng.vary(1.0, 0.15), {1.0, 1.59, 2.14, 2.65}, r.surfaceDecay, 0.8,
                 0.7, 0, rng);
            for (std::size_t i = 0; i < g.size(); ++i)
                g[i] += 0.05f * body[i];
        }
        scene.place(g, at, rng.uniform(-1.0, 1.0), float(r.level * rng.vary(0.5, r.spread)));
    }
}

void bubbles(Scene& scene, const Bubbles& b) {
    Rng rng = scene.rng().fork();
    const Timing timing{1.0 / b.perSecond, b.cv, 0.7, 6};
    // For each onset the radius is smallestMm x (largestMm / smallestMm)^(u^1.8), where u is
    // uniform. The power skews toward the small end: u = 0.5 gives 0.287, so with 1 and 8 mm the
    // radius is 8^0.287, about 1.8 mm.
    for (double at : scene.onsets(timing, rng)) {
        // Small bubbles are many, large ones few.
        const double radius =
            b.smallestMm * std::pow(b.largestMm / b.smallestMm, std::pow(rng.uniform(), 1.8));
        // Each bubble's ring is varied around b.ring; a larger value makes it last longer.
        Grain g = bubble(scene, rng, radius, b.ring * rng.vary(1.0, 0.3));
        // The splash that traps it: a click of its own noise.
        const Grain splash = impact(scene, rng, rng.uniform(0.0005, 0.004), rng.uniform(1000, 6000), 0.7);
        const auto share = float(rng.uniform(0.1, 0.8));
        // The splash is added only within the bubble's length; the grain is not extended for it.
        for (std::size_t i = 0; i < splash.size() && i < g.size(); ++i)
            g[i] += share * splash[i];
        scene.place(g, at, rng.uniform(-0.9, 0.9), float(b.level * rng.vary(0.4, 0.6)));
    }
}

void thunder(Scene& scene, const Thunder& t) {
    Rng rng = scene.rng().fork();
    // One clap per onset, 7 to 16 s long; near, from 0 to 1, drives the crack, the brightness and
    // the level.
    for (double at : scene.onsets({t.meanGap, 0.6, 0.4, 30}, rng)) {
        const double length = rng.uniform(7, 16);
        const double near = rng.uniform(); // 1 close by: crack, brighter rumble
        const auto frames = std::size_t(length * scene.rate());
        std::vector<float> envelope(frames, 0.0f), cutoff(frames);
        // Rolls: overlapping swells of the one discharge reaching the ear from further along its path.
        const int rolls = int(rng.uniform(3, 9));
        for (int k = 0; k < rolls; ++k) {
            const double start = rng.uniform(0.0, length * 0.45), rise = rng.uniform(0.05, 0.6);
            const double decay = rng.uniform(0.6, 3.5), size = rng.vary(1.0, 0.5) * (k == 0 ? 1.5 : 1.0);
            for (auto i = std::size_t(start * scene.rate()); i < frames; ++i) {
                const double x = double(i) / scene.rate() - start;
                envelope[i] += float(size * std::min(1.0, x / rise) * std::exp(-x / decay));
            }
        }
        // The low-pass follows the summed envelope as (90 + 250 x near) x (0.6 + 0.4 x envelope).
        // Near 1 at envelope 1 gives 340 Hz, and near 0 at silence gives 54 Hz.
        for (std::size_t i = 0; i < frames; ++i)
            cutoff[i] = float((90 + 250 * near) * (0.6 + envelope[i] * 0.4));
        // Faded after the cutoff is worked out, so only the level is faded: 64 frames in and one
        // second out, ending at zero wherever the rolls stand.
        fadeEdges(envelope, 64, std::size_t(scene.rate()));
        // Each ear renders its own noise through the same envelope, and the second ear starts up
        // to 20 ms later.
        for (int ear = 0; ear < 2; ++ear) {
            Grain g = sweptNoise(scene, rng, envelope, cutoff, Colour::brown);
            // Only claps with near above 0.55 crack: five bright bursts within the first quarter
            // second, clipped at the grain's end.
            if (near > 0.55) {
                // The crack: jagged bursts of bright noise in the first fraction of a second.
                for (int c = 0; c < 5; ++c) {
                    const Grain crack =
                        impact(scene, rng, rng.uniform(0.01, 0.08), rng.uniform(800, 4000), 0.6);
                    const auto offset = std::size_t(rng.uniform(0.0, 0.25) * scene.rate());
                    for (std::size_t i = 0; i < crack.size() && offset + i < g.size(); ++i)
                        g[offset + i] += float(0.4 * near) * crack[i];
                }
            }
            // Level grows with near, from 0.4 to 1.4 times t.level before the random spread.
            scene.place(g, at + ear * rng.uniform(0.0, 0.02), ear == 0 ? -0.7 : 0.7,
                        float(t.level * rng.vary(1.0, 0.4) * (0.4 + near)));
        }
    }
}

void wind(Scene& scene, const Wind& w) {
    Rng& rng = scene.rng();
    // gust drives the band's centre, the level in decibels and the howl's pitch. whistle, made
    // with half the shortest value, adds only to the howl's pitch.
    const Curve gust(scene, w.shortest, rng);
    const Curve whistle(scene, w.shortest * 0.5, rng);
    struct Channel {
        IndexedNoise noise, leaves;
        Colouring colour{Colour::pink};
        Biquad band, howlA, howlB, leafHp;
        OnePole flutter;
        float offset;
    };
    auto make = [&](float offset) {
        Channel c{IndexedNoise(rng.next()),
                  IndexedNoise(rng.next()),
                  Colouring(Colour::pink),
                  {},
                  {},
                  {},
                  {},
                  OnePole(4.0, scene.rate()),
                  offset};
        c.leafHp.set(Biquad::Kind::highpass, 2500, 0.7, scene.rate());
        return c;
    };
    // The right ear reads the gust curve 0.3 s ahead of the left (the offset is in seconds, times
    // the rate), so a gust reaches the two ears at different moments.
    Channel left = make(0.0f), right = make(0.3f);
    auto run = [&](Channel& c) {
        return [&](std::int64_t i) {
            const float g = gust.at(i + std::int64_t(c.offset * scene.rate()));
            // Filters are retuned every 32 frames. The band moves 0.7 octave per unit of gust, and
            // the howl is two narrow bands at h and 1.53 h.
            if (i % 32 == 0) {
                c.band.set(Biquad::Kind::bandpass, w.centre * std::exp2(0.7 * g), w.q, scene.rate());
                const double h = w.howlHz * std::exp2(0.45 * g + 0.15 * whistle.at(i));
                c.howlA.set(Biquad::Kind::bandpass, h, 30, scene.rate());
                c.howlB.set(Biquad::Kind::bandpass, h * 1.53, 40, scene.rate());
            }
            const float n = c.colour(c.noise.at(i));
            // gustDb decibels per unit of gust, worked out every frame.
            const float level = std::pow(10.0f, float(w.gustDb) * g / 20.0f);
            float v = c.band.process(n) * level;
            // The howl is scaled by level squared, so it grows faster than the band in a gust: 6
            // dB more level raises it about 12 dB.
            if (w.howl > 0)
                v += float(w.howl) * level * level * (c.howlA.process(n) + 0.5f * c.howlB.process(n));
            if (w.rustle > 0) {
                // The flutter is a one-pole low-pass of the same noise read 7919 frames on,
                // boosted and lifted by the gust. It is clipped at zero, so it only opens the
                // leaves' high-passed noise and never inverts it.
                const float f = std::max(0.0f, c.flutter.lowpass(c.noise.at(i + 7919)) * 20.0f + 0.2f * g);
                v += float(w.rustle) * level * f * c.leafHp.process(c.leaves.at(i));
            }
            return v * float(w.level);
        };
    };
    scene.paint(2.0, run(left), run(right));
}

void waves(Scene& scene, const Waves& w) {
    Rng rng = scene.rng().fork();
    // One wave per onset: a swell of pink noise in both ears, then a fizz of bubbles as it runs
    // back.
    for (double at : scene.onsets({w.meanGap, 0.35, 0.3, 30}, rng)) {
        // The crest comes 20 to 35 % of the way in, so a wave of 8 s peaks between 1.6 and 2.8 s.
        const double length = w.length * rng.vary(1.0, 0.25), rise = length * rng.uniform(0.2, 0.35);
        const double size = rng.vary(1.0, 0.35), centre = rng.uniform(-0.5, 0.5);
        const auto frames = std::size_t(length * scene.rate());
        std::vector<float> envelope(frames), cutoff(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            const double x = double(i) / scene.rate();
            // A quadratic rise to 1 at the crest, then an exponential fall whose time constant is
            // a quarter of the wave.
            const double swell = x < rise ? std::pow(x / rise, 2.0) : std::exp(-(x - rise) / (length * 0.25));
            envelope[i] = float(size * swell);
            // During the rise the cutoff climbs as the cube while the level climbs as the square,
            // so the wave brightens late; after the crest both follow the same fall, above a 200
            // Hz floor.
            cutoff[i] = float(200 + w.brightness * size * (x < rise ? std::pow(x / rise, 3.0) : swell));
        }
        // No attack fade, since the rise starts from zero; a half-second release.
        fadeEdges(envelope, 0, std::size_t(scene.rate() / 2));
        // Separate noise for each ear, placed 0.6 either side of the wave's centre.
        for (int ear = 0; ear < 2; ++ear) {
            const Grain g = sweptNoise(scene, rng, envelope, cutoff, Colour::pink);
            scene.place(g, at, centre + (ear == 0 ? -0.6 : 0.6), float(w.level));
        }
        // The wash: fizz of small bubbles as the water runs back.
        const int fizz = int(40 * size);
        for (int k = 0; k < fizz; ++k) {
            const Grain b = bubble(scene, rng, rng.uniform(0.5, 2.0), 1.0);
            scene.place(b, at + rise + rng.exponential(length * 0.2), centre + rng.uniform(-0.8, 0.8),
                        float(w.level * 0.03 * rng.vary(1.0, 0.6)));
        }
    }
}

// Each onset is a single impact with a 0.2 ms to c.longest decay, centred log-uniformly between
// c.low and c.high.
void crackle(Scene& scene, const Crackle& c) {
    Rng rng = scene.rng().fork();
    for (double at : scene.onsets({1.0 / c.perSecond, c.cv, 1.0, 5}, rng)) {
        const double centre = std::exp(rng.uniform(std::log(c.low), std::log(c.high)));
        const Grain g = impact(scene, rng, rng.uniform(0.0002, c.longest), centre, rng.uniform(0.5, 1.5));
        scene.place(g, at, rng.uniform(-0.8, 0.8), float(c.level * rng.vary(0.5, 0.9)));
    }
}

void fire(Scene& scene, const Fire& f) {
    // bed draws from the scene's shared generator itself. These layers and the fork below
    // therefore stay in this order for a given id to render the same.
    bed(scene, {Colour::brown, 30, 350, 0.5 * f.roar * f.level, 5, 3, 1.0});
    bed(scene, {Colour::white, 3000, 0, 0.02 * f.hiss * f.level, 4, 4, 0});
    crackle(scene, {f.crackles, 1200, 9000, 1.5, 1.2 * f.level, 0.003});
    Rng rng = scene.rng().fork();
    for (double at : scene.onsets({1.0 / f.pops, 1.2, 0.8, 10}, rng)) {
        // A pop: a gas pocket bursting, a short knock that rings a little in the wood.
        Grain g = impact(scene, rng, 0.004, rng.uniform(600, 2500), 0.8);
        // The 4 ms knock fills only 20 ms, so the grain is stretched to 80 ms to give the wood's
        // ring room.
        g.resize(std::size_t(0.08 * scene.rate()), 0.0f);
        ring(scene, g, rng.uniform(250, 900), {1.0, 2.3, 3.9}, rng.uniform(0.008, 0.03), 0.6, 0.5, 0, rng);
        scene.place(g, at, rng.uniform(-0.6, 0.6), float(0.5 * f.level * rng.vary(1.0, 0.6)));
    }
}

void steps(Scene& scene, const Steps& s) {
    Rng rng = scene.rng().fork();
    struct Texture {
        int grainsLow, grainsHigh;
        double low, high, spread, grainLength, thud;
    };
    // Per surface, this sets how many grains a step scatters, their band, the seconds of the roll
    // from heel to toe, the longest grain decay and the thud's weight. An unlisted surface gets
    // all zeros.
    const Texture texture = [&] {
        switch (s.surface) {
        case Surface::snow:
            return Texture{50, 110, 500, 3500, 0.18, 0.002, 0.6};
        case Surface::gravel:
            return Texture{30, 70, 1200, 9000, 0.15, 0.0012, 0.5};
        case Surface::leaves:
            return Texture{25, 60, 1500, 11000, 0.25, 0.004, 0.3};
        case Surface::pavement:
            return Texture{2, 5, 800, 5000, 0.03, 0.002, 1.0};
        case Surface::hooves:
            return Texture{1, 3, 400, 3000, 0.02, 0.004, 1.2};
        }
        return Texture{};
    }();
    // Walks of some steps, then a pause; the pace drifts a little from walk to walk.
    std::vector<std::pair<double, int>> times; // onset, beat within a gallop
    // The first walk starts within 2 s. Each walk takes a pace varied around s.pace and ends in a
    // pause of 0.8 to 4.5 s.
    double t = rng.uniform(0.0, 2.0);
    while (t < scene.seconds()) {
        const int count = int(rng.uniform(6, 30));
        const double pace = s.pace * rng.vary(1.0, 0.1);
        for (int k = 0; k < count && t < scene.seconds(); ++k) {
            // A hoof stride puts three onsets at 0, 0.22 and 0.44 paces, each nudged, tagged 0, 1
            // and 2.
            if (s.surface == Surface::hooves) {
                // A canter: three hooves close together, then the suspension.
                for (int beat = 0; beat < 3; ++beat)
                    times.emplace_back(t + beat * pace * 0.22 * rng.vary(1.0, 0.1), beat);
            } else {
                times.emplace_back(t, 0);
            }
            t += pace * rng.vary(1.0, 0.06);
        }
        t += rng.uniform(0.8, 4.5);
    }
    for (auto [at, beat] : times) {
        const double force = rng.vary(1.0, 0.3);
        const double length = texture.spread * rng.vary(1.0, 0.2);
        // The grain covers the roll plus 0.1 s.
        Grain g = grainOf(scene, length + 0.1);
        // The heel's thud, then the ground's grains spread over the roll to the toe.
        const Grain thud = impact(scene, rng, 0.012, rng.uniform(90, 200), 0.7);
        for (std::size_t i = 0; i < thud.size() && i < g.size(); ++i)
            g[i] += float(texture.thud * 3.0) * thud[i];
        // Only hard surfaces ring, with three modes at 350 to 700 Hz.
        if (s.surface == Surface::hooves || s.surface == Surface::pavement)
            ring(scene, g, rng.uniform(350, 700), {1.0, 1.7, 2.6}, rng.uniform(0.01, 0.03), 0.6, 0.5, 0, rng);
        const int grains = int(rng.uniform(texture.grainsLow, texture.grainsHigh));
        for (int k = 0; k < grains; ++k) {
            // u^1.5 crowds the grains toward the heel, and their size falls linearly to half by
            // the toe: at x = length, 1 - 0.5 = 0.5.
            const double x = std::pow(rng.uniform(), 1.5) * length;
            const Grain grit =
                impact(scene, rng, rng.uniform(0.0002, texture.grainLength),
                       std::exp(rng.uniform(std::log(texture.low), std::log(texture.high))), 1.0);
            const auto offset = std::size_t(x * scene.rate());
            const auto size = float(rng.vary(0.3, 0.7) * (1.0 - 0.5 * x / length));
            for (std::size_t i = 0; i < grit.size() && offset + i < g.size(); ++i)
                g[offset + i] += size * grit[i];
        }
        // The pan wanders by 0.15 with a period of 2 pi / 0.21, about 30 s; a canter's middle beat
        // is shifted 0.05 further.
        const double pan = s.pan + 0.15 * std::sin(at * 0.21) + (beat == 1 ? 0.05 : 0.0);
        placeInRoom(scene, rng, std::move(g), at, pan, float(s.level * force));
    }
}

void calls(Scene& scene, const Voice& v) {
    Rng rng = scene.rng().fork();
    const Timing timing{v.meanGap, v.cv, 0.8, 20};
    // Each onset is one call of several syllables sharing a pitch, length, glide, arch, pan and
    // distance.
    for (double at : scene.onsets(timing, rng)) {
        const double pitch = v.pitch * rng.vary(1.0, v.pitchSpread);
        const double length = v.length * rng.vary(1.0, 0.2);
        const double glide = v.glide * rng.vary(1.0, 0.3), arch = v.arch * rng.vary(1.0, 0.3);
        // Adding 0.999 to the top lets the truncated draw reach syllablesMax.
        const int syllables = int(rng.uniform(v.syllablesMin, v.syllablesMax + 0.999));
        const double pan = panBetween(rng, v.panLow, v.panHigh);
        // 0 is near and 1 far; the distance is varied by up to 0.2 and held within that range.
        const double distance = std::clamp(v.distance + rng.uniform(-0.2, 0.2), 0.0, 1.0);
        const double gap = v.syllableGap * rng.vary(1.0, 0.2);
        // Room for every syllable at its nominal length and gap, plus 50 ms; syllables that vary
        // longer are cut at the grain's end.
        Grain call = grainOf(scene, syllables * (length + gap) + 0.05);
        std::array<Biquad, 3> formants;
        for (std::size_t f = 0; f < 3; ++f)
            if (v.formants[f] > 0)
                formants[f].set(Biquad::Kind::bandpass, v.formants[f] * rng.vary(1.0, 0.05), 4, scene.rate());
        // A voice counts as shaped when its first formant is set; the other two formants add in
        // only when set.
        const bool shaped = v.formants[0] > 0;
        // Breath for unshaped voices: band-passed at 1.5 x pitch, then low-passed at 3 x pitch.
        Biquad near(Biquad::Kind::bandpass, pitch * 1.5, 1.2, scene.rate());
        Biquad nearTop(Biquad::Kind::lowpass, pitch * 3.0, 0.7, scene.rate());
        double phase = 0.0;
        for (int s = 0; s < syllables; ++s) {
            // Later syllables of a call drift down and soften a little, as calls do.
            const double drift = std::exp2(-0.04 * s + rng.gaussian() * 0.07);
            const double syllableLength = length * rng.vary(1.0, 0.2);
            const double vibratoPhase = rng.uniform(0.0, kTwoPi);
            // Syllables start at nominal spacing while each lasts its own varied length, so they
            // can overlap.
            const auto start = std::size_t(s * (length + gap) * scene.rate());
            const auto frames = std::size_t(syllableLength * scene.rate());
            const auto level = float(std::pow(0.9, s) * rng.vary(1.0, 0.15));
            for (std::size_t i = 0; i < frames && start + i < call.size(); ++i) {
                const double x = double(i) / double(frames), t = double(i) / scene.rate();
                // Pitch over a syllable, with x from 0 to 1: glide octaves in a straight line,
                // plus arch octaves at the middle, since 4x(1-x) is 1 at x = 0.5. With glide -1
                // and arch 0.5, the middle is back at the start pitch and the end is an octave
                // down.
                const double f = pitch * drift * std::exp2(glide * x + arch * 4.0 * x * (1.0 - x)) *
                                 (1.0 + v.vibrato * fastSin(kTwoPi * v.vibratoHz * t + vibratoPhase));
                // phase carries on across syllables, so each syllable's harmonics continue from
                // the last one's phase.
                phase += kTwoPi * f / scene.rate();
                float tone = 0.0f, amplitude = 1.0f;
                // Harmonics fall geometrically by v.harmonics, up to 24 of them or 12 kHz, and
                // stop once the amplitude is under 0.01; with 0.5 that is seven.
                for (int h = 1; h <= 24 && f * h < 12000.0; ++h) {
                    tone += amplitude * fastSin(phase * h);
                    amplitude *= float(v.harmonics);
                    if (amplitude < 0.01f)
                        break;
                }
                // Breath: through the formants when there are some, else near the voice's own pitch.
                const float breath =
                    shaped ? rng.white() * 1.5f : nearTop.process(near.process(rng.white())) * 3.0f;
                // v.noise blends tone into breath: 0 is all tone and 1 all breath.
                float source = float(1.0 - v.noise) * tone + float(v.noise) * breath;
                if (shaped) {
                    float sum = 0.0f;
                    for (std::size_t k = 0; k < 3; ++k)
                        if (v.formants[k] > 0)
                            sum += formants[k].process(source) * (k == 0 ? 1.0f : 0.6f);
                    // The formant sum is doubled and mixed with 15 % of the unfiltered source.
                    source = sum * 2.0f + 0.15f * source;
                }
                // Smooth at both ends (no corner to click): sine-squared rise, then a rounded fall.
                const double rise = fastSin(x / 0.15 * std::numbers::pi / 2);
                const double fall = fastSin((1.0 - (x - 0.15) / 0.85) * std::numbers::pi / 2);
                // The sine-squared rise covers the first 15 %. After that, fall runs from 1 down
                // to 0 at x = 1 and is raised to the power 1.5.
                const double env = x < 0.15 ? rise * rise : fall * std::sqrt(std::max(0.0, fall));
                call[start + i] += level * float(env) * source;
            }
        }
        // Distance dulls and quietens: the cutoff is 12000 x 0.12^distance, 4157 Hz at 0.5 and
        // 1440 Hz at 1, and the gain falls to 0.4 at distance 1.
        if (distance > 0)
            dull(scene, call, 12000.0 * std::pow(0.12, distance));
        scene.place(call, at, pan, float(v.level * rng.vary(1.0, 0.35) * (1.0 - 0.6 * distance)));
    }
}

void babble(Scene& scene, const Babble& b) {
    Rng& shared = scene.rng();
    // Vowel formants (F1, F2, F3) of a neutral adult voice.
    static constexpr std::array<std::array<double, 3>, 8> kVowels{{{730, 1090, 2440},
                                                                   {270, 2290, 3010},
                                                                   {530, 1840, 2480},
                                                                   {660, 1720, 2410},
                                                                   {570, 840, 2410},
                                                                   {440, 1020, 2240},
                                                                   {300, 870, 2240},
                                                                   {640, 1190, 2390}}};
    // One crowd curve, shared by every talker, sets each phrase's level at the phrase's start.
    const Curve crowd(scene, 15, shared);
    for (int talker = 0; talker < b.talkers; ++talker) {
        // Each talker forks the shared generator and keeps its own voice, place and nearness for
        // the whole loop.
        Rng rng = shared.fork();
        const double voice = std::exp(rng.uniform(std::log(b.pitchLow), std::log(b.pitchHigh)));
        const double pan = rng.uniform(-0.95, 0.95);
        const double near = rng.uniform(0.3, 1.0);
        // Formant scale: smaller voices, higher formants.
        const double tract = std::pow(voice / 120.0, 0.25);
        double t = rng.uniform(0.0, 3.0);
        while (t < scene.seconds()) {
            // A phrase: a few words of syllables, falling in pitch towards its end.
            const int syllables = int(rng.uniform(3, 18));
            const double rate = b.syllableRate * rng.vary(1.0, 0.15);
            const double length = syllables / rate + 0.2;
            Grain phrase = grainOf(scene, length);
            Biquad f1, f2, f3, lp(Biquad::Kind::lowpass, b.lowpass * (0.6 + 0.4 * near), 0.7, scene.rate());
            Biquad breathHp(Biquad::Kind::highpass, 2500, 0.7, scene.rate());
            double phase = 0.0;
            std::array<double, 3> from = kVowels[rng.next() % kVowels.size()], to = from;
            // A notional one-frame syllable at frame 0, so the first real syllable starts at frame
            // 1, gliding from the opening vowel.
            std::size_t syllableStart = 0, syllableFrames = 1;
            double syllableLevel = 1.0, fricative = 0.0;
            for (std::size_t i = 0; i < phrase.size(); ++i) {
                // Syllable lengths are drawn afresh and not fitted to the phrase, so the last
                // syllable is cut at the phrase's end.
                if (i >= syllableStart + syllableFrames) {
                    syllableStart = i;
                    syllableFrames = std::size_t(scene.rate() / rate * rng.vary(1.0, 0.3));
                    from = to;
                    to = kVowels[rng.next() % kVowels.size()];
                    syllableLevel = rng.vary(1.0, 0.3);
                    fricative = rng.chance(0.35) ? rng.uniform(0.3, 1.0) : 0.0;
                }
                const double x = double(i - syllableStart) / double(syllableFrames);
                // Formants are retuned every 128 frames; with m = min(1, 3x), the glide to the new
                // vowel is done a third of the way into the syllable.
                if (i % 128 == 0) {
                    const double m = std::min(1.0, x * 3.0);
                    f1.set(Biquad::Kind::bandpass, tract * (from[0] + m * (to[0] - from[0])), 5,
                           scene.rate());
                    f2.set(Biquad::Kind::bandpass, tract * (from[1] + m * (to[1] - from[1])), 7,
                           scene.rate());
                    f3.set(Biquad::Kind::bandpass, tract * (from[2] + m * (to[2] - from[2])), 9,
                           scene.rate());
                }
                const double p = double(i) / double(phrase.size());
                // The pitch falls from 1.15 to 0.85 times the voice over the phrase, plus up to 8
                // % more where sin(pi x) peaks at mid-syllable.
                const double f0 = voice * (1.15 - 0.3 * p) * (1.0 + 0.08 * fastSin(kTwoPi * x * 0.5));
                phase += f0 / scene.rate();
                // Phase is kept in [0, 1), so 1 - 2 x phase falls from 1 to -1 in each period.
                phase -= std::floor(phase);
                // A glottal pulse: a sawtooth's fall, softened, plus breath.
                const auto pulse = float(1.0 - 2.0 * phase);
                const float breath = rng.white();
                // Breath never drops below 0.05, even at whisper 0.
                const float source = float(1.0 - b.whisper) * pulse + float(b.whisper + 0.05) * breath;
                float v = f1.process(source) + 0.7f * f2.process(source) + 0.35f * f3.process(source);
                // Syllable envelope: consonant onset (breath noise), then the vowel.
                const double env = fastSin(std::numbers::pi * std::min(1.0, x * 1.1)) * syllableLevel;
                // Fricative syllables open with high-passed breath that fades out linearly over
                // the first 20 %.
                if (x < 0.2 && fricative > 0)
                    v += float(fricative * (1.0 - x / 0.2)) * breathHp.process(breath) * 0.5f;
                phrase[i] = lp.process(v * float(env));
            }
            fadeEdges(phrase, 200, 2000);
            // The gain comes from the crowd curve at the phrase's start and from the talker's
            // nearness.
            scene.place(phrase, t, pan, float(b.level * near * crowd.gain(scene.frameOf(t), b.wanderDb)));
            // The next phrase follows this one after an exponentially drawn pause plus 0.2 s.
            t += length + rng.exponential(1.2) + 0.2;
        }
    }
}

void strikes(Scene& scene, const Strike& s) {
    Rng rng = scene.rng().fork();
    for (double at : scene.onsets(s.timing, rng)) {
        // Adding 0.999 lets the truncated draw reach repeatMax.
        const int repeats = int(rng.uniform(s.repeatMin, s.repeatMax + 0.999));
        const double pan = rng.uniform(s.panLow, s.panHigh);
        // A listed pitch is picked at random and jittered by 0.003; with no list, the pitch is
        // log-uniform between low and high and jittered by 0.04.
        const double f0 = s.pitches.empty() ? std::exp(rng.uniform(std::log(s.low), std::log(s.high)))
                                            : s.pitches[rng.next() % s.pitches.size()];
        double t = at;
        for (int k = 0; k < repeats; ++k) {
            // Six decay times, capped at 12 s; ring's modes stop at the grain's end.
            Grain g = grainOf(scene, std::min(12.0, s.decay * 6.0));
            ring(scene, g, f0 * rng.vary(1.0, s.pitches.empty() ? 0.04 : 0.003), s.ratios,
                 s.decay * rng.vary(1.0, 0.15), s.partialDecay, s.rolloff, s.beat, rng);
            if (s.click > 0) {
                // Optional click: a 1.5 ms burst at 1.5 to 4 times the pitch, added within the
                // grain.
                const Grain c = impact(scene, rng, 0.0015, f0 * rng.uniform(1.5, 4.0), 0.8);
                for (std::size_t i = 0; i < c.size() && i < g.size(); ++i)
                    g[i] += float(s.click * 4.0) * c[i];
            }
            // 8 frames in and 50 ms out, so the grain's end is not a step.
            fadeEdges(g, 8, std::size_t(0.05 * scene.rate()));
            placeInRoom(scene, rng, std::move(g), t, pan + rng.uniform(-0.05, 0.05),
                        float(s.level * rng.vary(0.6, 0.4)));
            // Repeats of one strike share its pitch and pan and are spaced about repeatGap apart.
            t += s.repeatGap * rng.vary(1.0, 0.25);
        }
    }
}

void hum(Scene& scene, const Hum& h) {
    Rng& rng = scene.rng();
    const Curve wander(scene, h.shortest, rng);
    const Curve colour(scene, h.shortest * 0.7, rng);
    std::vector<float> amplitudes;
    double a = 1.0;
    // Harmonic amplitudes fall by rolloff from one to the next, each varied; rolloff 0.5 gives
    // about 1, 0.5, 0.25.
    for (int k = 0; k < h.harmonics; ++k, a *= h.rolloff)
        amplitudes.push_back(float(a * rng.vary(1.0, 0.3)));
    // Both phases follow the same wander curve, with cents converted to octaves, so the pulse's
    // rate drifts with the pitch and each closes the loop.
    const WanderingPhase fundamental(scene, wander, h.pitch, h.wanderCents / 1200.0);
    const WanderingPhase beat(scene, wander, h.pulseHz, h.wanderCents / 1200.0);
    auto channel = [&](float tilt) {
        // p and q are copies held by the mutable lambda, so each ear advances its own phases from
        // frame 0.
        return [&, tilt, p = fundamental, q = beat](std::int64_t i) mutable {
            const double ph = p.next(i), pulse = q.next(i);
            float v = 0.0f;
            // With opposite tilt per ear, the colour curve lifts harmonics 1, 3, 5 and lowers 2,
            // 4, 6 by 30 % per unit, or the reverse.
            const float c = colour.at(i) * tilt;
            for (std::size_t k = 0; k < amplitudes.size(); ++k)
                v += amplitudes[k] * (1.0f + 0.3f * c * float(k % 2 == 0 ? 1 : -1)) *
                     fastSin(ph * double(k + 1) + k);
            // pulse sets the depth of a dip: with h.pulse 0.4, the gain swings between 0.6 and 1.
            if (h.pulse > 0)
                v *= 1.0f - float(h.pulse) * (0.5f + 0.5f * fastSin(pulse));
            return v * float(h.level);
        };
    };
    scene.paint(0.0, channel(1.0f), channel(-1.0f));
}

void traffic(Scene& scene, const Traffic& tr) {
    Rng rng = scene.rng().fork();
    // Each onset is one vehicle driving past at 10 to 25 m/s, its nearest point 4 to 25 m off, in
    // one of two directions.
    for (double at : scene.onsets({tr.meanGap, 0.7, 0.6, 20}, rng)) {
        const double length = tr.length * rng.vary(1.0, 0.25);
        const auto frames = std::size_t(length * scene.rate());
        const double speed = rng.uniform(10, 25), closest = rng.uniform(4, 25),
                     direction = rng.chance(0.5) ? 1 : -1;
        const double engine = rng.uniform(35, 90), tyres = rng.uniform(500, 1400);
        const bool siren = rng.chance(tr.sirens), horn = rng.chance(tr.horns);
        const double hornAt = rng.uniform(0.3, 0.6) * length, hornLength = rng.uniform(0.2, 0.8);
        Grain g(frames);
        std::vector<float> pan(frames);
        Colouring pink(Colour::pink);
        Biquad band(Biquad::Kind::bandpass, tyres, 0.6, scene.rate());
        double phase = 0.0, sirenPhase = 0.0, hornPhase = 0.0;
        const double sirenRate = rng.uniform(0.2, 0.35);
        for (std::size_t i = 0; i < frames; ++i) {
            // Time is counted from the closest approach, so the vehicle is nearest at the middle
            // of the grain.
            const double t = double(i) / scene.rate() - length / 2;
            const double x = speed * t, distance = std::hypot(x, closest);
            const double approach = -x / distance * speed; // m/s towards the listener
            // Doppler factor for a sound speed of 343 m/s. At 20 m/s and 10 m off, 2 s before
            // passing, x = -40, the distance is 41.2 and the approach 19.4 m/s, so pitches are
            // raised by 343 / 323.6, about 6 %.
            const double doppler = 343.0 / (343.0 - approach);
            // The bearing as a pan: straight across is 0, and far along either way nears 0.9 to
            // one side; direction mirrors it.
            pan[i] = float(direction * std::atan2(x, closest) / (std::numbers::pi / 2) * 0.9);
            phase += kTwoPi * engine * doppler / scene.rate();
            // Tyre noise: pink noise band-passed at 500 to 1400 Hz.
            float v = band.process(pink(rng.white())) * 3.0f;
            // Engine: five harmonics of the Doppler-shifted engine pitch, at 0.25 / k each.
            for (int k = 1; k <= 5; ++k)
                v += 0.25f / float(k) * fastSin(phase * k);
            if (siren) {
                // Before Doppler, the siren swings between 600 and 1300 Hz at sirenRate, with
                // weaker third and fifth harmonics.
                const double f = (950 + 350 * std::sin(kTwoPi * sirenRate * t)) * doppler;
                sirenPhase += kTwoPi * f / scene.rate();
                v += 1.2f *
                     (fastSin(sirenPhase) + 0.3f * fastSin(3 * sirenPhase) + 0.15f * fastSin(5 * sirenPhase));
            }
            const double ht = t + length / 2 - hornAt;
            // The horn is two tones, 420 Hz and 1.26 times that, sounding for hornLength seconds
            // from hornAt; it takes 20 ms to rise and about 33 ms to fall.
            if (horn && ht > 0 && ht < hornLength) {
                hornPhase += kTwoPi * 420 * doppler / scene.rate();
                const float env = float(std::min(1.0, ht * 50) * std::min(1.0, (hornLength - ht) * 30));
                for (int k = 1; k <= 8; ++k)
                    v += env * 0.5f / float(k) * (fastSin(hornPhase * k) + fastSin(hornPhase * k * 1.26));
            }
            // Level falls as 1 / (distance + 2); the 2 keeps it finite at the closest point.
            g[i] = float(v * 6.0 / (distance + 2.0));
        }
        // A fifth of the pass fades in and another fifth fades out, so the grain starts and ends
        // at zero.
        fadeEdges(g, frames / 5, frames / 5);
        placeMoving(scene, g, at, pan, float(tr.level * rng.vary(1.0, 0.3)));
    }
}

void morse(Scene& scene, double pitch, double level) {
    Rng rng = scene.rng().fork();
    static constexpr std::array<std::string_view, 26> kLetters{
        ".-", "-...", "-.-.", "-..",  ".",   "..-.", "--.", "....", "..",   ".---", "-.-",  ".-..", "--",
        "-.", "---",  ".--.", "--.-", ".-.", "...",  "-",   "..-",  "...-", ".--",  "-..-", "-.--", "--.."};
    // Sending starts at 0.5 s, and before each word the loop checks that a second remains; a word
    // already begun runs to its end.
    double t = 0.5;
    const double drift = rng.uniform(-3, 3);
    while (t < scene.seconds() - 1.0) {
        // An operator's pace for a while: dots of 50-90 ms, dashes a little longer than three.
        const double dot = rng.uniform(0.05, 0.09);
        const int words = int(rng.uniform(2, 7));
        for (int w = 0; w < words && t < scene.seconds() - 1.0; ++w) {
            const int letters = int(rng.uniform(2, 7));
            for (int l = 0; l < letters; ++l) {
                for (char symbol : kLetters[rng.next() % kLetters.size()]) {
                    // A dot is one unit and a dash 2.8 to 3.4 units, each varied a little.
                    const double on =
                        (symbol == '.' ? 1.0 : rng.uniform(2.8, 3.4)) * dot * rng.vary(1.0, 0.08);
                    Grain g = grainOf(scene, on);
                    // The pitch drifts by up to drift Hz (itself within 3) with sin(t / 7), a
                    // period of about 44 s.
                    const double f = pitch + drift * std::sin(t / 7.0);
                    for (std::size_t i = 0; i < g.size(); ++i)
                        g[i] = float(std::sin(kTwoPi * f * double(i) / scene.rate()));
                    // 5 ms fades at each end; each tone's sine restarts at phase 0.
                    fadeEdges(g, std::size_t(0.005 * scene.rate()), std::size_t(0.005 * scene.rate()));
                    placeInRoom(scene, rng, std::move(g), t, 0.15, float(level));
                    // One unit of silence follows each symbol, 2 to 3 more each letter, 4 to 8
                    // more each word, and 1 to 4 s each run of words.
                    t += on + dot * rng.vary(1.0, 0.1);
                }
                t += dot * rng.uniform(2.0, 3.0);
            }
            t += dot * rng.uniform(4.0, 8.0);
        }
        t += rng.uniform(1.0, 4.0);
    }
}

void tuning(Scene& scene, double level) {
    Rng rng = scene.rng().fork();
    double t = 0.0;
    // The whistle starts anywhere from 400 to 2500 Hz; each later turn starts from where the last
    // one stopped.
    double f = rng.uniform(400, 2500);
    while (t < scene.seconds()) {
        // A turn of the dial: the whistle sweeps to a new place, then rests there while a station comes
        // through, or not.
        const double sweep = rng.uniform(0.3, 2.5), rest = rng.uniform(0.5, 4.0);
        const double target = rng.uniform(150, 4000);
        Grain g = grainOf(scene, sweep + rest);
        double phase = 0.0;
        for (std::size_t i = 0; i < g.size(); ++i) {
            const double x = std::min(1.0, double(i) / (sweep * scene.rate()));
            // A smoothstep in log frequency: x^2 (3 - 2x) at x = 0.5 is 0.5, so a sweep from 1000
            // to 4000 Hz is at 2000 Hz halfway.
            const double fi = f * std::pow(target / f, x * x * (3 - 2 * x));
            phase += kTwoPi * fi / scene.rate();
            // Full level through the sweep, then falling by a factor of e every half second of the
            // rest.
            g[i] = float(0.5 * std::sin(phase) *
                         (x < 1.0 ? 1.0 : std::exp(-(double(i) / scene.rate() - sweep) * 2)));
        }
        fadeEdges(g, 400, 4000);
        scene.place(g, t, rng.uniform(-0.2, 0.2), float(level * rng.vary(0.6, 0.4)));
        f = target;
        // Turns follow end to end.
        t += sweep + rest;
    }
}

void fireworks(Scene& scene, double level) {
    Rng rng = scene.rng().fork();
    for (double at : scene.onsets({2.2, 1.3, 1.2, 20}, rng)) {
        const double pan = rng.uniform(-0.9, 0.9), rise = rng.uniform(0.8, 2.0);
        // Half the rockets whistle up for the rise's length; every rocket bangs at onset plus
        // rise, whether it whistled or not.
        if (rng.chance(0.5)) {
            // A whistling launch.
            Grain w = grainOf(scene, rise);
            double phase = 0.0;
            const double from = rng.uniform(600, 1200), to = rng.uniform(2000, 4000);
            for (std::size_t i = 0; i < w.size(); ++i) {
                const double x = double(i) / double(w.size());
                // An exponential glide from from to to. The tone's envelope 4x(1-x) peaks at 1
                // halfway, while a hiss grows with x.
                phase += kTwoPi * from * std::pow(to / from, x) / scene.rate();
                w[i] = float(std::sin(phase) * x * (1 - x) * 4 + 0.2 * rng.white() * x);
            }
            fadeEdges(w, 2000, 1000);
            scene.place(w, at, pan - 0.1, float(level * 0.15));
        }
        const double bang = at + rise;
        // The bang: a 60 to 160 Hz boom lasting 1 to 3 s (five times its decay), with a 50 ms
        // crack mixed in at half level.
        Grain boom = impact(scene, rng, rng.uniform(0.2, 0.6), rng.uniform(60, 160), 0.6);
        const Grain crack = impact(scene, rng, 0.01, rng.uniform(1500, 4000), 0.7);
        for (std::size_t i = 0; i < crack.size() && i < boom.size(); ++i)
            boom[i] += 0.5f * crack[i];
        scene.place(boom, bang, pan, float(level * rng.vary(2.0, 0.4)));
        // Six showers in ten: 20 to 90 sparks, each starting at least 0.3 s after the bang, their
        // extra delays drawn from an exponential.
        if (rng.chance(0.6)) {
            // The shower: crackles spread over a second or two, drifting down and across.
            const int sparks = int(rng.uniform(20, 90));
            const double spread = rng.uniform(0.8, 2.0);
            for (int k = 0; k < sparks; ++k) {
                const Grain s = impact(scene, rng, rng.uniform(0.0005, 0.003), rng.uniform(1500, 8000), 1.0);
                scene.place(s, bang + 0.3 + rng.exponential(spread / 2), pan + rng.uniform(-0.4, 0.4),
                            float(level * rng.vary(0.4, 0.6)));
            }
        }
    }
}

void purr(Scene& scene, double level) {
    Rng rng = scene.rng().fork();
    double t = 0.0;
    bool out = true;
    while (t < scene.seconds()) {
        // Breaths alternate out and in, starting out. Out is longer and louder (1 against 0.55),
        // and in runs 5 % faster.
        const double breath = out ? rng.uniform(1.5, 2.3) : rng.uniform(1.1, 1.7);
        const double rate = rng.uniform(22, 28) * (out ? 1.0 : 1.05);
        Grain g = grainOf(scene, breath);
        Biquad formant(Biquad::Kind::bandpass, rng.uniform(180, 320), 1.5, scene.rate());
        Biquad low(Biquad::Kind::lowpass, 900, 0.7, scene.rate());
        double phase = rng.uniform();
        for (std::size_t i = 0; i < g.size(); ++i) {
            // A pulse rate of 22 to 28 Hz, jittered every sample, with the phase wrapped into [0,
            // 1). Each cycle's noise starts loud and falls as exp(-14 x phase), to under a
            // millionth by the cycle's end.
            phase += rate * rng.vary(1.0, 0.08) / scene.rate();
            phase -= std::floor(phase);
            // Each glottal closure a short knock of noise.
            const double knock = std::exp(-phase * 14.0);
            const double x = double(i) / double(g.size());
            // A half-sine swell over the breath.
            const double env = std::sin(std::numbers::pi * x) * (out ? 1.0 : 0.55);
            g[i] = float(env) *
                   low.process(formant.process(float(knock) * rng.white() * 3.0f) + 0.1f * rng.white());
        }
        fadeEdges(g, 1000, 1000);
        placeInRoom(scene, rng, std::move(g), t, rng.uniform(-0.2, 0.2), float(level));
        // The next breath starts 0 to 8 % before this one ends, so they overlap a little.
        t += breath * rng.uniform(0.92, 1.0);
        out = !out;
    }
}

void swarm(Scene& scene, int bees, double level) {
    Rng& shared = scene.rng();
    // Each bee forks the generator for its own pitch, nearness and place curves. Its wing rate of
    // 180 to 260 Hz wanders by 0.08 octave per unit of its curve.
    for (int b = 0; b < bees; ++b) {
        Rng rng = shared.fork();
        const Curve pitch(scene, 1.5, rng), near(scene, 4, rng), place(scene, 6, rng);
        const double base = rng.uniform(180, 260);
        WanderingPhase wings(scene, pitch, base, 0.08);
        // One buzz for both ears (a band-limited sawtooth, a function of the phase alone, so that it closes
        // the circle with it): the left ear's call makes it, the right's reuses it.
        float buzz = 0.0f;
        // Frame 0's phase is taken here; at frame i the left ear then asks for frame i + 1, so it
        // always knows the coming step.
        double phase = wings.next(0);
        // Only the left ear's function advances wings and writes buzz, and the right returns the
        // buzz left there, so for each frame the left must run first.
        auto channel = [&](float side, bool makes) {
            return [&, side, makes, gain = 1.0f](std::int64_t i) mutable {
                if (makes) {
                    const double following = wings.next(i + 1);
                    // This frame's phase advance in cycles, the width PolyBLEP smooths over.
                    const double dt = (following - phase) / kTwoPi;
                    double t = phase / kTwoPi;
                    t -= std::floor(t);
                    double saw = 2.0 * t - 1.0;
                    // PolyBLEP: the sawtooth's jump smoothed over a sample either side.
                    if (t < dt)
                        saw += (1.0 - t / dt) * (1.0 - t / dt);
                    else if (t > 1.0 - dt)
                        saw -= ((t - 1.0) / dt) * ((t - 1.0) / dt) + 2.0 * ((t - 1.0) / dt) + 1.0;
                    buzz = float(saw);
                    phase = following;
                }
                // gain starts at 1 and is worked out every 32 frames. near moves it by 9 dB per
                // unit, and sqrt(0.5 + 0.5 x side x where) pans at equal power, 0.707 each side at
                // the centre.
                if (i % 32 == 0) {
                    // Near and far, left and right, worked out every 32 frames.
                    const float where = std::clamp(0.6f * place.at(i), -1.0f, 1.0f);
                    gain = float(level) * 3.0f * std::pow(10.0f, 9.0f * near.at(i) / 20.0f) *
                           std::sqrt(0.5f + 0.5f * side * where);
                }
                return buzz * gain;
            };
        };
        scene.paint(0.0, channel(-1.0f, true), channel(1.0f, false));
    }
}

void organ(Scene& scene, double level) {
    Rng rng = scene.rng().fork();
    static constexpr std::array<int, 8> kScale{0, 2, 4, 5, 7, 9, 11, 12};
    // The ride turns and the wind carries the organ nearer and further.
    const Curve near(scene, 8, rng);
    // A beat of 0.36 to 0.42 s, kept for the loop apart from a 1 % nudge per bar.
    const double beat = rng.uniform(0.36, 0.42);
    int degree = 0;
    double t = 0.0;
    while (t < scene.seconds()) {
        // A bar of waltz: oom-pah-pah in the bass, a tune over it that steps mostly and leaps now and then.
        const int root = std::array<int, 4>{0, 5, 7, 0}[rng.next() % 4];
        // The bar's root, in semitones, is 0, 5 or 7, with 0 twice as likely. Beat one is the bass
        // an octave below the root, and beats two and three are 4 and 7 semitones above it; with
        // root 5, beat two is 130.81 x 2^(9/12), 220 Hz.
        for (int b = 0; b < 3; ++b) {
            const bool bass = b == 0;
            const double f = 130.81 * std::exp2((bass ? root - 12 : root + (b == 1 ? 4 : 7)) / 12.0);
            // The bass is held for 90 % of a beat and the chords for half a beat.
            const double held = beat * (bass ? 0.9 : 0.5);
            Grain g = grainOf(scene, held + 0.1);
            for (std::size_t i = 0; i < g.size(); ++i) {
                const double x = double(i) / scene.rate();
                const double env = std::min(1.0, x * 80) * (x < held ? 1.0 : std::exp(-(x - held) * 40));
                float v = 0.0f;
                // Six harmonics at 1 / h^2 each.
                for (int h = 1; h <= 6; ++h)
                    v += fastSin(kTwoPi * f * h * x) / float(h * h);
                g[i] = float(env) * v;
            }
            // Chords and tune both take the near curve's gain at the bar's start, so the whole bar
            // moves nearer or further together.
            placeInRoom(scene, rng, std::move(g), t + b * beat, -0.2,
                        float(level * (bass ? 0.5 : 0.3)) * near.gain(scene.frameOf(t), 4));
        }
        // The tune fills three beats with notes of a half, one (twice as likely) or two beats; the
        // last note may run past the bar.
        for (double n = 0.0; n < 3.0;) {
            const double dur = std::array<double, 4>{0.5, 1.0, 1.0, 2.0}[rng.next() % 4];
            // The truncated draw from -1.5 to 2.5 gives a step of -1, 0, 1 or 2, with 0 over half
            // the range. One time in five, a leap of -3 to 4 is taken instead. Degrees stay within
            // 0 to 14.
            degree = std::clamp(degree + int(rng.chance(0.2) ? rng.uniform(-4, 5) : rng.uniform(-1.5, 2.5)),
                                0, 14);
            // Degree to semitones: degree 9 is kScale[2] + 12 = 16 semitones above 523.25 Hz, and
            // degree 14 is two octaves up.
            const int semis = kScale[std::size_t(degree % 7)] + 12 * (degree / 7);
            const double f = 523.25 * std::exp2(semis / 12.0);
            const double held = dur * beat * 0.9;
            Grain g = grainOf(scene, held + 0.08);
            for (std::size_t i = 0; i < g.size(); ++i) {
                const double x = double(i) / scene.rate();
                const double env = std::min(1.0, x * 60) * (x < held ? 1.0 : std::exp(-(x - held) * 50));
                const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * x);
                g[i] =
                    float(env * (std::sin(kTwoPi * f * vib * x) + 0.4 * std::sin(kTwoPi * 2 * f * vib * x) +
                                 0.2 * std::sin(kTwoPi * 3 * f * vib * x)));
            }
            placeInRoom(scene, rng, std::move(g), t + n * beat, 0.25,
                        float(level * 0.35) * near.gain(scene.frameOf(t), 4));
            n += dur;
        }
        // The next bar comes 3 beats on, nudged by 1 %; 6 % of bars are followed by a bar's rest.
        t += 3 * beat * rng.vary(1.0, 0.01);
        if (rng.chance(0.06))
            t += beat * 3; // a breath between phrases
    }
}

void sonar(Scene& scene, double level) {
    Rng rng = scene.rng().fork();
    // A ping: a tone that falls a little as it dies away; `attack` seconds to rise.
    auto ping = [&](double f, double attack, double fall) {
        // Three seconds long: the exp(-2.2 x) decay is down to about 0.0014 by the end. The pitch
        // falls by fall of itself over the first second, then holds.
        Grain g = grainOf(scene, 3.0);
        double phase = 0.0;
        for (std::size_t i = 0; i < g.size(); ++i) {
            const double x = double(i) / scene.rate();
            phase += kTwoPi * f * (1.0 - fall * std::min(x, 1.0)) / scene.rate();
            g[i] = float(std::min(1.0, x / attack) * std::exp(-x * 2.2) * std::sin(phase));
        }
        return g;
    };
    for (double at : scene.onsets({9, 0.5, 0.3, 30}, rng)) {
        const double f = rng.uniform(900, 1500);
        scene.place(ping(f, 0.005, rng.uniform(0.0, 0.02)), at, rng.uniform(-0.3, 0.3), float(level));
        // Echoes off distant bodies: later, duller, quieter, smeared, from elsewhere, shifted by their
        // motion.
        const int echoes = int(rng.uniform(1, 4));
        // Each echo is slightly detuned, with a slower 20 to 80 ms attack, and is dulled to 1.1 to
        // 2 times the ping's pitch. It arrives 0.4 to 2.5 s late at 5 to 15 % level.
        for (int e = 0; e < echoes; ++e) {
            Grain echo = ping(f * rng.uniform(0.97, 1.03), rng.uniform(0.02, 0.08), rng.uniform(0.0, 0.03));
            dull(scene, echo, f * rng.uniform(1.1, 2.0));
            scene.place(echo, at + rng.uniform(0.4, 2.5), rng.uniform(-0.9, 0.9),
                        float(level * rng.uniform(0.05, 0.15)));
        }
    }
}

void tumble(Scene& scene, double meanGap, double level, double wet) {
    Rng rng = scene.rng().fork();
    for (double at : scene.onsets({meanGap, 0.45, 0.6, 12}, rng)) {
        // A roll lasts 0.25 to 0.9 s, doubled when wet.
        const double length = rng.uniform(0.25, 0.9) * (wet > 0 ? 2.0 : 1.0);
        const auto frames = std::size_t(length * scene.rate());
        std::vector<float> envelope(frames), cutoff(frames);
        const double bright = rng.uniform(300, 900) * (1.0 + 2.0 * wet);
        for (std::size_t i = 0; i < frames; ++i) {
            const double x = double(i) / double(frames);
            // sin^2(pi x^0.4) peaks where x^0.4 = 0.5, that is at x = 0.5^2.5, about 18 % in, then
            // eases down to zero at the end.
            envelope[i] = float(std::pow(std::sin(std::numbers::pi * std::pow(x, 0.4)), 2.0));
            // The cutoff falls to 40 % of its start by the end; the start itself triples at wet 1.
            cutoff[i] = float(bright * (1.0 - 0.6 * x));
        }
        // Wet rolls are pink and have no knock; dry ones are brown, with an 80 to 180 Hz knock
        // added at double weight.
        Grain g = sweptNoise(scene, rng, envelope, cutoff, wet > 0 ? Colour::pink : Colour::brown);
        if (wet <= 0) {
            const Grain knock = impact(scene, rng, 0.02, rng.uniform(80, 180), 0.8);
            for (std::size_t i = 0; i < knock.size() && i < g.size(); ++i)
                g[i] += 2.0f * knock[i];
        }
        scene.place(g, at, rng.uniform(-0.5, 0.5), float(level * rng.vary(1.0, 0.35)));
    }
}

} // namespace tavrin::synth
