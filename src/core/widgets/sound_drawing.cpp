/*
 * Turns a sound's SVG drawing into a square, tinted image at the window's pixel ratio and keeps
 * the results in a cache: renderSoundDrawing looks in the cache first, fetches the SVG text from
 * SoundSvgRegistry on a miss, and hands it to render, which draws and recolours it.
 */
#include "core/widgets/sound_drawing.h"

#include "core/widgets/sound_svg_registry.h"

#include <QCache>
#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

namespace tavrin {
namespace {

QImage render(const QString& svg, const QString& soundId, qreal size, const QColor& color, qreal ratio) {
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid()) {
        qDebug().noquote() << u"[SoundIcon] Could not draw "_qs + soundId;
        return {};
    }
    // At least one pixel per side: size 16 at ratio 1.5 gives 24 pixels, and size 0.1 at ratio 1
    // still gives 1.
    const int side = qMax(1, qCeil(size * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(0, 0, side, side));
    // Keep the coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    // Set only after painting, so the drawing filled every device pixel; drawImage later shrinks
    // it back to `size` logical pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QImage renderSoundDrawing(const QString& soundId, qreal size, const QColor& color, qreal devicePixelRatio) {
    // Holds up to 400 images, each at the default cost of one, and has no lock.
    static QCache<QString, QImage> cache(400);
    if (size <= 0)
        return {};
    const QString key = soundId + u'|' + QString::number(size) + u'|' + color.name(QColor::HexArgb) + u'|' +
                        QString::number(devicePixelRatio);
    if (const QImage* cached = cache.object(key))
        return *cached;
    const std::optional<QString> svg = SoundSvgRegistry::getSvg(soundId);
    if (!svg)
        return {};
    QImage image = render(*svg, soundId, size, color, devicePixelRatio);
    // A drawing that fails to parse is not cached, so every later call parses it and logs again.
    if (!image.isNull())
        cache.insert(key, new QImage(image));
    return image;
}

} // namespace tavrin
