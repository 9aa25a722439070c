#pragma once

#include <QObject>
#include <QString>

class QSettings;

namespace tavrin {

// How alive the mix sounds, kept with the other preferences: "Natural variation" (loops never play their
// cycle the same way twice; on unless turned off) and "Drift" (every layer's level wanders a little
// around where it was set; off unless turned on).
class LivingMixSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool variation READ variation WRITE setVariation NOTIFY variationChanged)
    Q_PROPERTY(bool drift READ drift WRITE setDrift NOTIFY driftChanged)

public:
    static inline const QString kVariationKey = u"natural_variation"_qs;
    static inline const QString kDriftKey = u"level_drift"_qs;

    // settings may be null: choices then last until the program ends.
    explicit LivingMixSettings(QSettings* settings, QObject* parent = nullptr);

    bool variation() const { return m_variation; }
    void setVariation(bool on);
    bool drift() const { return m_drift; }
    void setDrift(bool on);

Q_SIGNALS:
    void variationChanged();
    void driftChanged();

private:
    bool read(const QString& key, bool fallback) const;
    void store(const QString& key, bool on);

    QSettings* m_settings;
    bool m_variation;
    bool m_drift;
};

} // namespace tavrin
