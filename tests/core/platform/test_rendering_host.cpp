/*
 * Checks prefersSoftwareRendering against a table of RenderingHost values: a GPU render node with
 * direct rendering (or Wayland) keeps hardware, while a missing node, X11 without direct rendering
 * or forced software OpenGL picks software, unless the user chose the backend.
 */
#include "test_suites.h"

#include "core/platform/rendering_host.h"

#include <QTest>

using namespace tavrin;

// Lets RenderingHost values be stored in QTest data columns and read back by QFETCH.
Q_DECLARE_METATYPE(tavrin::RenderingHost)

class TestRenderingHost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The software renderer only where OpenGL would be emulated, and never against the user's choice.
    void softwareOnlyWithoutAGpu_data() {
        QTest::addColumn<RenderingHost>("host");
        QTest::addColumn<bool>("software");
        const RenderingHost desktop{.hasGpuRenderNode = true, .isX11 = true, .x11DirectRendering = true};
        const RenderingHost wayland{.hasGpuRenderNode = true};
        QTest::newRow("X11 desktop with a GPU") << desktop << false;
        QTest::newRow("Wayland with a GPU") << wayland << false;
        QTest::newRow("no render node") << RenderingHost{.isX11 = true, .x11DirectRendering = true} << true;
        QTest::newRow("Wayland without a render node") << RenderingHost{} << true;
        // A render node exists, but X11 lacks direct rendering, so software is still preferred.
        QTest::newRow("virtual X server on a GPU machine")
            << RenderingHost{.hasGpuRenderNode = true, .isX11 = true} << true;
        // Copied from the GPU desktop so that only the forcing flag differs.
        RenderingHost forced = desktop;
        forced.softwareOpenGlForced = true;
        QTest::newRow("software OpenGL forced") << forced << true;
        // No render node and no direct rendering, yet the user's own choice of backend wins.
        QTest::newRow("user's backend kept")
            << RenderingHost{.backendChosenByUser = true, .isX11 = true} << false;
    }
    void softwareOnlyWithoutAGpu() {
        QFETCH(RenderingHost, host);
        QFETCH(bool, software);
        QCOMPARE(prefersSoftwareRendering(host), software);
    }
};

int runRenderingHostTests(int argc, char** argv) {
    TestRenderingHost tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_rendering_host.moc"
