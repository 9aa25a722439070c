// tavrin-shots: opens a scene of the real QML in a window of a given size and saves one frame as PNG.
// Run it where a display exists (xvfb-run), so shadows and text render as they do for users.

#include "app/app_services.h"
#include "app/font_library.h"
#include "features/breathing/breathing_cycle.h"
#include "features/breathing/frame_clock.h"
#include "shot_options.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "tavrin_config.h"

namespace {

// Time for enter transitions and the first hover to settle before the frame is taken.
constexpr int kSettleMs = 1500;

// A scene may name a point to hover, so hover looks can be shot.
void hoverScenePoint(QQuickWindow* window) {
    if (window->metaObject()->indexOfMethod("hoverPoint()") < 0)
        return;
    QVariant point;
    QMetaObject::invokeMethod(window, "hoverPoint", Q_RETURN_ARG(QVariant, point));
    const QPointF at = point.toPointF();
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QGuiApplication::sendEvent(window, &move);
}

// A scene may want a moment after its first frame to scroll and open modals.
void prepareScene(QQuickWindow* window) {
    if (window->metaObject()->indexOfMethod("prepare()") >= 0)
        QMetaObject::invokeMethod(window, "prepare");
}

// Stops the breathing exercise at the chosen moment of its pattern: its cycle is handed a clock that
// moves only as far as the shot asks.
void holdBreathing(QQuickItem* under, tavrin::ManualFrameClock* clock,
                   const tavrin::shots::ShotOptions& options) {
    for (QQuickItem* child : under->childItems()) {
        if (auto* cycle = qobject_cast<tavrin::BreathingCycle*>(child)) {
            cycle->setClock(clock);
            cycle->setPattern(*options.breathingPattern);
        }
        holdBreathing(child, clock, options);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // The services hold the tray icon, which needs a widgets application.
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QString::fromLatin1(tavrin::config::kVersion));
    QQuickStyle::setStyle(u"Basic"_qs);

    const tavrin::shots::ParseResult parsed = tavrin::shots::parseShotOptions(QApplication::arguments());
    if (!parsed.options) {
        qDebug().noquote() << u"tavrin-shots: "_qs + parsed.error;
        return 2;
    }
    const tavrin::shots::ShotOptions& options = *parsed.options;

    const tavrin::FontLibrary fonts = tavrin::FontLibrary::load();
    QFont textFont(fonts.textFamily);
    textFont.setPixelSize(14);
    QApplication::setFont(textFont);

    // Offline, with preferences in a throw-away file: no manifest, no downloads, the user's own choices
    // untouched.
    QTemporaryDir scratch;
    QSettings settings(scratch.filePath(u"shots.ini"_qs), QSettings::IniFormat);
    tavrin::AppServices services(&settings, {.cdnBaseUrl = {}, .deviceLocaleName = {}, .offline = true});

    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_qs);
    QObject::connect(services.localizations(), &tavrin::l10n::AppLocalizations::languageChanged, &engine,
                     &QQmlEngine::retranslate);
    services.localeService()->setLanguageMode(options.language == u"id"
                                                  ? tavrin::LocaleService::AppLanguageMode::Id
                                                  : tavrin::LocaleService::AppLanguageMode::En);
    QVariantMap properties{{u"width"_qs, options.size.width()}, {u"height"_qs, options.size.height()}};
    if (options.sheet.isEmpty()) {
        properties.insert({{u"services"_qs, QVariant::fromValue(&services)},
                           {u"workspace"_qs, options.workspace},
                           {u"modal"_qs, options.modal},
                           {u"tab"_qs, options.tab},
                           {u"scroll"_qs, options.scroll},
                           {u"timer"_qs, options.timer},
                           {u"play"_qs, options.play},
                           {u"solo"_qs, options.solo},
                           {u"mute"_qs, options.mute},
                           {u"category"_qs, options.category}});
    }
    engine.setInitialProperties(properties);
    engine.load(QUrl(tavrin::shots::sceneUrl(options)));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) {
        qDebug().noquote() << u"tavrin-shots: the scene did not load"_qs;
        return 1;
    }
    window->resize(options.size);
    window->show();

    tavrin::ManualFrameClock breathingClock;
    int status = 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            prepareScene(window);
            if (options.breathingPattern) {
                holdBreathing(window->contentItem(), &breathingClock, options);
                breathingClock.advance(tavrin::shots::breathingShotMs(options));
            }
            hoverScenePoint(window);
            QTimer::singleShot(kSettleMs, &app, [&] {
                const QImage frame = window->grabWindow();
                if (frame.save(options.out)) {
                    qDebug().noquote() << u"tavrin-shots: wrote "_qs + options.out;
                    status = 0;
                } else {
                    qDebug().noquote() << u"tavrin-shots: could not write "_qs + options.out;
                }
                QApplication::quit();
            });
        },
        Qt::SingleShotConnection);
    QApplication::exec();
    return status;
}
