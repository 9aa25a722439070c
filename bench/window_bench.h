#pragma once

// What the benchmarks that open a real window share.

#include "app/app_services.h"
#include "app/font_library.h"
#include "app/renderer_choice.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace tavrin::bench {

inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The app's services offline, with the app's font, renderer and throw-away settings, and an engine that
// finds the app's modules. The engine is the last member, so it and the items it made go first.
class OfflineApp {
public:
    OfflineApp() {
        chooseRenderer();
        QFont font(FontLibrary::load().textFamily);
        font.setPixelSize(14);
        QApplication::setFont(font);
        engine.addImportPath(u"qrc:/"_qs);
    }

    AppServices* services() { return &m_services; }

private:
    QTemporaryDir m_scratch;
    QSettings m_settings{m_scratch.filePath(u"bench.ini"_qs), QSettings::IniFormat};
    AppServices m_services{&m_settings, {.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true}};

public:
    QQmlApplicationEngine engine;
};

} // namespace tavrin::bench
