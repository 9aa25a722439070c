#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavrin {

// Where one cycle of a looping sound ends and how its end joins its start. Samples are interleaved
// stereo floats; lengths count frames.

// An ADTS or transport-stream AAC file does not say how much silence the encoder padded its last frame
// with (at most `maxPadding` frames). `tail` holds the last frames of the decoded stream, priming already
// removed, which is `decodedFrames` long. The end is where the level drops to the padding's residue;
// sounds are cut to whole hundredths of a second or rounder, so a length on that grid close to the drop
// (or, when no drop shows because the end is quiet, the roundest length in reach) is taken as exact.
std::int64_t estimateSoundEnd(std::span<const float> tail, std::int64_t decodedFrames, int sampleRate,
                              int maxPadding);

// The longest crossfade a seam may take, and so how much of the start and end a loop keeps to make it.
int maxSeamFadeFrames(int sampleRate);

// How long the crossfade at a seam should be, from the sound on either side of it: a few milliseconds where
// the end has a continuation in step with itself (a tone, a hum), so little of either side is touched; for
// material without one (rain, a crowd, music), longer the more the level at the end differs from the level
// at the start, so that the change is a swell and not a step. Never longer than maxSeamFadeFrames.
int chooseSeamFade(std::span<const float> end, std::span<const float> head, int sampleRate);

// The first `fadeFrames` frames of every repeat of a loop: a crossfade from a continuation of the end
// into the start, so that the seam neither clicks nor drops a frame. Empty when the end already runs
// into the start without a jump (the cycle then repeats as it is). `end` holds the last frames of the
// cycle, `head` at least its first `fadeFrames` frames.
std::vector<float> makeSeamHead(std::span<const float> end, std::span<const float> head, int fadeFrames);

} // namespace tavrin
