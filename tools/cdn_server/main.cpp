// Serves a folder as a content-delivery endpoint on 127.0.0.1, so a build can play a local sound library:
//
//     tavrin-cdn --port 8765 .cache/demo-library

#include "support/test_http_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tavrin-cdn"_qs);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Serves a sound library folder on 127.0.0.1."_qs);
    parser.addHelpOption();
    // A port of 0 lets the server choose, so the address printed after listening is read back from
    // the server rather than from this option.
    const QCommandLineOption portOption(u"port"_qs, u"Port to listen on (0 picks a free one)."_qs, u"port"_qs,
                                        u"8765"_qs);
    parser.addOption(portOption);
    parser.addPositionalArgument(u"folder"_qs, u"Folder holding sounds-manifest.json and sounds/."_qs);
    parser.process(app);

    const QStringList folders = parser.positionalArguments();
    bool portValid = false;
    const uint port = parser.value(portOption).toUInt(&portValid);
    // Exactly one folder is required. toUInt accepts numbers above 65535, so the bound check keeps
    // the later cast to quint16 from wrapping. showHelp ends the process with exit code 2.
    if (folders.size() != 1 || !portValid || port > 65535)
        parser.showHelp(2);
    const QFileInfo folder(folders.first());
    if (!folder.isDir()) {
        std::fprintf(stderr, "tavrin-cdn: %s is not a folder\n", qUtf8Printable(folders.first()));
        return 1;
    }

    tavrin::TestHttpServer server;
    server.serveFolder(u"/"_qs, folder.absoluteFilePath());
    if (!server.listen(static_cast<quint16>(port))) {
        std::fprintf(stderr, "tavrin-cdn: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("Serving %s on %s\n", qUtf8Printable(folder.absoluteFilePath()),
                qUtf8Printable(server.baseUrl().toString()));
    // Flushed so that the line reaches a pipe or file at once, before the event loop in app.exec()
    // takes over.
    std::fflush(stdout);
    return app.exec();
}
