#pragma once

// A contact sheet: one spectrogram per sound, in a grid, written as a PNG, to look at what the models make.

#include <QString>
#include <QStringList>

namespace tavrin::synth {

// Renders `ids` (all sounds when empty) at `seconds` each (their own length when 0) on `threads` threads.
// False, with the reason logged, when an id is unknown or the PNG cannot be written.
bool writeContactSheet(const QString& path, const QStringList& ids, double seconds, int threads);

} // namespace tavrin::synth
