#pragma once

#include <QString>

namespace tavrin {

// What this machine offers for drawing the window.
struct RenderingHost {
    bool backendChosenByUser = false;  // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set
    bool softwareOpenGlForced = false; // LIBGL_ALWAYS_SOFTWARE is set
    bool hasGpuRenderNode = false;     // a /dev/dri/renderD* device exists
    bool isX11 = false;
    bool x11DirectRendering = false; // the X server offers DRI3 or DRI2
};

// Without a GPU, OpenGL runs on the CPU (llvmpipe): each frame draws the whole window again and the
// driver keeps about 100 MiB. Qt Quick's software renderer then costs far less: it repaints only what
// changed. A backend the user picked is kept. A virtual X server (Xvfb, VNC) has no direct rendering,
// so OpenGL there is emulated even on a machine with a GPU.
bool prefersSoftwareRendering(const RenderingHost& host);

// Reads the environment, /dev/dri and, on X11, the server's extensions. Needs the GUI application.
RenderingHost currentRenderingHost();

} // namespace tavrin
