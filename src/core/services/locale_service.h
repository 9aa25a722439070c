#pragma once

#include <QObject>
#include <QString>

class QSettings;

namespace tavrin {

// The user's language choice. Announces a change at once, then persists it.
class LocaleService : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        AppLanguageMode languageMode READ languageMode WRITE setLanguageMode NOTIFY languageModeChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageModeChanged)

public:
    // Follow the system, or a fixed language.
    enum class AppLanguageMode { System, En, Id };
    Q_ENUM(AppLanguageMode)

    static inline const QString kPreferenceKey = u"app_language_preference"_qs;

    // settings may be null: the choice then lasts until the program ends.
    LocaleService(QSettings* settings, QString deviceLocaleName, QObject* parent = nullptr);

    void initialize();

    AppLanguageMode languageMode() const { return m_mode; }
    void setLanguageMode(AppLanguageMode mode);

    // The language in force: the fixed one, or the system's resolved to "en" or "id".
    QString languageCode() const;

Q_SIGNALS:
    void languageModeChanged();

private:
    QSettings* m_settings;
    QString m_deviceLocaleName;
    AppLanguageMode m_mode = AppLanguageMode::System;
};

} // namespace tavrin
