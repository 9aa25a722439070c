/*
 * Publishes the mix as an MPRIS2 player on a D-Bus connection and passes the desktop's presses
 * back as MediaControls signals. The constructor attaches two adaptors to the controls object,
 * then publish() exports the object and claims a bus name. The adaptors keep no state: they read
 * from MprisMediaControls and forward Play, Pause, Stop and volume writes to its signals.
 * updateState and updateVolume store what was last shown and send a PropertiesChanged signal
 * holding only what changed, and only while a bus name is owned.
 */
#include "core/platform/mpris_media_controls.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDebug>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace tavrin {

namespace {

// One constant track: the mix is a single endless item, not a playlist.
const QString kTrackId = u"/tavrin/mix"_qs;

// The base org.mpris.MediaPlayer2 interface, which gives fixed answers only.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    explicit MprisRootAdaptor(QObject* owner)
        : QDBusAbstractAdaptor(owner) {}

    // The program ends only from its own tray menu, and the window is not ours to raise from here.
    bool canQuit() const { return false; }
    bool canRaise() const { return false; }
    bool hasTrackList() const { return false; }
    QString identity() const { return u"Tavrin"_qs; }
    // The desktop file of the app, without ".desktop", as the app declared it.
    QString desktopEntry() const { return QGuiApplication::desktopFileName(); }
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public Q_SLOTS:
    // Raise and Quit must exist as methods of the interface; they do nothing, as CanRaise and
    // CanQuit report false.
    void Raise() {}
    void Quit() {}
};

// The org.mpris.MediaPlayer2.Player interface: each property read and each press goes through the
// MprisMediaControls that owns it, so the adaptor holds nothing but that pointer.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Rate READ unitValue)
    Q_PROPERTY(double MinimumRate READ unitValue)
    Q_PROPERTY(double MaximumRate READ unitValue)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ no)
    Q_PROPERTY(bool CanGoPrevious READ no)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanControl READ yes)

public:
    explicit MprisPlayerAdaptor(MprisMediaControls* controls)
        : QDBusAbstractAdaptor(controls)
        , m_controls(controls) {}

    QString playbackStatus() const { return m_controls->playbackStatus(); }
    QVariantMap metadata() const { return m_controls->metadata(); }
    double volume() const { return m_controls->volume(); }
    // A write from the desktop only asks; Volume keeps its old value until the owner answers
    // through updateVolume.
    void setVolume(double volume) { m_controls->requestVolume(volume); }
    // Rate, MinimumRate and MaximumRate all read 1, so the rate cannot be changed.
    double unitValue() const { return 1.0; }
    qlonglong position() const { return 0; }
    bool no() const { return false; }
    bool yes() const { return true; }

public Q_SLOTS:
    void Play() { Q_EMIT m_controls->playRequested(); }
    void Pause() { Q_EMIT m_controls->pauseRequested(); }
    // Unlike Play and Pause, the toggle needs the last shown state to choose which signal to send.
    void PlayPause() { m_controls->requestPlayPause(); }
    void Stop() { Q_EMIT m_controls->stopRequested(); }
    // A looping mix has no neighbours and no timeline: these are accepted and change nothing.
    void Next() {}
    void Previous() {}
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}

private:
    MprisMediaControls* m_controls;
};

} // namespace

MprisMediaControls::MprisMediaControls(QDBusConnection bus, QObject* parent)
    : MediaControls(parent)
    , m_bus(std::move(bus)) {
    // The adaptors are children of this object, which frees them; both must exist before publish()
    // so that ExportAdaptors exports both interfaces.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    publish();
}

MprisMediaControls::~MprisMediaControls() {
    // An empty name means publish() either failed to export the object or withdrew it again, so
    // there is nothing to undo.
    if (m_serviceName.isEmpty())
        return;
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(kObjectPath);
}

void MprisMediaControls::publish() {
    if (!m_bus.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors)) {
        qDebug().noquote() << u"[MprisMediaControls] Could not export the player: "_qs +
                                  m_bus.lastError().message();
        return;
    }
    // A second running copy takes the per-instance name that the MPRIS convention provides for it.
    const QString instanceName =
        kServiceName + u".instance"_qs + QString::number(QCoreApplication::applicationPid());
    // The shared name is tried first; for pid 4242 the fallback is
    // org.mpris.MediaPlayer2.tavrin.instance4242.
    for (const QString& name : {kServiceName, instanceName}) {
        if (m_bus.registerService(name)) {
            m_serviceName = name;
            return;
        }
    }
    qDebug().noquote() << u"[MprisMediaControls] Could not claim a bus name: "_qs +
                              m_bus.lastError().message();
    // No client can reach an object without a name, so it is withdrawn and m_serviceName stays
    // empty, which keeps announce() and the destructor idle.
    m_bus.unregisterObject(kObjectPath);
}

void MprisMediaControls::updateState(bool isPlaying, const QString& title, const QString& artist) {
    // Read before the fields change so the two can be compared: a first call (true, title, artist)
    // moves Stopped to Playing and, as m_hasState was false, also sends Metadata; a later call
    // that differs only in isPlaying sends PlaybackStatus alone.
    const QString oldStatus = playbackStatus();
    const bool metadataChanged = !m_hasState || title != m_title || artist != m_artist;
    m_hasState = true;
    m_isPlaying = isPlaying;
    m_title = title;
    m_artist = artist;

    QVariantMap changed;
    if (playbackStatus() != oldStatus)
        changed.insert(u"PlaybackStatus"_qs, playbackStatus());
    if (metadataChanged)
        changed.insert(u"Metadata"_qs, metadata());
    // A call that changes nothing sends no signal.
    if (!changed.isEmpty())
        announce(changed);
}

QString MprisMediaControls::playbackStatus() const {
    // Before the first updateState the player reads as Stopped, with empty metadata.
    if (!m_hasState)
        return u"Stopped"_qs;
    return m_isPlaying ? u"Playing"_qs : u"Paused"_qs;
}

QVariantMap MprisMediaControls::metadata() const {
    if (!m_hasState)
        return {};
    // xesam:artist is a string list, here always one entry even when the artist is empty; the
    // track id stays the same for every title.
    return {
        {u"mpris:trackid"_qs, QVariant::fromValue(QDBusObjectPath(kTrackId))},
        {u"xesam:title"_qs, m_title},
        {u"xesam:artist"_qs, QStringList{m_artist}},
    };
}

void MprisMediaControls::requestPlayPause() {
    // Decided from the last state shown; before any updateState m_isPlaying is false, so the
    // toggle asks to play.
    if (m_isPlaying)
        Q_EMIT pauseRequested();
    else
        Q_EMIT playRequested();
}

void MprisMediaControls::updateVolume(double volume) {
    // Exact comparison: only a different value is stored and announced, and because m_volume
    // starts at 1.0 a first report of 1.0 sends nothing.
    if (volume == m_volume)
        return;
    m_volume = volume;
    announce({{u"Volume"_qs, volume}});
}

void MprisMediaControls::requestVolume(double volume) {
    // Checked before the clamp, because std::clamp returns NaN unchanged: every comparison with it
    // is false.
    if (std::isnan(volume)) {
        qDebug().noquote() << u"[MprisMediaControls] Ignored a volume that is not a number"_qs;
        return;
    }
    // 1.4 becomes 1.0 and -0.2 becomes 0.0. m_volume is left alone until the owner reports back
    // through updateVolume.
    Q_EMIT volumeRequested(std::clamp(volume, 0.0, 1.0));
}

void MprisMediaControls::announce(const QVariantMap& changed) {
    if (m_serviceName.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, u"org.freedesktop.DBus.Properties"_qs,
                                                     u"PropertiesChanged"_qs);
    // The signal carries the interface name, the changed values and an empty list of invalidated
    // properties.
    signal << kPlayerInterface << changed << QStringList{};
    m_bus.send(signal);
}

} // namespace tavrin

#include "mpris_media_controls.moc"
