#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

namespace tavrin {

// Notices when a sound server may have started: the folders where servers put their sockets changed
// (a PulseAudio or PipeWire socket appeared). Only a hint: the device is then simply tried again.
class SoundServerWatch : public QObject {
    Q_OBJECT

public:
    explicit SoundServerWatch(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        QObject* parent = nullptr);

    // The folders that would hold a server's socket under this environment, existing or not.
    static QStringList socketFolders(const QProcessEnvironment& environment);

Q_SIGNALS:
    void serverMayHaveStarted();

private:
    // Watches the folders that exist now; one made since (the server's own) is watched from then on.
    void watchExisting();

    QStringList m_folders;
    QFileSystemWatcher m_watcher;
};

} // namespace tavrin
