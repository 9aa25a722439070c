/*
 * Checks how the app settles on a language. The resolution helpers map device locales and
 * deprecated codes to a supported code. LocaleService reads a stored mode from QSettings during
 * initialize, then notifies and persists each change. AppLocalizations swaps translations so that
 * a live QML binding and plain translate calls switch text. Each LocaleService test gets its own
 * settings file from freshSettings, so no stored preference leaks from one test into the next, and
 * each calls initialize before reading a mode or code.
 */
#include "core/services/locale_service.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolution.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using tavrin::LocaleService;
using Mode = tavrin::LocaleService::AppLanguageMode;

class LanguageTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so every settings file made below sits in it and is
    // deleted with it.
    QTemporaryDir m_dir;

    std::unique_ptr<QSettings> freshSettings() {
        // Static and pre-incremented, so successive calls give "1.ini", "2.ini" and so on: each
        // test starts from an empty file even though all tests share one folder.
        static int counter = 0;
        return std::make_unique<QSettings>(m_dir.filePath(QString::number(++counter) + u".ini"_qs),
                                           QSettings::IniFormat);
    }

private Q_SLOTS:
    // Only "en" and "id" ever come out of these rows: a country suffix is dropped, the legacy "in"
    // counts as Indonesian, and French, an empty locale or "C" all fall back to "en".
    void resolvesDeviceLanguage_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expected");
        QTest::newRow("indonesian") << u"id"_qs << u"id"_qs;
        QTest::newRow("indonesian with country") << u"id_ID"_qs << u"id"_qs;
        QTest::newRow("legacy code") << u"in"_qs << u"id"_qs;
        QTest::newRow("legacy code with country") << u"in-ID"_qs << u"id"_qs;
        QTest::newRow("british english") << u"en_GB"_qs << u"en"_qs;
        QTest::newRow("french") << u"fr_FR"_qs << u"en"_qs;
        QTest::newRow("no locale") << QString() << u"en"_qs;
        QTest::newRow("C locale") << u"C"_qs << u"en"_qs;
    }

    void resolvesDeviceLanguage() {
        QFETCH(QString, device);
        QFETCH(QString, expected);
        QCOMPARE(tavrin::l10n::resolveLanguage(device), expected);
    }

    // Deprecated codes are replaced whatever the case or country suffix ("IN" gives "id", "iw_IL"
    // gives "he"), and a current code only loses its country.
    void canonicalisesDeprecatedCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in") << u"in"_qs << u"id"_qs;
        QTest::newRow("iw") << u"iw_IL"_qs << u"he"_qs;
        QTest::newRow("ji") << u"ji"_qs << u"yi"_qs;
        QTest::newRow("jw") << u"jw"_qs << u"jv"_qs;
        QTest::newRow("mo") << u"mo_MD"_qs << u"ro"_qs;
        QTest::newRow("three letters") << u"drh"_qs << u"khk"_qs;
        QTest::newRow("current code untouched") << u"de_DE"_qs << u"de"_qs;
        QTest::newRow("upper case") << u"IN"_qs << u"id"_qs;
    }

    void canonicalisesDeprecatedCodes() {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(tavrin::l10n::canonicalLanguageCode(code), expected);
        // Support is judged on the canonical code, so "in" and "IN" count as supported through
        // "id" while "de_DE" does not.
        QCOMPARE(tavrin::l10n::isSupported(code), expected == u"en" || expected == u"id");
    }

    // Only the exact texts "en" and "id" pick a fixed mode; a missing key or any other text leaves
    // the service following the device.
    void loadsStoredMode_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<Mode>("expected");
        QTest::newRow("nothing stored") << QVariant() << Mode::System;
        QTest::newRow("en") << QVariant(u"en"_qs) << Mode::En;
        QTest::newRow("id") << QVariant(u"id"_qs) << Mode::Id;
        QTest::newRow("other text") << QVariant(u"fr"_qs) << Mode::System;
    }

    void loadsStoredMode() {
        QFETCH(QVariant, stored);
        QFETCH(Mode, expected);
        auto settings = freshSettings();
        // The key is written only for valid variants, so the "nothing stored" row leaves it absent
        // rather than holding an empty value.
        if (stored.isValid())
            settings->setValue(LocaleService::kPreferenceKey, stored);
        LocaleService service(settings.get(), u"en_US"_qs);
        // Attached before initialize, so the count of zero shows that loading a stored mode is not
        // reported as a change.
        QSignalSpy changed(&service, &LocaleService::languageModeChanged);
        service.initialize();
        QCOMPARE(service.languageMode(), expected);
        QCOMPARE(changed.count(), 0);
    }

    // A stored "id" wins over an English device locale.
    void storedIndonesianWinsOverDevice() {
        auto settings = freshSettings();
        settings->setValue(LocaleService::kPreferenceKey, u"id"_qs);
        LocaleService service(settings.get(), u"en_GB"_qs);
        service.initialize();
        QCOMPARE(service.languageCode(), u"id"_qs);
    }

    void changesNotifyThenPersist() {
        auto settings = freshSettings();
        LocaleService service(settings.get(), u"fr_FR"_qs);
        service.initialize();
        QSignalSpy changed(&service, &LocaleService::languageModeChanged);

        // Setting a new mode notifies once, writes its code under the preference key and changes
        // the resolved language at once.
        service.setLanguageMode(Mode::Id);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(settings->value(LocaleService::kPreferenceKey).toString(), u"id"_qs);
        QCOMPARE(service.languageCode(), u"id"_qs);

        // Setting the mode it already has emits nothing.
        service.setLanguageMode(Mode::Id);
        QCOMPARE(changed.count(), 1);

        service.setLanguageMode(Mode::System);
        QCOMPARE(changed.count(), 2);
        // System is stored as the key's absence, not as a value, and the code falls back to the
        // device: "fr_FR" resolves to "en".
        QVERIFY(!settings->contains(LocaleService::kPreferenceKey));
        QCOMPARE(service.languageCode(), u"en"_qs);

        // The next start follows the device again.
        LocaleService restarted(settings.get(), u"in_ID"_qs);
        // A second service over the same settings finds no key, so it follows its device "in_ID",
        // which the legacy mapping turns into "id".
        restarted.initialize();
        QCOMPARE(restarted.languageMode(), Mode::System);
        QCOMPARE(restarted.languageCode(), u"id"_qs);
    }

    void worksWithoutPreferencesStore() {
        // With no settings store the service still starts in System and still takes a mode set in
        // memory.
        LocaleService service(nullptr, u"id_ID"_qs);
        service.initialize();
        QCOMPARE(service.languageMode(), Mode::System);
        service.setLanguageMode(Mode::En);
        QCOMPARE(service.languageCode(), u"en"_qs);
    }

    // A language change swaps the translator and retranslates every binding at once, without a restart.
    void switchesVisibleTextsAtRunTime() {
        tavrin::l10n::AppLocalizations localizations;
        QQmlEngine engine;
        // This connection makes the engine re-evaluate qsTr bindings when the language changes;
        // without it the label would keep its old text.
        connect(&localizations, &tavrin::l10n::AppLocalizations::languageChanged, &engine,
                &QQmlEngine::retranslate);
        QQmlComponent component(&engine);
        // qsTr takes its translation context from the file name in this URL, so the inline
        // component is translated as SettingsModal.
        component.setData("import QtQml\nQtObject { property string label: qsTr(\"Settings\") }",
                          QUrl(u"file:///SettingsModal.qml"_qs));
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("label").toString(), u"Settings"_qs);

        QSignalSpy changed(&localizations, &tavrin::l10n::AppLocalizations::languageChanged);
        // Loading a different language emits languageChanged exactly once.
        localizations.load(u"id"_qs);
        QCOMPARE(changed.count(), 1);
        QVERIFY(localizations.isIndonesian());
        QCOMPARE(view->property("label").toString(), u"Pengaturan"_qs);
        // Strings translated in C++ through QCoreApplication::translate switch too, not only QML
        // bindings.
        QCOMPARE(QCoreApplication::translate("SoundCategory", "Animals"), u"Hewan"_qs);

        // Loading "en" again brings back the source texts in both QML and C++.
        localizations.load(u"en"_qs);
        QCOMPARE(view->property("label").toString(), u"Settings"_qs);
        QCOMPARE(QCoreApplication::translate("SoundCategory", "Animals"), u"Animals"_qs);
    }
};

// Runs every private slot under an application object; the moc include supplies the Q_OBJECT code
// for a class defined in a .cpp file.
QTEST_MAIN(LanguageTest)
#include "test_language.moc"
