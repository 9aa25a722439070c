#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The workspaces as QML names them (QML wants enum keys that begin with a capital).
namespace StageModeKeys {
Q_NAMESPACE
QML_NAMED_ELEMENT(StageMode)
enum Key { Soundscapes, Playlists, SpatialStage, MixerConsole, ZenBreathing };
Q_ENUM_NS(Key)
} // namespace StageModeKeys

// The workspaces for the views, in order: each entry holds value, name, label, shortLabel, description
// and icon. The texts come from C++, which the engine's retranslate does not reach, so the list is
// rebuilt whenever the localization changes.
class StageModes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::l10n::AppLocalizations* localizations READ localizations WRITE setLocalizations NOTIFY
                   localizationsChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)

public:
    explicit StageModes(QObject* parent = nullptr);

    l10n::AppLocalizations* localizations() const { return m_localizations; }
    void setLocalizations(l10n::AppLocalizations* localizations);
    QVariantList items() const { return m_items; }

Q_SIGNALS:
    void localizationsChanged();
    void itemsChanged();

private:
    void rebuild();

    QPointer<l10n::AppLocalizations> m_localizations;
    QVariantList m_items;
};

} // namespace tavrin
