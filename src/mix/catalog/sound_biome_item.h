#pragma once

#include "core/audio/presence.h"
#include "mix/catalog/sound_category.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace tavrin {

// One sound of the catalogue with its live mix state. Immutable: every change makes a new copy.
class SoundBiomeItem {
public:
    struct Fields {
        QString id;
        QString label;
        SoundCategory category = SoundCategory::nature;
        int icon = 0;
        QString file;
        QString url;
        std::optional<qint64> size;
        QString format = u"hls"_qs;
        bool isActive = false;
        double volume = 0.5;
        QPointF position;
        bool isMuted = false;
        bool isSolo = false;
        bool isFavorite = false;
        QString description;
        Presence presence;
    };

    // What copyWith may change; unset members keep their value.
    struct Changes {
        std::optional<bool> isActive = std::nullopt;
        std::optional<bool> isFavorite = std::nullopt;
        std::optional<bool> isMuted = std::nullopt;
        std::optional<bool> isSolo = std::nullopt;
        std::optional<double> pan = std::nullopt;
        std::optional<QPointF> position = std::nullopt;
        std::optional<double> volume = std::nullopt;
        std::optional<Presence> presence = std::nullopt;
    };

    explicit SoundBiomeItem(Fields fields);

    const QString& id() const { return m_fields.id; }
    const QString& label() const { return m_fields.label; }
    // The label in the language in force, for the screens; the label itself where it has no translation.
    // The media controls and the log keep the label.
    QString localizedLabel() const;
    SoundCategory category() const { return m_fields.category; }
    // One of the person's own sounds: `file` is then the path of its copy on this machine.
    bool isOwn() const { return m_fields.category == SoundCategory::own; }
    int icon() const { return m_fields.icon; }
    const QString& file() const { return m_fields.file; }
    const QString& url() const { return m_fields.url; }
    std::optional<qint64> size() const { return m_fields.size; }
    const QString& format() const { return m_fields.format; }
    bool isActive() const { return m_fields.isActive; }
    double volume() const { return m_fields.volume; }
    QPointF position() const { return m_fields.position; }
    bool isMuted() const { return m_fields.isMuted; }
    bool isSolo() const { return m_fields.isSolo; }
    bool isFavorite() const { return m_fields.isFavorite; }
    const QString& description() const { return m_fields.description; }
    // Plays throughout or comes and goes on its own.
    const Presence& presence() const { return m_fields.presence; }

    // Stereo balance: the horizontal place, -1 (left) to +1 (right).
    double calculatedPan() const;
    // Distance from the listener, 0 at the centre to 1 at the outer ring and beyond.
    double distanceFromCenter() const;

    // A position given wins over a pan; a pan moves the sound horizontally and keeps its depth.
    // Volumes are taken as given: callers clamp.
    SoundBiomeItem copyWith(const Changes& changes) const;

    bool operator==(const SoundBiomeItem& other) const;

private:
    Fields m_fields;
};

} // namespace tavrin
