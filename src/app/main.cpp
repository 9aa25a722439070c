#include "app/app_icon.h"
#include "app/app_services.h"
#include "app/first_frame_gate.h"
#include "app/font_library.h"
#include "app/frame_log.h"
#include "app/renderer_choice.h"
#include "app/settings_file.h"
#include "core/audio/media_decoder.h"
#include "core/platform/single_instance.h"
#include "core/platform/termination_signals.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "tavrin_config.h"

namespace {

// The desktop's launch token, handed to the running copy so that its window may take the focus.
QVariantMap launchPlatformData() {
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        return {};
    return {{tavrin::SingleInstance::kActivationTokenKey, token}};
}

} // namespace

int main(int argc, char* argv[]) {
    // SDL would otherwise catch SIGTERM and SIGINT when the sound output opens, and nobody reads its quit
    // event: the process then ignores them. The app handles both below.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // The tray needs a widgets application; closing the window hides it, so only "Exit" ends the run.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tavrin"_qs);
    QApplication::setApplicationName(u"Tavrin"_qs);
    QApplication::setApplicationVersion(QString::fromLatin1(tavrin::config::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tavrin::config::kAppId));

    // Links the desktop opens with the program (a tavrin: mix link); anything else is logged and dropped.
    const QStringList links = QCoreApplication::arguments().mid(1);

    // A second start brings the running window forward, with its links, and ends.
    tavrin::SingleInstance instance(QDBusConnection::sessionBus(),
                                    QString::fromLatin1(tavrin::config::kAppId));
    if (instance.claim() == tavrin::SingleInstance::Role::secondary) {
        QString error;
        const bool answered = links.isEmpty() ? instance.activateRunning(launchPlatformData(), &error)
                                              : instance.openInRunning(links, launchPlatformData(), &error);
        if (answered)
            return 0;
        qDebug().noquote() << u"Tavrin is already running but does not answer: "_qs + error;
        return 1;
    }

    QGuiApplication::setWindowIcon(tavrin::appIcon());
    tavrin::chooseRenderer();
    QQuickStyle::setStyle(u"Basic"_qs);

    tavrin::settingsFile::keepAsideIfOversized(tavrin::settingsFile::userPath());
    QSettings settings;
    const QString deviceLocale = QLocale::system().name();
    tavrin::AppServices services(&settings,
                                 {.cdnBaseUrl = QString::fromUtf8(tavrin::config::kCdnBaseUrl),
                                  .deviceLocaleName = deviceLocale == u"C" ? QString() : deviceLocale});
    // A logout, kill, Ctrl+C or a closed terminal ends the program the way the tray's "Exit" does.
    tavrin::TerminationSignals terminationSignals;
    QObject::connect(
        &terminationSignals, &tavrin::TerminationSignals::received, &services, [&services](int signalNumber) {
            qDebug().noquote() << tavrin::TerminationSignals::name(signalNumber) + u" received: exiting"_qs;
            services.quit();
        });
    const auto bringForward = [&services](const QVariantMap& platformData) {
        // Wayland lets a window take the focus with the token of the launch that asked.
        const QString token = platformData.value(tavrin::SingleInstance::kActivationTokenKey).toString();
        if (!token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
        services.trayService()->showWindow();
    };
    QObject::connect(&instance, &tavrin::SingleInstance::activationRequested, services.trayService(),
                     bringForward);
    QObject::connect(&instance, &tavrin::SingleInstance::openRequested, services.trayService(),
                     [&services, bringForward](const QStringList& uris, const QVariantMap& platformData) {
                         services.receiveLinks(uris);
                         bringForward(platformData);
                     });
    services.initialize();

    const tavrin::FontLibrary fonts = tavrin::FontLibrary::load();
    QFont textFont(fonts.textFamily);
    textFont.setPixelSize(14);
    QGuiApplication::setFont(textFont);

    // The window first: the codecs load beside it once its first frame is out, and the sounds of the mix
    // open after that, though they are in the cache already.
    tavrin::FirstFrameGate firstFrame;
    services.openSoundsAfter(
        firstFrame.passed().then(QtFuture::Launch::Async, [] { tavrin::MediaDecoder::loadCodecs(); }));

    QQmlApplicationEngine engine;
    // The modules sit at the resource root (qrc:/Tavrin/...).
    engine.addImportPath(u"qrc:/"_qs);
    QObject::connect(services.localizations(), &tavrin::l10n::AppLocalizations::languageChanged, &engine,
                     &QQmlEngine::retranslate);
    engine.setInitialProperties({{u"services"_qs, QVariant::fromValue(&services)}});
    engine.load(QUrl(u"qrc:/Tavrin/Main.qml"_qs));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    firstFrame.watch(window, std::chrono::seconds(1));
    tavrin::FrameLog::attachIfRequested(window);
    services.attachWindow(window);
    services.receiveLinks(links);
    const int status = QApplication::exec();

    // Ending: a new start may run at once, even while the sound device still closes.
    instance.release();
    if (!services.closeAudio()) {
        // A sound server that stopped answering holds the device; what must be kept is kept, then the
        // process ends without waiting for it.
        qDebug().noquote()
            << u"[AudioMixer] The audio output device did not close in time; exiting anyway"_qs;
        settings.sync();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
