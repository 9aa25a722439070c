#include "app/app_icon.h"

#include "tavrin_config.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tavrin {

QIcon appIcon() {
    // Rendered once per size: panels and window managers ask for small pixmaps and scaling the
    // largest would blur the wave.
    QSvgRenderer mark(u":/icons/"_qs + QString::fromLatin1(config::kAppId) + u".svg"_qs);
    QIcon drawn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        mark.render(&painter);
        painter.end();
        drawn.addPixmap(pixmap);
    }
    return QIcon::fromTheme(QString::fromLatin1(config::kAppId), drawn);
}

} // namespace tavrin
