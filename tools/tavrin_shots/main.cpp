// tavrin-shots: opens a scene of the real QML in a window of a given size and saves one frame as PNG.
// Run it where a display exists (xvfb-run), so shadows and text render as they do for users.

#include "app/app_services.h"
#include "app/font_library.h"
#include "app/renderer_choice.h"
#include "core/services/own_sound_library.h"
#include "features/breathing/breathing_cycle.h"
#include "features/breathing/frame_clock.h"
#include "mix/playlist_view_model.h"
#include "mix/saved/playlist_storage_service.h"
#include "shot_options.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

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

// Saved mixes to look at, newest first, written where this run's playlist store reads them.
void storeSampleMixes(int count) {
    struct Sample {
        const char16_t* name;
        const char16_t* subtitle;
        QList<QPair<QString, double>> volumes;
    };
    static const Sample samples[] = {
        {u"Evening Calm",
         u"Campfire + Rain On Window + Crickets",
         {{u"campfire"_qs, 0.5}, {u"rain-on-window"_qs, 0.6}, {u"crickets"_qs, 0.3}}},
        {u"Quiet Desk", u"Library + Clock", {{u"library"_qs, 0.55}, {u"clock"_qs, 0.3}}},
        {u"Rainy Focus",
         u"Heavy Rain + Brown Noise + Keyboard",
         {{u"heavy-rain"_qs, 0.5}, {u"brown-noise"_qs, 0.45}, {u"keyboard"_qs, 0.4}, {u"thunder"_qs, 0.2}}},
        {u"Forest Walk", u"Birds + Wind In Trees", {{u"birds"_qs, 0.45}, {u"wind-in-trees"_qs, 0.5}}},
    };
    const auto now = tavrin::PlaylistViewModel::systemNow();
    nlohmann::ordered_json file = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        const Sample& sample = samples[i % std::size(samples)];
        tavrin::PlaylistItem mix;
        mix.id = u"custom-sample-%1"_qs.arg(i + 1);
        mix.name = i < int(std::size(samples)) ? QString::fromUtf16(sample.name)
                                               : u"%1 %2"_qs.arg(QString::fromUtf16(sample.name)).arg(i + 1);
        mix.subtitle = QString::fromUtf16(sample.subtitle);
        mix.icon = tavrin::PlaylistItem::kKnownIcons.at(std::size_t(i) % 16);
        for (const auto& [biomeId, volume] : sample.volumes) {
            mix.biomeIds.append(biomeId);
            mix.volumes.append({biomeId, volume});
        }
        mix.isCustom = true;
        mix.createdAt = now - std::chrono::minutes(i);
        file.push_back(mix.toJson());
    }
    if (count == 0)
        return;
    const QString path =
        tavrin::PlaylistStorageService(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), {})
            .filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray::fromStdString(file.dump())) < 0)
        qDebug().noquote() << u"tavrin-shots: could not write the sample mixes to "_qs + path;
}

// Sample own sounds in the run's data folder, added the way a person adds them: tones under names a
// person might give.
void storeSampleOwnSounds(int count, const QString& scratch) {
    static const char16_t* const kNames[] = {u"Rain on my roof", u"Attic fan", u"Grandfather clock"};
    tavrin::OwnSoundLibrary library(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    for (int i = 0; i < count; ++i) {
        const QString path = scratch + u'/' + QString::fromUtf16(kNames[i]) + u".wav"_qs;
        QFile file(path);
        constexpr int kRate = 8000;
        QByteArray samples(4 * kRate, '\0');
        for (int frame = 0; frame < 2 * kRate; ++frame) {
            const auto value = qint16(8000 * std::sin(2 * 3.14159265 * (200 + 100 * i) * frame / kRate));
            samples[frame * 2] = char(value & 0xff);
            samples[frame * 2 + 1] = char((value >> 8) & 0xff);
        }
        QByteArray header(44, '\0');
        const auto put = [&header](int at, quint32 value, int bytes) {
            for (int b = 0; b < bytes; ++b)
                header[at + b] = char((value >> (8 * b)) & 0xff);
        };
        header.replace(0, 4, "RIFF");
        put(4, quint32(36 + samples.size()), 4);
        header.replace(8, 8, "WAVEfmt ");
        put(16, 16, 4);
        put(20, 1, 2);
        put(22, 1, 2);
        put(24, kRate, 4);
        put(28, kRate * 2, 4);
        put(32, 2, 2);
        put(34, 16, 2);
        header.replace(36, 4, "data");
        put(40, quint32(samples.size()), 4);
        if (!file.open(QIODevice::WriteOnly) || file.write(header + samples) < 0)
            continue;
        file.close();
        QFuture<tavrin::ImportResult> imported = library.importFile(path);
        while (!imported.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// Each placement as { id, x, y } for the scene.
QVariantList placesForQml(const QList<tavrin::shots::ShotPlacement>& places) {
    QVariantList list;
    for (const tavrin::shots::ShotPlacement& place : places)
        list.append(
            QVariantMap{{u"id"_qs, place.id}, {u"x"_qs, place.position.x()}, {u"y"_qs, place.position.y()}});
    return list;
}

} // namespace

// A tool for people and tests: an exception may end it, with its message, like any other failure.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char* argv[]) {
    // The services hold the tray icon, which needs a widgets application.
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QString::fromLatin1(tavrin::config::kVersion));
    // Drawn as the app draws on this machine.
    tavrin::chooseRenderer();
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

    // Offline, with preferences and saved mixes in throw-away places: no manifest, no downloads, the user's
    // own choices and mixes untouched.
    QTemporaryDir scratch;
    QSettings settings(scratch.filePath(u"shots.ini"_qs), QSettings::IniFormat);
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(u"share"_qs)));
    storeSampleMixes(options.savedMixes);
    storeSampleOwnSounds(options.ownSounds, scratch.path());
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
                           {u"sometimes"_qs, options.sometimes},
                           {u"category"_qs, options.category},
                           {u"search"_qs, options.search},
                           {u"presetCategory"_qs, options.presetCategory},
                           {u"mix"_qs, options.mix},
                           {u"places"_qs, placesForQml(options.places)},
                           {u"select"_qs, options.select}});
    }
    if (!options.openLink.isEmpty())
        services.receiveLinks({options.openLink});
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
            // A turn later, once a long page has built the part its first frame left out, and after a
            // frame that lays it out (grabbing makes one), so that scrolling reaches as far as it asks.
            QTimer::singleShot(0, &app, [&] {
                window->grabWindow();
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
            });
        },
        Qt::SingleShotConnection);
    QApplication::exec();
    return status;
}
