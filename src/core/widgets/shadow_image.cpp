#include "core/widgets/shadow_image.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tavrin {
namespace {

// The blur radius of a shadow, as the design gives it, turned into a gaussian sigma.
qreal sigmaFor(qreal blur) {
    return blur > 0 ? blur * 0.57735 + 0.5 : 0;
}

// The rounded mean of a box's sum, as a multiply and a shift rather than a division (which was nearly all
// of a blur's time). Exact for windows up to 511 samples of bytes: the sum then stays under 2^17, and the
// factor's excess over 2^32 / window moves the quotient by less than 2^-15, under one window's step.
class BoxMean {
public:
    explicit BoxMean(int window)
        : m_half(window / 2)
        , m_factor((std::uint64_t(1) << 32) / std::uint64_t(window) + 1) {}
    uchar operator()(int sum) const { return uchar((std::uint64_t(sum + m_half) * m_factor) >> 32); }

private:
    int m_half;
    std::uint64_t m_factor;
};

// One box pass of width 2r+1 along a row of `count` samples.
void boxPassRow(uchar* line, int count, int r, std::vector<uchar>& scratch) {
    scratch.assign(line, line + count);
    const BoxMean mean(2 * r + 1);
    int sum = 0;
    const auto at = [&](int i) { return i < 0 || i >= count ? 0 : int(scratch[i]); };
    for (int i = -r; i <= r; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        line[i] = mean(sum);
        sum += at(i + r + 1) - at(i - r);
    }
}

// The same pass down every column at once, a row at a time: rows are contiguous in memory, columns
// are not, and walking them one by one was most of a shadow's cost.
void boxPassColumns(QImage& mask, int r, std::vector<uchar>& scratch, std::vector<int>& sums) {
    const int width = mask.width();
    const int height = mask.height();
    const qsizetype stride = mask.bytesPerLine();
    scratch.assign(mask.constBits(), mask.constBits() + stride * height);
    const auto row = [&](int y) { return scratch.data() + y * stride; };
    const BoxMean mean(2 * r + 1);
    sums.assign(width, 0);
    for (int y = 0; y <= std::min(r, height - 1); ++y)
        for (int x = 0; x < width; ++x)
            sums[x] += row(y)[x];
    for (int y = 0; y < height; ++y) {
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < width; ++x)
            out[x] = mean(sums[x]);
        if (y + r + 1 < height)
            for (int x = 0; x < width; ++x)
                sums[x] += row(y + r + 1)[x];
        if (y - r >= 0)
            for (int x = 0; x < width; ++x)
                sums[x] -= row(y - r)[x];
    }
}

struct CacheKey {
    int kind;
    int width;
    int height;
    int radius;
    int ratio;
    bool operator==(const CacheKey&) const = default;
};

size_t qHash(const CacheKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.kind, key.width, key.height, key.radius, key.ratio);
}

// Shadows are asked for from the scene-graph thread of each window, so the cache is locked.
QMutex cacheMutex;
QCache<CacheKey, QImage> cache(64 * 1024 * 1024);

// Where each pixel of a `to`-long axis comes from in a `from`-long picture of the same shadow: the ends as
// they are, the middle repeating the picture's middle pixel.
std::vector<int> stretchedAxis(int from, int to) {
    const int head = from / 2;
    const int tail = from - head;
    std::vector<int> source(std::size_t(std::max(to, 0)));
    for (int i = 0; i < to; ++i)
        source[std::size_t(i)] = i < head ? i : (i >= to - tail ? i - (to - from) : head);
    return source;
}

// The picture of a shorter box's shadow widened and heightened to `pixels`.
QImage stretched(const QImage& picture, const QSize& pixels) {
    QImage result(pixels, picture.format());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    const std::vector<int> columns = stretchedAxis(picture.width(), pixels.width());
    const std::vector<int> rows = stretchedAxis(picture.height(), pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(rows[std::size_t(y)]));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            out[x] = in[columns[std::size_t(x)]];
    }
    return result;
}

QSize pixelSize(ShadowSet::Kind kind, const QSizeF& box, qreal ratio) {
    const qreal margin = shadowMargin(kind);
    return ((box + QSizeF(2 * margin, 2 * margin)) * ratio).toSize();
}

} // namespace

QImage renderShadowImage(ShadowSet::Kind kind, const QSizeF& box, qreal radius, qreal ratio) {
    const qreal margin = shadowMargin(kind);
    const QSize pixels = pixelSize(kind, box, ratio);
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter out(&result);
    for (const ShadowLayer& layer : shadowLayers(kind)) {
        QImage mask(pixels, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(ratio, ratio);
            const QRectF shape = QRectF(QPointF(margin, margin), box)
                                     .translated(layer.offset)
                                     .adjusted(-layer.spread, -layer.spread, layer.spread, layer.spread);
            const qreal r =
                std::clamp(radius + layer.spread, 0.0, std::min(shape.width(), shape.height()) / 2);
            QPainterPath path;
            path.addRoundedRect(shape, r, r);
            painter.fillPath(path, Qt::black);
        }
        blurAlpha(mask, sigmaFor(layer.blur) * ratio);
        QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
        const QRgb color = layer.color.rgba();
        for (int y = 0; y < pixels.height(); ++y) {
            const uchar* a = mask.constScanLine(y);
            auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                line[x] =
                    qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), qAlpha(color) * a[x] / 255));
        }
        out.drawImage(QRectF(QPointF(0, 0), result.deviceIndependentSize()), tinted);
    }
    return result;
}

namespace {

// With the cache locked. A box longer than stretchableShadowSide gets the shorter box's picture, stretched.
QImage cachedShadowImage(ShadowSet::Kind kind, const QSize& box, qreal radius, qreal ratio) {
    const CacheKey key{int(kind), box.width(), box.height(), qRound(radius), qRound(ratio * 100)};
    if (const QImage* cached = cache.object(key))
        return *cached;
    const int side = int(stretchableShadowSide(kind, radius));
    QImage image = box.width() > side || box.height() > side
                       ? stretched(cachedShadowImage(kind, box.boundedTo(QSize(side, side)), radius, ratio),
                                   pixelSize(kind, box, ratio))
                       : renderShadowImage(kind, box, radius, ratio);
    cache.insert(key, new QImage(image), int(std::min<qsizetype>(image.sizeInBytes(), INT_MAX)));
    return image;
}

} // namespace

qreal shadowMargin(ShadowSet::Kind kind) {
    qreal reach = 0;
    for (const ShadowLayer& layer : shadowLayers(kind)) {
        const qreal offset = std::max(std::abs(layer.offset.x()), std::abs(layer.offset.y()));
        reach = std::max(reach, 2.5 * sigmaFor(layer.blur) + std::max<qreal>(layer.spread, 0) + offset);
    }
    return std::ceil(reach);
}

qreal stretchableShadowSide(ShadowSet::Kind kind, qreal radius) {
    // The margin covers a layer's offset, spread and the blur as far as it shows, on each side of the
    // middle, beyond the rounded corner.
    return 2 * std::ceil(std::max<qreal>(radius, 0) + shadowMargin(kind)) + 4;
}

void blurAlpha(QImage& mask, qreal sigma) {
    if (sigma <= 0 || mask.isNull())
        return;
    // Three box passes of this half-width approximate a gaussian of the given sigma.
    const int r = std::clamp(int(std::lround(std::sqrt(4.0 * sigma * sigma + 1) / 2.0 - 0.5)), 1, 255);
    std::vector<uchar> scratch;
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < mask.height(); ++y)
            boxPassRow(mask.scanLine(y), mask.width(), r, scratch);
        boxPassColumns(mask, r, scratch, sums);
    }
}

QImage shadowImage(ShadowSet::Kind kind, const QSizeF& box, qreal radius, qreal devicePixelRatio) {
    if (kind == ShadowSet::None || box.isEmpty())
        return {};
    QMutexLocker lock(&cacheMutex);
    return cachedShadowImage(kind, box.toSize(), radius, devicePixelRatio);
}

} // namespace tavrin
