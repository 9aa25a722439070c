#pragma once

#include <QObject>
#include <QString>

namespace tavrin {

// The desktop's media transport controls: they show what plays and report the user's presses.
class MediaControls : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // What the desktop should show. Fire and forget: a desktop that is not listening is no error.
    virtual void updateState(bool isPlaying, const QString& title, const QString& artist) = 0;
    // The mix's level as heard, 0 to 1: 0 while muted.
    virtual void updateVolume(double volume) = 0;

Q_SIGNALS:
    void playRequested();
    void pauseRequested();
    void stopRequested();
    // The desktop's volume control moved, to a level of 0 to 1.
    void volumeRequested(double volume);
};

// Where the desktop has no media controls to talk to: shows nothing, never asks for anything.
class NullMediaControls final : public MediaControls {
    Q_OBJECT

public:
    using MediaControls::MediaControls;

    void updateState(bool, const QString&, const QString&) override {}
    void updateVolume(double) override {}
};

} // namespace tavrin
