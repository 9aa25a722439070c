// The atmosphere page in a real window: frame intervals while the whole tile grid scrolls down and back
// up, and the CPU the process spends while the window shows the breathing aura and while it is hidden.
// Run it where a display exists (bench/atmosphere-frames runs it under xvfb-run).
//   bench_atmosphere_frames [--size 1440x900] [--seconds 60] [--speed 1500]

#include "window_bench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QQuickItem* findPage(QQuickItem* root) {
    if (QString::fromLatin1(root->metaObject()->className()).startsWith(u"AtmospherePage"))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findPage(child))
            return found;
    }
    return nullptr;
}

// Takes the intervals by value so it can sort its own copy. Percentiles use the nearest rank:
// at(q) reads index floor(q·n), capped at n−1. With 200 frames, p95 is ms[190] and p99 is ms[198].
// With a single frame, every figure is that one value.
void printIntervals(std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("scroll: no frames\n");
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    double sum = 0;
    for (double v : ms)
        sum += v;
    // Frames slower than 20 ms, that is, below about 50 frames per second.
    const auto slow = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 20; });
    std::printf("scroll: %zu frames, interval mean %.1f ms, median %.1f, p95 %.1f, p99 %.1f, max %.1f; "
                "%lld over 20 ms\n",
                ms.size(), sum / double(ms.size()), at(0.5), at(0.95), at(0.99), ms.back(), (long long)slow);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_qs);
    QCommandLineParser parser;
    const QCommandLineOption sizeOption(u"size"_qs, u"Window size"_qs, u"WxH"_qs, u"1440x900"_qs);
    const QCommandLineOption secondsOption(u"seconds"_qs, u"Length of each idle measurement"_qs, u"s"_qs,
                                           u"60"_qs);
    const QCommandLineOption speedOption(u"speed"_qs, u"Scroll speed, pixels per second"_qs, u"px"_qs,
                                         u"1500"_qs);
    parser.addOptions({sizeOption, secondsOption, speedOption});
    parser.process(app);
    // A missing height or width after the split becomes an empty string, which converts to 0.
    const QStringList size = parser.value(sizeOption).split(u'x');
    const int seconds = parser.value(secondsOption).toInt();
    const double speed = parser.value(speedOption).toDouble();

    tavrin::bench::OfflineApp offline;
    QQmlApplicationEngine& engine = offline.engine;
    engine.setInitialProperties({{u"services"_qs, QVariant::fromValue(offline.services())},
                                 {u"width"_qs, size.value(0).toInt()},
                                 {u"height"_qs, size.value(1).toInt()}});
    engine.loadData(R"(
        import QtQuick
        import Tavrin.Types
        import Tavrin.Home
        Window {
            id: window
            required property ViewServices services
            property alias home: home
            visible: true
            HomeView { id: home; anchors.fill: parent; services: window.services }
        })");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* home = window->property("home").value<QQuickItem*>();
    auto* viewModel = home->property("viewModel").value<QObject*>();

    QElapsedTimer clock;
    std::vector<double> intervals;
    int frames = 0;
    double lastFrame = -1;
    QQuickItem* page = nullptr;
    // The phases run settle, down, up, shown, hidden, in that order. The frame handler acts only
    // in down and up.
    enum class Phase { settle, down, up, shown, hidden } phase = Phase::settle;
    double phaseStart = 0;
    double cpuStart = 0;
    int framesAtStart = 0;

    // CPU share since the last begin(): CPU seconds used divided by wall seconds passed. For
    // example, 6 s of CPU over 60 s reads 10%.
    const auto report = [&](const char* what) {
        const double wall = double(clock.elapsed()) / 1000 - phaseStart;
        std::printf("%s: %.1f%% of one core over %.0f s, %d frames\n", what,
                    100 * (tavrin::bench::cpuSeconds() - cpuStart) / wall, wall, frames - framesAtStart);
        std::fflush(stdout);
    };
    // Resets the wall-clock, CPU and frame-count baselines that report() subtracts.
    const auto begin = [&](Phase next) {
        phase = next;
        phaseStart = double(clock.elapsed()) / 1000;
        cpuStart = tavrin::bench::cpuSeconds();
        framesAtStart = frames;
    };

    // Each swapped frame moves the page by speed × the time since the previous frame. Scrolling
    // therefore keeps to the same pixels per second, however uneven the frames are.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        ++frames;
        const double now = double(clock.elapsed());
        if (phase == Phase::down || phase == Phase::up) {
            // The first scrolling frame has no previous frame to measure from, so it takes 16 ms.
            // At 1500 px/s, that is a step of 24 px.
            const double dt = lastFrame < 0 ? 16 : now - lastFrame;
            intervals.push_back(dt);
            const double step = speed * dt / 1000 * (phase == Phase::down ? 1 : -1);
            // The scroll limit is read again on every frame. The new position is clamped between
            // the top and the bottom.
            const double maxY = page->property("contentHeight").toDouble() - page->height();
            const double y = std::clamp(page->property("contentY").toDouble() + step, 0.0, maxY);
            page->setProperty("contentY", y);
            // Turning at the bottom keeps lastFrame and the interval list. The printed figures
            // therefore cover both directions of the scroll.
            if (phase == Phase::down && y >= maxY)
                phase = Phase::up;
            else if (phase == Phase::up && y <= 0) {
                printIntervals(intervals);
                // Back at the top with the mix playing: the aura breathes, nothing else moves.
                QMetaObject::invokeMethod(viewModel, "togglePlayPause");
                begin(Phase::shown);
                // The nested timers measure while shown, then hide the window, measure while
                // hidden, and then quit. The lambdas capture main's locals by reference, and those
                // locals live until exec() returns.
                QTimer::singleShot(seconds * 1000, &app, [&] {
                    report("shown, aura breathing");
                    window->hide();
                    begin(Phase::hidden);
                    QTimer::singleShot(seconds * 1000, &app, [&] {
                        report("hidden");
                        QApplication::quit();
                    });
                });
            }
        }
        lastFrame = now;
    });

    clock.start();
    // Let the first frames and the start-up mix settle before scrolling.
    QTimer::singleShot(1500, &app, [&] {
        page = findPage(window->contentItem());
        if (!page) {
            std::printf("no atmosphere page\n");
            // Makes exec() return 1.
            QApplication::exit(1);
            return;
        }
        std::printf("atmosphere page %dx%d, content %.0f px high\n", window->width(), window->height(),
                    page->property("contentHeight").toDouble());
        lastFrame = -1;
        begin(Phase::down);
        // Asks for a frame so the frame-driven scroll gets its first frameSwapped.
        window->update();
    });
    return QApplication::exec();
}
