#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin::shots {

// What to render: a sheet (a page of shared controls), or the home view on a workspace, scrolled and
// with a modal open. Later modals become more names in the --modal list and cases in the scene.
struct ShotOptions {
    QSize size{1280, 800};
    QString out;
    QString language = u"en"_qs;
    QString sheet;
    int workspace = 0; // a StageMode value
    QString modal;
    qreal scroll = 0;
};

struct ParseResult {
    std::optional<ShotOptions> options;
    QString error;
};

ParseResult parseShotOptions(const QStringList& arguments);

// The modals the home scene can open.
const QStringList& shotModals();

// The QML file that shows the chosen scene.
QString sceneUrl(const ShotOptions& options);

} // namespace tavrin::shots
