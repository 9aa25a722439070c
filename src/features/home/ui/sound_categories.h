#pragma once

#include "features/home/ui/localized_list.h"

#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The sound categories for the views, in the order of the category filter: each entry holds id,
// title, shortLabel and icon; byId holds the same entries by category id.
// The base is named in full so the QML type tools find it.
class SoundCategories : public tavrin::LocalizedList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap byId READ byId NOTIFY byIdChanged)

public:
    explicit SoundCategories(QObject* parent = nullptr);

    QVariantMap byId() const;

Q_SIGNALS:
    void byIdChanged();

protected:
    QVariantList build() const override;
};

} // namespace tavrin
