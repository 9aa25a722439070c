#pragma once

#include "features/home/ui/localized_list.h"
#include "features/home/ui/stage_mode.h"

#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The workspaces as QML names them (QML wants enum keys that begin with a capital).
namespace StageModeKeys {
Q_NAMESPACE
QML_NAMED_ELEMENT(StageMode)
#define TAVRIN_WORKSPACE_KEY(value, key, ...) key,
enum Key { TAVRIN_WORKSPACES(TAVRIN_WORKSPACE_KEY) };
#undef TAVRIN_WORKSPACE_KEY
Q_ENUM_NS(Key)
} // namespace StageModeKeys

// The workspaces for the views, in order: each entry holds value, name, label, shortLabel, description,
// icon and page.
// The base is named in full so the QML type tools find it.
class StageModes : public tavrin::LocalizedList {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StageModes(QObject* parent = nullptr);

protected:
    QVariantList build() const override;
};

} // namespace tavrin
