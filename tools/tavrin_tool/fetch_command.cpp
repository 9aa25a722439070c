#include "commands.h"

#include "core/services/sound_cache_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTextStream>

namespace tavrin::tool {
namespace {

// The service's log lines, in order with the tool's own output.
void printLogLine(QtMsgType, const QMessageLogContext&, const QString& message) {
    QTextStream(stdout) << message << '\n';
}

} // namespace

// Runs the app's sound cache once against any endpoint. It works in a fresh folder, so every run really
// downloads and never touches the app's own cache; a file it makes stays for inspection.
int fetchCommand(const QStringList& arguments) {
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: tavrin-tool fetch BASE_URL CATEGORY_ID SOUND_ID\n";
        return 2;
    }
    QTemporaryDir folder(QDir::tempPath() + u"/tavrin-fetch-XXXXXX"_qs);
    if (!folder.isValid()) {
        QTextStream(stderr) << "cannot create a working folder: " << folder.errorString() << '\n';
        return 1;
    }
    qInstallMessageHandler(&printLogLine);

    QNetworkAccessManager network;
    SoundCacheService cache(&network, arguments.at(0), folder.path());
    QString file;
    cache.getSoundFile(arguments.at(1), arguments.at(2)).then(&cache, [&file](const QString& path) {
        file = path;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();

    QTextStream out(stdout);
    if (file.isEmpty()) {
        out << "no file\n";
        return 1;
    }
    folder.setAutoRemove(false);
    out << "file: " << file << '\n';
    return 0;
}

} // namespace tavrin::tool
