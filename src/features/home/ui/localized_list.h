#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// A list of entries for the views whose texts come from C++ in the language in force. The engine's
// retranslate does not reach C++ texts, so the list is rebuilt whenever the localization changes.
class LocalizedList : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(tavrin::l10n::AppLocalizations* localizations READ localizations WRITE setLocalizations NOTIFY
                   localizationsChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)

public:
    using QObject::QObject;

    l10n::AppLocalizations* localizations() const { return m_localizations; }
    void setLocalizations(l10n::AppLocalizations* localizations);
    QVariantList items() const { return m_items; }

Q_SIGNALS:
    void localizationsChanged();
    void itemsChanged();

protected:
    // Subclasses call it once from their constructor, and it runs again on every language change.
    void rebuild();
    virtual QVariantList build() const = 0;

private:
    QPointer<l10n::AppLocalizations> m_localizations;
    QVariantList m_items;
};

} // namespace tavrin
