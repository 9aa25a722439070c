#pragma once

#include "core/audio/offline_mix.h"
#include "mix/mix_queries.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace tavrin {

class HomeViewModel;
class MixEngine;
class PlaylistViewModel;

// Exports a mix as a sound file of a chosen length: the mix in force or a saved mix, as it sounds while
// playing, fading in and out at its ends. The render runs on a thread of its own; progress, the time left
// and the outcome come back here. One export at a time.
class MixExportViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // "About 2 min left", or empty until there is enough to go by.
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY progressChanged)
    // How the last export ended; empty while one runs or before the first.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY messageChanged)

public:
    // Rises from silence and falls back to it over this long at either end.
    static constexpr double kFadeSeconds = 4.0;
    static constexpr int kMaxMinutes = 24 * 60;

    MixExportViewModel(MixEngine* engine, QObject* parent = nullptr);
    ~MixExportViewModel() override;

    // Where the mixes come from; the saved mixes may be missing (none then exports).
    void setViewModels(HomeViewModel* home, PlaylistViewModel* playlists);

    bool busy() const { return m_busy; }
    double progress() const { return m_progress; }
    QString timeLeft() const { return m_timeLeft; }
    QString message() const { return m_message; }
    bool failed() const { return m_failed; }

    // What the file of the mix (empty id: the one in force) is titled; empty for an unknown saved mix.
    Q_INVOKABLE QString mixTitle(const QString& mixId) const;
    // The name a file of the mix is offered under, with the format's suffix.
    Q_INVOKABLE QString suggestedFileName(const QString& mixId, const QString& format) const;
    // Renders `minutes` (1..kMaxMinutes) of the mix into `file` as "flac", "opus" or "wav"; false when it
    // cannot start (another export runs, a bad value, an empty mix), with the reason in message.
    Q_INVOKABLE bool start(const QString& mixId, int minutes, const QString& format, const QUrl& file);
    // Stops the export under way; what was written goes.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void busyChanged();
    void progressChanged();
    void messageChanged();
    // The file is complete at `path`.
    void exported(const QString& path);

private:
    struct Job {
        MixFileRequest request;
        std::atomic<bool> cancelled{false};
    };

    std::optional<MixRecording> recording(const QString& mixId) const;
    void render(const std::shared_ptr<Job>& job);
    void setProgress(double progress);
    void finish(const MixFileResult& result, const QString& path);
    void setBusy(bool busy);
    void setMessage(const QString& message, bool failed);
    void join();

    MixEngine* m_engine;
    QPointer<HomeViewModel> m_home;
    QPointer<PlaylistViewModel> m_playlists;
    bool m_busy = false;
    double m_progress = 0.0;
    QString m_timeLeft;
    QString m_message;
    bool m_failed = false;
    QElapsedTimer m_clock;
    std::shared_ptr<Job> m_job;
    std::thread m_worker;
};

} // namespace tavrin
