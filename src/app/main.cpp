#include "app/app_icon.h"
#include "app/app_services.h"
#include "app/font_library.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QtQml/QQmlExtensionPlugin>

#include "tavrin_config.h"

Q_IMPORT_QML_PLUGIN(TavrinPlugin)

int main(int argc, char* argv[]) {
    // The tray needs a widgets application; closing the window hides it, so only "Exit" ends the run.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tavrin"_qs);
    QApplication::setApplicationName(u"Tavrin"_qs);
    QApplication::setApplicationVersion(QString::fromLatin1(tavrin::config::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tavrin::config::kAppId));
    QGuiApplication::setWindowIcon(tavrin::appIcon());
    QQuickStyle::setStyle(u"Basic"_qs);

    QSettings settings;
    const QString deviceLocale = QLocale::system().name();
    tavrin::AppServices services(&settings,
                                 {.cdnBaseUrl = QString::fromUtf8(tavrin::config::kCdnBaseUrl),
                                  .deviceLocaleName = deviceLocale == u"C" ? QString() : deviceLocale});
    services.initialize();

    const tavrin::FontLibrary fonts = tavrin::FontLibrary::load();
    QFont textFont(fonts.textFamily);
    textFont.setPixelSize(14);
    QGuiApplication::setFont(textFont);

    QQmlApplicationEngine engine;
    QObject::connect(services.localizations(), &tavrin::l10n::AppLocalizations::languageChanged, &engine,
                     &QQmlEngine::retranslate);
    engine.setInitialProperties({{u"services"_qs, QVariant::fromValue(&services)}});
    engine.load(QUrl(u"qrc:/Tavrin/Main.qml"_qs));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    services.attachWindow(window);
    return QApplication::exec();
}
