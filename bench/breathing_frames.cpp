// Frames the breathing exercise draws in a real window: over one whole cycle of each pattern while
// shown, and over a stretch while the view is hidden inside its window and while the window is hidden.
// The display's own rate is measured first, from a spinner that moves every frame, for comparison.
// With --home the exercise is the Zen Sanctuary workspace of the real home view, so whatever else the
// view draws counts too. Run it where a display exists (bench/breathing-frames runs it under xvfb-run).
//   bench_breathing_frames [--size 1280x800] [--seconds 10] [--home]

#include "features/breathing/breathing_cycle.h"
#include "features/breathing/breathing_pattern.h"

#include "window_bench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <functional>

namespace {

// Searches depth first: each child is checked before its own subtree, and that subtree before the
// next sibling, so the first match in tree order wins. An empty name accepts any item of type T.
// The item passed in is never checked itself, and nullptr comes back when nothing matches.
template <typename T>
T* findItem(QQuickItem* under, const QString& name = {}) {
    for (QQuickItem* child : under->childItems()) {
        if (auto* found = qobject_cast<T*>(child); found && (name.isEmpty() || child->objectName() == name))
            return found;
        if (T* found = findItem<T>(child, name))
            return found;
    }
    return nullptr;
}

// One measured stretch after another, each started once the one before has ended.
class Stretches {
public:
    // Every frame the window swaps is counted. DirectConnection runs the increment on whichever
    // thread emits frameSwapped, which can be the scene graph's render thread, so the counter is
    // atomic.
    Stretches(QQuickWindow* window, std::function<void()> done)
        : m_done(std::move(done)) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { ++m_frames; }, Qt::DirectConnection);
    }

    // Stretches run in the order they are added. The name pointer is kept as given, so it must
    // outlive the run; string literals do.
    void add(const char* name, int ms, std::function<void()> setUp) {
        m_list.push_back({name, ms, std::move(setUp)});
    }

    // Steps through the list by chaining timers. Each stretch runs setUp, waits 300 ms, takes a
    // snapshot of frames, CPU time and the clock, then waits ms more and prints the difference
    // before starting the next stretch. Reaching the end of the list calls the done callback. For
    // example, 60 frames and 0.05 s of CPU over 1.0 s print 60.0 frames/s and 5.0% of one core.
    void run(size_t index = 0) {
        if (index == m_list.size()) {
            m_done();
            return;
        }
        const Stretch& stretch = m_list[index];
        stretch.setUp();
        // Let the change take effect before counting.
        QTimer::singleShot(300, [this, index] {
            const Stretch& s = m_list[index];
            const quint64 frames = m_frames;
            const double cpu = tavrin::bench::cpuSeconds();
            m_clock.start();
            QTimer::singleShot(s.ms, Qt::PreciseTimer, [this, index, frames, cpu] {
                // Wall time comes from the clock rather than from s.ms, because the timer can fire
                // late and the rate must use the real span.
                const double wall = double(m_clock.elapsed()) / 1000;
                const quint64 drawn = m_frames - frames;
                std::printf("%-34s %6llu frames over %5.1f s: %5.1f frames/s, %4.1f%% of one core\n",
                            m_list[index].name, (unsigned long long)drawn, wall, double(drawn) / wall,
                            100 * (tavrin::bench::cpuSeconds() - cpu) / wall);
                std::fflush(stdout);
                run(index + 1);
            });
        });
    }

private:
    struct Stretch {
        const char* name;
        int ms;
        std::function<void()> setUp;
    };
    std::vector<Stretch> m_list;
    // Written by the frameSwapped handler, possibly on the render thread, and read on the GUI
    // thread.
    std::atomic<quint64> m_frames{0};
    QElapsedTimer m_clock;
    std::function<void()> m_done;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_qs);
    QCommandLineParser parser;
    const QCommandLineOption sizeOption(u"size"_qs, u"Window size"_qs, u"WxH"_qs, u"1280x800"_qs);
    const QCommandLineOption secondsOption(u"seconds"_qs, u"Length of each hidden stretch"_qs, u"s"_qs,
                                           u"10"_qs);
    const QCommandLineOption homeOption(u"home"_qs, u"Measure the workspace of the real home view"_qs);
    parser.addOptions({sizeOption, secondsOption, homeOption});
    parser.process(app);
    // A value without an 'x' leaves value(1) empty, and toInt turns that into a height of 0.
    const QStringList size = parser.value(sizeOption).split(u'x');
    // A non-numeric --seconds value gives 0 ms, so the two hidden stretches count for no time at
    // all.
    const int hiddenMs = parser.value(secondsOption).toInt() * 1000;

    // Made after the QApplication because its constructor chooses the renderer and sets the
    // application font. The initial properties fill the Window's required properties before the
    // QML loads.
    tavrin::bench::OfflineApp offline;
    QQmlApplicationEngine& engine = offline.engine;
    engine.setInitialProperties({{u"services"_qs, QVariant::fromValue(offline.services())},
                                 {u"width"_qs, size.value(0).toInt()},
                                 {u"height"_qs, size.value(1).toInt()},
                                 {u"home"_qs, parser.isSet(homeOption)}});
    engine.loadData(R"(
        import QtQuick
        import Tavrin.Types
        import Tavrin.Home
        import Tavrin.Breathing
        Window {
            id: window
            required property ViewServices services
            required property bool home
            property bool spinning: false
            visible: true
            Loader {
                anchors.fill: parent
                sourceComponent: window.home ? homeView : exercise
            }
            Component {
                id: homeView
                HomeView { services: window.services; currentMode: StageMode.ZenBreathing }
            }
            Component {
                id: exercise
                ZenBreathingModal {}
            }
            // Moves every frame while spinning: the display's own rate.
            Rectangle {
                width: 8; height: 8
                visible: window.spinning
                RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: window.spinning }
            }
        })");
    // Exits with 1 when the QML failed to load or its root object is not a window.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    // Quitting ends exec, which is how the program finishes once every stretch has run.
    Stretches stretches(window, [] { QApplication::quit(); });
    // Filled by the pattern stretches' setUp and read by the later stretches through reference
    // captures. Both stay valid because they are locals of main that live until exec returns.
    tavrin::BreathingCycle* cycle = nullptr;
    QQuickItem* view = nullptr;
    stretches.add("display rate (a spinner)", 3000, [window] { window->setProperty("spinning", true); });
    for (tavrin::BreathingPattern::Value pattern : tavrin::breathing::kPatterns) {
        // names[pattern] picks the label by the pattern's numeric value, so this array follows the
        // order of the enum's values.
        const char* names[] = {"shown, one 4-7-8 cycle", "shown, one box cycle", "shown, one 4-6 cycle"};
        // Each pattern is measured over exactly one cycle, with the length given by cycleMs.
        stretches.add(names[pattern], int(tavrin::breathing::cycleMs(pattern)), [&, window, pattern] {
            window->setProperty("spinning", false);
            // The items are looked up after the spinner stops. The view is the item named
            // zenBreathing, or else the cycle's parent item; if no cycle exists, the pattern stays
            // as it is.
            cycle = findItem<tavrin::BreathingCycle>(window->contentItem());
            view = findItem<QQuickItem>(window->contentItem(), u"zenBreathing"_qs);
            if (!view)
                view = cycle ? cycle->parentItem() : nullptr;
            if (cycle)
                cycle->setPattern(pattern);
        });
    }
    stretches.add("view hidden in its window", hiddenMs, [&] {
        if (view)
            view->setVisible(false);
    });
    // Makes the view visible again so that only the hiding of the window differs from the shown
    // stretches.
    stretches.add("window hidden", hiddenMs, [&, window] {
        if (view)
            view->setVisible(true);
        window->hide();
    });

    // Let the first frames settle before measuring.
    QTimer::singleShot(1500, &app, [&] { stretches.run(); });
    return QApplication::exec();
}
