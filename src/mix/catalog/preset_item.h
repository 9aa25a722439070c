#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tavrin {

// A built-in mix of the home screen. Positions are not part of a preset.
struct PresetItem {
    QString id;
    QString name;     // English
    QString subtitle; // English
    int icon = 0;
    QStringList biomeIds;
    QList<QPair<QString, double>> volumes; // in biomeIds order

    static QList<PresetItem> defaultPresets();

    // The volume of a sound in this preset, or the fallback when the preset does not name it.
    double volumeFor(const QString& soundId, double fallback) const;

    // Localized texts for the six built-in presets; any other preset keeps its English texts.
    QString localizedName() const;
    QString localizedSubtitle() const;
};

} // namespace tavrin
