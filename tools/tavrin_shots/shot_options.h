#pragma once

#include "features/breathing/breathing_pattern.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin::shots {

// A sound put at a place on the spatial stage.
struct ShotPlacement {
    QString id;
    QPointF position;

    bool operator==(const ShotPlacement&) const = default;
};

// What to render: a sheet (a page of shared controls), or the home view on a workspace, scrolled and
// with a modal open, over a mix and a timer of its own, and the breathing exercise at a phase of a
// pattern. Later modals become more names in the --modal list and cases in the scene.
struct ShotOptions {
    QSize size{1280, 800};
    QString out;
    QString language = u"en"_qs;
    QString sheet;
    int workspace = 0; // a StageMode value
    QString modal;
    QString tab; // the timer modal's tab
    qreal scroll = 0;
    QString timer; // a running timer, one of shotTimers()
    bool play = false;
    QString solo; // sound ids
    QString mute;
    QString sometimes; // comes and goes, at the default frequency
    QString category;  // a sound category's id, selected on the atmosphere page
    // Set: the breathing exercise in the shot stands in the middle of this phase of this pattern.
    std::optional<BreathingPattern::Value> breathingPattern;
    BreathingPhase::Value breathingPhase = BreathingPhase::Inhale;
    QString search;         // typed into the presets and mixes search
    QString presetCategory; // the presets and mixes category, by name ("sleep", "myMixes", ...)
    int savedMixes = 0;     // sample saved mixes, in a data folder of the run's own
    int ownSounds = 0;      // sample own sounds, in the same folder
    QString mix;            // a prepared mix, one of shotMixes(): "empty", or "crowded" (fifteen layers)
    QList<ShotPlacement> places;
    QString select;   // the sound selected on the spatial stage
    QString openLink; // a mix link handed over as the desktop hands one: its preview shows
};

struct ParseResult {
    std::optional<ShotOptions> options;
    QString error;
};

ParseResult parseShotOptions(const QStringList& arguments);

// The modals the home scene can open.
const QStringList& shotModals();
// The timers the home scene can start, and the timer modal's tabs.
const QStringList& shotTimers();
const QStringList& shotTimerTabs();
// The mixes the home scene can prepare: "empty" is nothing playing.
const QStringList& shotMixes();

// How far into its cycle the breathing exercise is shown: the middle of the chosen phase.
qint64 breathingShotMs(const ShotOptions& options);

// The QML file that shows the chosen scene.
QString sceneUrl(const ShotOptions& options);

} // namespace tavrin::shots
