/*
 * Watches the folders where the environment says sound server sockets live, and emits
 * serverMayHaveStarted on any change in them.
 */
#include "core/platform/sound_server_watch.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

SoundServerWatch::SoundServerWatch(const QProcessEnvironment& environment, QObject* parent)
    : QObject(parent)
    , m_folders(socketFolders(environment)) {
    // Each change first picks up folders that exist now, such as a pulse folder just made under
    // the runtime folder, and then signals.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchExisting();
        Q_EMIT serverMayHaveStarted();
    });
    watchExisting();
}

QStringList SoundServerWatch::socketFolders(const QProcessEnvironment& environment) {
    QStringList folders;
    const QString runtime = environment.value(u"XDG_RUNTIME_DIR"_qs);
    if (!runtime.isEmpty())
        folders << runtime << runtime + u"/pulse"_qs;
    if (const QString pulse = environment.value(u"PULSE_RUNTIME_PATH"_qs); !pulse.isEmpty())
        folders << pulse;
    // A server named by its socket: its folder.
    if (const QString server = environment.value(u"PULSE_SERVER"_qs); server.startsWith(u"unix:"_qs))
        folders << QFileInfo(server.mid(5)).absolutePath();
    for (QString& folder : folders)
        folder = QDir::cleanPath(folder);
    // Paths are cleaned first, so one folder written two ways is kept once.
    folders.removeDuplicates();
    return folders;
}

void SoundServerWatch::watchExisting() {
    const QStringList watched = m_watcher.directories();
    for (const QString& folder : std::as_const(m_folders)) {
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    }
}

} // namespace tavrin
