#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// A sound's line drawing, tinted. `ready` turns true once the drawing is rendered; until then (and
// for sounds without a drawing) SoundIcon shows the glyph instead.
class SoundDrawingItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundDrawing)
    Q_PROPERTY(QString soundId READ soundId WRITE setSoundId NOTIFY soundIdChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit SoundDrawingItem(QQuickItem* parent = nullptr);

    QString soundId() const { return m_soundId; }
    void setSoundId(const QString& id);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool ready() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void soundIdChanged();
    void sizeChanged();
    void colorChanged();
    void readyChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void rebuild();

    QString m_soundId;
    qreal m_size = 16;
    QColor m_color = QColor::fromRgba(0xFF1E1E1E);
    QImage m_image;
};

} // namespace tavrin
