#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::l10n {

// The languages the interface is translated into, in order of preference.
const QStringList& supportedLanguageCodes();

// The preferred form of a language code: deprecated ISO 639 codes ("in", "iw", the registry's retired
// three-letter codes) become their replacements. Country, script and variant are dropped.
QString canonicalLanguageCode(const QString& localeName);

// True when the locale's canonical language is one the interface speaks.
bool isSupported(const QString& localeName);

// The supported language to show for a device locale; "en" when the device reports none or one we
// do not speak. An empty name or the "C" locale counts as no locale.
QString resolveLanguage(const QString& deviceLocaleName);

} // namespace tavrin::l10n
