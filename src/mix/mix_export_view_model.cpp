/*
 * Exports a mix by way of a shared Job. start checks the request and finds the mix's recording,
 * the engine loads its layers offline, and render hands the filled request to renderMixFile on a
 * worker thread. Progress and the outcome are posted back with queued calls, so the properties
 * change only on this object's thread. The Job's atomic flag is the one state both threads touch:
 * cancel and the destructor raise it, and the render reads it. finish joins the worker, drops the
 * job and reports, and until then m_busy keeps a second start out.
 */
#include "mix/mix_export_view_model.h"

#include "core/services/mix_engine.h"
#include "mix/home_view_model.h"
#include "mix/playlist_view_model.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace tavrin {

namespace {

// Only the exact lowercase names match, so "FLAC" or "mp3" gives none and start refuses.
std::optional<AudioFileFormat> formatNamed(const QString& name) {
    if (name == u"flac"_qs)
        return AudioFileFormat::flac;
    if (name == u"opus"_qs)
        return AudioFileFormat::opus;
    if (name == u"wav"_qs)
        return AudioFileFormat::wav;
    return std::nullopt;
}

// An estimate needs a moment of rendering to go by; before it, the bar speaks for itself.
constexpr qint64 kEstimateAfterMs = 1000;

} // namespace

MixExportViewModel::MixExportViewModel(MixEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine) {}

// The flag goes up before the join so the render, which is handed it, can stop early rather than
// the join waiting out the whole file.
MixExportViewModel::~MixExportViewModel() {
    if (m_job)
        m_job->cancelled = true;
    join();
}

void MixExportViewModel::setViewModels(HomeViewModel* home, PlaylistViewModel* playlists) {
    m_home = home;
    m_playlists = playlists;
}

// An empty id means the mix in force, and any other id is looked up among the saved mixes. The
// home view model builds both recordings, so without it there is none. Without the playlists, only
// the mix in force can be found.
std::optional<MixRecording> MixExportViewModel::recording(const QString& mixId) const {
    if (!m_home)
        return std::nullopt;
    if (mixId.isEmpty())
        return m_home->recording();
    if (m_playlists) {
        for (const PlaylistItem& item : m_playlists->savedMixes()) {
            if (item.id == mixId)
                return m_home->recording(item);
        }
    }
    return std::nullopt;
}

QString MixExportViewModel::mixTitle(const QString& mixId) const {
    const std::optional<MixRecording> mix = recording(mixId);
    return mix ? mix->title : QString();
}

// For the title "Rain: Night/Day" and "flac", both refused characters become spaces, and
// simplified collapses the run and trims, giving "Rain Night Day.flac". A title that ends up
// empty, as for an unknown saved mix, falls back to "Tavrin mix". The format is not checked here.
QString MixExportViewModel::suggestedFileName(const QString& mixId, const QString& format) const {
    QString title = mixTitle(mixId);
    // Characters that some file systems refuse become spaces.
    static const QString kRefused = u"/\\:*?\"<>|"_qs;
    for (QChar& c : title) {
        if (kRefused.contains(c) || c.category() == QChar::Other_Control)
            c = u' ';
    }
    title = title.simplified();
    return (title.isEmpty() ? u"Tavrin mix"_qs : title) + u'.' + format;
}

bool MixExportViewModel::start(const QString& mixId, int minutes, const QString& format, const QUrl& file) {
    if (m_busy)
        return false;
    const std::optional<AudioFileFormat> fileFormat = formatNamed(format);
    QString path = file.toLocalFile();
    if (!fileFormat || minutes < 1 || minutes > kMaxMinutes || path.isEmpty() || !m_home) {
        qDebug().noquote() << u"[MixExportViewModel] Cannot export %1 minutes as \"%2\" to \"%3\""_qs.arg(
            QString::number(minutes), format, file.toString());
        setMessage(QCoreApplication::translate("MixExportViewModel",
                                               "Export failed: choose a length, a format and a file"),
                   true);
        return false;
    }
    // A suffix is added only when the path has none: "night" with "opus" becomes "night.opus",
    // while "night.wav" keeps its suffix whatever the format.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + format;

    const std::optional<MixRecording> recording = this->recording(mixId);
    if (!recording || recording->layers.isEmpty()) {
        setMessage(QCoreApplication::translate("MixExportViewModel", "Export failed: the mix has no sounds"),
                   true);
        return false;
    }

    auto job = std::make_shared<Job>();
    // The layers stay empty until the engine delivers them. minutes is widened to 64 bits so that
    // long lengths are multiplied in 64 bits and not in int.
    job->request = {.layers = {},
                    .frames = std::int64_t(minutes) * 60 * AudioMixer::kSampleRate,
                    .fadeFrames = std::llround(kFadeSeconds * AudioMixer::kSampleRate),
                    .format = *fileFormat,
                    .tags = {.title = recording->title, .artist = recording->artist},
                    .path = path};
    m_job = job;
    setMessage({}, false);
    // Progress 0 goes through even before busy is set, because the late-report guard in
    // setProgress drops only positive values.
    setProgress(0.0);
    setBusy(true);
    m_engine->offlineLayers(recording->layers, recording->masterVolume)
        .then(this, [this, job](const OfflineMixLayers& mix) {
            if (job != m_job)
                return;
            // The export was cancelled while the layers were loading, so no thread was started and
            // finish's join has nothing to wait for.
            if (job->cancelled) {
                finish({MixFileResult::Outcome::cancelled, {}}, job->request.path);
                return;
            }
            // A single missing sound fails the whole export instead of rendering the mix without
            // it.
            if (!mix.missingIds.isEmpty()) {
                qDebug().noquote() << u"[MixExportViewModel] Sounds unavailable for the export: "_qs +
                                          mix.missingIds.join(u", "_qs);
                finish({MixFileResult::Outcome::failed,
                        QCoreApplication::translate("MixExportViewModel",
                                                    "some of its sounds could not be loaded")},
                       job->request.path);
                return;
            }
            job->request.layers = mix.layers;
            render(job);
        });
    return true;
}

void MixExportViewModel::render(const std::shared_ptr<Job>& job) {
    // The clock starts only now, so the estimate counts rendering time and not the loading before
    // it.
    m_clock.start();
    // Joined before this object goes (finish, the destructor), so its posts never outlive it.
    m_worker = std::thread([this, job] {
        // Progress is posted, not set, so setProgress runs on this object's thread and the
        // properties are never written from the worker.
        const MixFileResult result = renderMixFile(job->request, job->cancelled, [this](double progress) {
            QMetaObject::invokeMethod(
                this, [this, progress] { setProgress(progress); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            this, [this, result, path = job->request.path] { finish(result, path); }, Qt::QueuedConnection);
    });
}

void MixExportViewModel::cancel() {
    if (m_job)
        m_job->cancelled = true;
}

void MixExportViewModel::setProgress(double progress) {
    if (!m_busy && progress > 0.0)
        return; // a late report of an export that ended
    m_progress = progress;
    m_timeLeft.clear();
    const qint64 elapsed = m_clock.isValid() ? m_clock.elapsed() : 0;
    // The time left is elapsed × (1 − progress) / progress: 30 s at 0.25 gives 90 s, rounded up to
    // "About 2 min left". Before a second of rendering, and at 0 or 1, timeLeft stays empty.
    if (progress > 0.0 && progress < 1.0 && elapsed >= kEstimateAfterMs) {
        const double seconds = double(elapsed) / 1000.0 * (1.0 - progress) / progress;
        m_timeLeft = seconds < 60.0
                         ? QCoreApplication::translate("MixExportViewModel", "Less than a minute left")
                         : QCoreApplication::translate("MixExportViewModel", "About %1 min left")
                               .arg(std::lround(std::ceil(seconds / 60.0)));
    }
    Q_EMIT progressChanged();
}

void MixExportViewModel::finish(const MixFileResult& result, const QString& path) {
    // finish arrives from the worker's last post, so join waits at most for that thread to return,
    // and afterwards m_worker is free for the next render.
    join();
    m_job.reset();
    m_clock.invalidate();
    switch (result.outcome) {
    case MixFileResult::Outcome::written:
        setMessage(
            QCoreApplication::translate("MixExportViewModel", "Saved “%1”").arg(QFileInfo(path).fileName()),
            false);
        break;
    case MixFileResult::Outcome::cancelled:
        setMessage(QCoreApplication::translate("MixExportViewModel", "Export cancelled; nothing was saved"),
                   false);
        break;
    case MixFileResult::Outcome::failed:
        qDebug().noquote() << u"[MixExportViewModel] Export to %1 failed: %2"_qs.arg(path, result.error);
        setMessage(QCoreApplication::translate("MixExportViewModel", "Export failed: %1").arg(result.error),
                   true);
        break;
    }
    // busy falls before exported is emitted, so a handler of exported already sees the view model
    // idle.
    setBusy(false);
    if (result.outcome == MixFileResult::Outcome::written)
        Q_EMIT exported(path);
}

void MixExportViewModel::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void MixExportViewModel::setMessage(const QString& message, bool failed) {
    if (m_message == message && m_failed == failed)
        return;
    m_message = message;
    m_failed = failed;
    Q_EMIT messageChanged();
}

void MixExportViewModel::join() {
    // Nothing is joinable when no thread was started or it was already joined, so finish and the
    // destructor can both call this.
    if (m_worker.joinable())
        m_worker.join();
}

} // namespace tavrin
