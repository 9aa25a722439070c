/*
 * Shares mixes as links through MixLink. The mix playing or a saved mix is encoded and put on the
 * clipboard, and an opened link is decoded into a preview that waits for play, save or dismiss.
 * Whether a sound is known is asked of the home view model's catalogue, and the preview's labels
 * come from it too. The preview and the count of skipped sounds change only together, through
 * setPreview.
 */
#include "mix/mix_link_view_model.h"

#include "mix/home_view_model.h"
#include "mix/master_volume.h"
#include "mix/playlist_view_model.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

#include <algorithm>

namespace tavrin {
namespace {

QString translated(const char* source) {
    return QCoreApplication::translate("MixLinkViewModel", source);
}

// Only a newer version and no known sounds get their own text; too long, not a link and any other
// refusal share the last one.
QString refusalText(MixLink::Refusal refusal) {
    switch (refusal) {
    case MixLink::Refusal::newerVersion:
        return translated("This link was made by a newer version of Tavrin.");
    case MixLink::Refusal::noSounds:
        return translated("None of this link's sounds are in your library.");
    default:
        return translated("This is not a mix link, or it is damaged.");
    }
}

// This is finer than refusalText and serves only the log; refusals not listed are logged as
// damaged.
const char* refusalLog(MixLink::Refusal refusal) {
    switch (refusal) {
    case MixLink::Refusal::tooLong:
        return "longer than a mix link";
    case MixLink::Refusal::notALink:
        return "not a mix link";
    case MixLink::Refusal::newerVersion:
        return "from a newer version";
    case MixLink::Refusal::noSounds:
        return "no known sounds";
    default:
        return "damaged";
    }
}

// Each id of the saved mix becomes a layer, in its order. It takes the volume, place and frequency
// of the first pair naming it, and otherwise LayerState's defaults. A sound listed in sometimes is
// marked as coming and going. The master stays at MixState's default.
SharedMix sharedOf(const PlaylistItem& mix) {
    SharedMix shared{.name = mix.name, .mix = {}};
    for (const QString& id : mix.biomeIds) {
        LayerState layer;
        layer.id = id;
        const auto find = [&id](const auto& pairs) {
            return std::find_if(pairs.cbegin(), pairs.cend(),
                                [&id](const auto& pair) { return pair.first == id; });
        };
        if (const auto volume = find(mix.volumes); volume != mix.volumes.cend())
            layer.volume = volume->second;
        if (const auto position = find(mix.positions); position != mix.positions.cend())
            layer.position = position->second;
        if (const auto sometimes = find(mix.sometimes); sometimes != mix.sometimes.cend())
            layer.presence = {.sometimes = true, .frequency = sometimes->second};
        shared.mix.layers.append(layer);
    }
    return shared;
}

} // namespace

// The playlist view model is this object's parent, so this object goes when it does.
MixLinkViewModel::MixLinkViewModel(PlaylistViewModel* playlists)
    : QObject(playlists)
    , m_playlists(playlists) {}

void MixLinkViewModel::setHomeViewModel(HomeViewModel* home) {
    m_home = home;
}

QString MixLinkViewModel::previewName() const {
    if (!m_preview)
        return {};
    return m_preview->name.isEmpty() ? translated("Shared mix") : m_preview->name;
}

// Labels follow the link's order, and an id the catalogue lacks shows as the id itself.
QStringList MixLinkViewModel::previewSounds() const {
    QStringList labels;
    if (!m_preview || !m_home)
        return labels;
    for (const LayerState& layer : m_preview->mix.layers) {
        const auto sound = std::find_if(m_home->biomes().cbegin(), m_home->biomes().cend(),
                                        [&layer](const SoundBiomeItem& s) { return s.id() == layer.id; });
        labels.append(sound != m_home->biomes().cend() ? sound->localizedLabel() : layer.id);
    }
    return labels;
}

// With 3 skipped sounds the note reads "3 sounds of this mix…", and with none there is no note.
QString MixLinkViewModel::previewNote() const {
    if (m_skipped == 0)
        return {};
    return m_skipped == 1 ? translated("1 sound of this mix is not in your library and will be left out.")
                          : translated("%1 sounds of this mix are not in your library and will be left out.")
                                .arg(m_skipped);
}

// Without the home view model there is no playing mix to share. The master level is passed through
// MasterVolume::restored before encoding, and encode may still give none.
std::optional<QString> MixLinkViewModel::activeMixLink() const {
    if (!m_home)
        return std::nullopt;
    MixState mix = m_home->mixState();
    mix.masterVolume = MasterVolume::restored(mix.masterVolume).volume;
    return MixLink::encode({.name = m_home->activeMixName(), .mix = mix});
}

std::optional<QString> MixLinkViewModel::savedMixLink(const QString& id) const {
    const QList<PlaylistItem> mixes = m_playlists->savedMixes();
    const auto mix =
        std::find_if(mixes.cbegin(), mixes.cend(), [&id](const PlaylistItem& m) { return m.id == id; });
    if (mix == mixes.cend())
        return std::nullopt;
    return MixLink::encode(sharedOf(*mix));
}

bool MixLinkViewModel::copyActiveMixLink() {
    return copy(activeMixLink());
}

bool MixLinkViewModel::copySavedMixLink(const QString& id) {
    return copy(savedMixLink(id));
}

// Both outcomes are announced, but the clipboard changes only when there is a link.
bool MixLinkViewModel::copy(const std::optional<QString>& link) {
    if (!link) {
        Q_EMIT notice(translated("This mix cannot be shared as a link."));
        return false;
    }
    QGuiApplication::clipboard()->setText(*link);
    Q_EMIT notice(translated("Mix link copied"));
    return true;
}

bool MixLinkViewModel::open(const QString& link) {
    const MixLink::Decoded decoded =
        MixLink::decode(link, [this](const QString& id) { return isKnownSound(id); });
    if (!decoded.mix) {
        // Only the link's length is logged, not its text. A refused link also closes any preview
        // shown before.
        qDebug().noquote() << u"[MixLinkViewModel] Refused a mix link of "_qs + QString::number(link.size()) +
                                  u" characters: "_qs + QString::fromLatin1(refusalLog(decoded.refusal));
        setPreview(std::nullopt, 0);
        Q_EMIT notice(refusalText(decoded.refusal));
        return false;
    }
    if (decoded.skippedSounds > 0)
        qDebug().noquote() << u"[MixLinkViewModel] A mix link names "_qs +
                                  QString::number(decoded.skippedSounds) +
                                  u" sounds this library lacks; they are left out"_qs;
    // A valid link replaces any preview that is already shown.
    setPreview(decoded.mix, decoded.skippedSounds);
    return true;
}

void MixLinkViewModel::play() {
    if (!m_preview || !m_home)
        return;
    // The mix is copied first because setPreview clears m_preview before the mix is handed on, so
    // the screens see the preview closed before the mix changes.
    const SharedMix shared = *m_preview;
    setPreview(std::nullopt, 0);
    m_home->playSharedMix(shared.mix, shared.name);
}

bool MixLinkViewModel::save() {
    if (!m_preview)
        return false;
    QList<MixLayer> layers;
    for (const LayerState& layer : m_preview->mix.layers) {
        // Mute and solo do not carry over, and a frequency is kept only for a layer that comes and
        // goes.
        layers.append({layer.id, layer.volume, layer.position,
                       layer.presence.sometimes ? std::optional(layer.presence.frequency) : std::nullopt});
    }
    // On failure the preview stays open, so the person can try again, play it or dismiss it.
    if (!m_playlists->saveMix(layers, m_preview->name, {}, PlaylistItem::kDefaultIcon)) {
        Q_EMIT notice(translated("The mix could not be saved."));
        return false;
    }
    setPreview(std::nullopt, 0);
    Q_EMIT notice(translated("Saved to your mixes"));
    return true;
}

void MixLinkViewModel::dismiss() {
    setPreview(std::nullopt, 0);
}

// The texts are built in the getters, so emitting previewChanged makes the screens read them again
// in the new language.
void MixLinkViewModel::retranslate() {
    Q_EMIT previewChanged();
}

void MixLinkViewModel::setPreview(std::optional<SharedMix> preview, int skipped) {
    // An unchanged pair emits nothing, so dismissing with no preview shown stays silent.
    if (preview == m_preview && skipped == m_skipped)
        return;
    m_preview = std::move(preview);
    m_skipped = skipped;
    Q_EMIT previewChanged();
}

bool MixLinkViewModel::isKnownSound(const QString& id) const {
    // Without the home view model, every id counts as unknown.
    return m_home && std::any_of(m_home->biomes().cbegin(), m_home->biomes().cend(),
                                 [&id](const SoundBiomeItem& sound) { return sound.id() == id; });
}

} // namespace tavrin
