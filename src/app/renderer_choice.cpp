/*
 * Switches Qt Quick to its software backend, with one log line, when the current rendering host
 * prefers software rendering; otherwise changes nothing.
 */
#include "app/renderer_choice.h"

#include "core/platform/rendering_host.h"

#include <QDebug>
#include <QQuickWindow>

namespace tavrin {

void chooseRenderer() {
    if (!prefersSoftwareRendering(currentRenderingHost()))
        return;
    qDebug().noquote() << u"[Renderer] No GPU for this display: drawing with the software renderer"_qs;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace tavrin
