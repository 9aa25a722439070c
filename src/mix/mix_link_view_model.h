#pragma once

#include "mix/link/mix_link.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

class HomeViewModel;
class PlaylistViewModel;

// Mixes shared as links: the link of the mix playing or of a saved mix put on the clipboard, and a link
// opened (pasted or handed on by the desktop) shown before it does anything: its name, its sounds and a
// note for those this library lacks, with playing it and saving it as the person's choices.
class MixLinkViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY previewChanged)
    Q_PROPERTY(QString previewName READ previewName NOTIFY previewChanged)
    // The sounds' labels in the language in force.
    Q_PROPERTY(QStringList previewSounds READ previewSounds NOTIFY previewChanged)
    // Which sounds are left out, or empty.
    Q_PROPERTY(QString previewNote READ previewNote NOTIFY previewChanged)

public:
    explicit MixLinkViewModel(PlaylistViewModel* playlists);

    // Plays links on that mix; before, links can be copied from saved mixes only.
    void setHomeViewModel(HomeViewModel* home);

    bool hasPreview() const { return m_preview.has_value(); }
    QString previewName() const;
    QStringList previewSounds() const;
    QString previewNote() const;

    // The link of the mix playing, or of the saved mix with that id; none for an empty mix or one too big
    // for a link.
    std::optional<QString> activeMixLink() const;
    std::optional<QString> savedMixLink(const QString& id) const;
    // Each puts the link on the clipboard and says so; false, saying why, when there is none.
    Q_INVOKABLE bool copyActiveMixLink();
    Q_INVOKABLE bool copySavedMixLink(const QString& id);

    // Shows the link's mix; false, saying why, when it is no link or no mix this library can play.
    Q_INVOKABLE bool open(const QString& link);
    // The mix shown becomes the mix and plays (the mix it replaces can be brought back); the preview closes.
    Q_INVOKABLE void play();
    // The mix shown becomes a saved mix; false when it could not be written. The preview closes once saved.
    Q_INVOKABLE bool save();
    Q_INVOKABLE void dismiss();

public Q_SLOTS:
    void retranslate();

Q_SIGNALS:
    void previewChanged();
    // What a copy, an open or a save came to, for the person to read.
    void notice(const QString& text);

private:
    bool copy(const std::optional<QString>& link);
    void setPreview(std::optional<SharedMix> preview, int skipped);
    bool isKnownSound(const QString& id) const;

    PlaylistViewModel* m_playlists;
    QPointer<HomeViewModel> m_home;
    std::optional<SharedMix> m_preview;
    int m_skipped = 0;
};

} // namespace tavrin
