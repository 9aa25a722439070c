#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin::shots {

// What to render: a sheet (a page of shared controls), or the home view on a workspace, scrolled and
// with a modal open, over a mix and a timer of its own. Later modals become more names in the --modal
// list and cases in the scene.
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
    QString category; // a sound category's id, selected on the atmosphere page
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

// The QML file that shows the chosen scene.
QString sceneUrl(const ShotOptions& options);

} // namespace tavrin::shots
