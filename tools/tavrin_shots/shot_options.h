#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin::shots {

// What to render. A sheet is a page of shared controls; further scenes (the home view's workspaces,
// modals, a scroll offset) become more fields here and more cases in sceneUrl().
struct ShotOptions {
    QSize size{1280, 800};
    QString out;
    QString language = u"en"_qs;
    QString sheet;
};

struct ParseResult {
    std::optional<ShotOptions> options;
    QString error;
};

ParseResult parseShotOptions(const QStringList& arguments);

// The QML file that shows the chosen scene.
QString sceneUrl(const ShotOptions& options);

} // namespace tavrin::shots
