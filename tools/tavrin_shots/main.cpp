// tavrin-shots: opens a scene of the real QML in a window of a given size and saves one frame as PNG.
// Run it where a display exists (xvfb-run), so shadows and text render as they do for users.

#include "app/font_library.h"
#include "l10n/app_localizations.h"
#include "shot_options.h"

#include <QDebug>
#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TavrinPlugin)

namespace {

// Time for enter transitions and the first hover to settle before the frame is taken.
constexpr int kSettleMs = 600;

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

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_qs);

    const tavrin::shots::ParseResult parsed = tavrin::shots::parseShotOptions(QGuiApplication::arguments());
    if (!parsed.options) {
        qDebug().noquote() << u"tavrin-shots: "_qs + parsed.error;
        return 2;
    }
    const tavrin::shots::ShotOptions& options = *parsed.options;

    const tavrin::FontLibrary fonts = tavrin::FontLibrary::load();
    QFont textFont(fonts.textFamily);
    textFont.setPixelSize(14);
    QGuiApplication::setFont(textFont);

    tavrin::l10n::AppLocalizations localizations;
    localizations.load(options.language);

    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_qs);
    engine.setInitialProperties({{u"width"_qs, options.size.width()}, {u"height"_qs, options.size.height()}});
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

    int status = 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            hoverScenePoint(window);
            QTimer::singleShot(kSettleMs, &app, [&] {
                const QImage frame = window->grabWindow();
                if (frame.save(options.out)) {
                    qDebug().noquote() << u"tavrin-shots: wrote "_qs + options.out;
                    status = 0;
                } else {
                    qDebug().noquote() << u"tavrin-shots: could not write "_qs + options.out;
                }
                QGuiApplication::quit();
            });
        },
        Qt::SingleShotConnection);
    QGuiApplication::exec();
    return status;
}
