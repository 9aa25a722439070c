#pragma once

#include "core/theme/shadow_sets.h"

#include <QQuickItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The box shadow of a rounded box the size of this item, drawn from a cached pre-blurred image, so it
// looks the same with or without a GPU and costs one textured quad per box. A change of shadow set
// cross-fades over `duration` milliseconds.
class ShadowItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoxShadow)
    Q_PROPERTY(int shadow READ shadow WRITE setShadow NOTIFY shadowChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)

public:
    explicit ShadowItem(QQuickItem* parent = nullptr);

    int shadow() const { return m_shadow; }
    void setShadow(int shadow);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    int duration() const { return m_duration; }
    void setDuration(int duration);

Q_SIGNALS:
    void shadowChanged();
    void radiusChanged();
    void durationChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    QSGNode* buildNode() const;

    ShadowSet::Kind m_shadow = ShadowSet::None;
    ShadowSet::Kind m_previous = ShadowSet::None;
    qreal m_radius = 0;
    int m_duration = 0;
    qreal m_progress = 1;
    bool m_imagesDirty = true;
    QVariantAnimation m_fade;
};

} // namespace tavrin
