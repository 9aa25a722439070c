#pragma once

#include "mix/mix_state.h"

#include <QObject>

#include <optional>

class QSettings;

namespace tavrin {

// "Pick up where you left off": whether the last mix comes back at the next start, and that mix, kept
// with the other preferences. Off unless the user turns it on; turning it off forgets the mix.
class LastMixStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    static inline const QString kEnabledKey = u"resume_last_mix"_qs;
    static inline const QString kMixKey = u"last_mix"_qs;
    // Far more than the catalogue holds; a mix past it is not one this app saved.
    static constexpr qsizetype kMaxLayers = 1000;

    explicit LastMixStore(QSettings* settings, QObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Kept only while enabled.
    void save(const MixState& mix);
    // The mix to start with: none when disabled, never saved, or damaged (logged once).
    std::optional<MixState> load() const;

Q_SIGNALS:
    void enabledChanged();

private:
    QSettings* m_settings;
    bool m_enabled = false;
};

} // namespace tavrin
