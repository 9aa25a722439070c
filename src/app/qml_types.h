#pragma once

// Makes the C++ types that views receive known to QML by name, without tying the libraries below the
// user interface to the QML engine.

#include "app/app_services.h"
#include "core/services/locale_service.h"
#include "l10n/app_localizations.h"

#include <QtQml/qqml.h>

namespace tavrin::qml {

struct AppServicesType {
    Q_GADGET
    QML_FOREIGN(tavrin::AppServices)
    QML_NAMED_ELEMENT(AppServices)
    QML_UNCREATABLE("Made by the application")
};

struct LocaleServiceType {
    Q_GADGET
    QML_FOREIGN(tavrin::LocaleService)
    QML_NAMED_ELEMENT(LocaleService)
    QML_UNCREATABLE("Made by the application")
};

struct AppLocalizationsType {
    Q_GADGET
    QML_FOREIGN(tavrin::l10n::AppLocalizations)
    QML_NAMED_ELEMENT(AppLocalizations)
    QML_UNCREATABLE("Made by the application")
};

} // namespace tavrin::qml
