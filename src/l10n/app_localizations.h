#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

namespace tavrin::l10n {

// The localization in force. English is the source language, so it needs no translator; Indonesian
// installs the compiled catalogue. A change is announced once, after the translator is in place, so
// whoever listens (the QML engine's retranslate) sees the new texts.
class AppLocalizations : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool isIndonesian READ isIndonesian NOTIFY languageChanged)

public:
    explicit AppLocalizations(QObject* parent = nullptr);
    ~AppLocalizations() override;

    QString languageCode() const { return m_languageCode; }
    bool isIndonesian() const { return m_languageCode == u"id"; }

    // Switches to a supported language ("en" or "id"); any other code is taken as English.
    void load(const QString& languageCode);

Q_SIGNALS:
    void languageChanged();

private:
    QString m_languageCode = u"en"_qs;
    QTranslator m_translator;
    bool m_translatorInstalled = false;
};

} // namespace tavrin::l10n
