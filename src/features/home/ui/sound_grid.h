#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The atmosphere page's tile grid: as many columns as it takes for no tile to grow past its maximum
// width, never fewer than one, the width shared out evenly after the gaps.
namespace soundGrid {

struct Metrics {
    int columns = 1;
    qreal tileWidth = 0;
    bool operator==(const Metrics&) const = default;
};

Metrics metrics(qreal width, qreal maxTileWidth, qreal spacing);

} // namespace soundGrid

class SoundGridMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal maxTileWidth READ maxTileWidth WRITE setMaxTileWidth NOTIFY maxTileWidthChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(int columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(qreal tileWidth READ tileWidth NOTIFY tileWidthChanged)

public:
    using QObject::QObject;

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    qreal maxTileWidth() const { return m_maxTileWidth; }
    void setMaxTileWidth(qreal maxTileWidth);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    int columns() const { return m_metrics.columns; }
    qreal tileWidth() const { return m_metrics.tileWidth; }

Q_SIGNALS:
    void widthChanged();
    void maxTileWidthChanged();
    void spacingChanged();
    void columnsChanged();
    void tileWidthChanged();

private:
    void recompute();

    qreal m_width = 0;
    qreal m_maxTileWidth = 260;
    qreal m_spacing = 16;
    soundGrid::Metrics m_metrics = soundGrid::metrics(0, 260, 16);
};

} // namespace tavrin
