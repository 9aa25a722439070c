#pragma once

#include "core/services/own_sound_library.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace tavrin {

// Adding, renaming and removing the person's own sounds, for the screens: files dropped or picked are
// imported one after another, with the progress of the one being copied and a message for each.
class OwnSoundsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
    // The share of the file being copied, 0..1.
    Q_PROPERTY(double importProgress READ importProgress NOTIFY importProgressChanged)
    // The name of the file being checked and copied.
    Q_PROPERTY(QString importingName READ importingName NOTIFY importingNameChanged)

public:
    // The names of the saved mixes that name a sound.
    using SavedMixesUsing = std::function<QStringList(const QString& soundId)>;

    OwnSoundsViewModel(OwnSoundLibrary* library, SavedMixesUsing savedMixesUsing, QObject* parent = nullptr);

    bool isImporting() const { return !m_importingName.isEmpty(); }
    double importProgress() const { return m_progress; }
    QString importingName() const { return m_importingName; }

    // Local files only; each gets its message.
    Q_INVOKABLE void importFiles(const QList<QUrl>& urls);
    Q_INVOKABLE QString nameOf(const QString& id) const;
    // False, with a message, when the name was not kept.
    Q_INVOKABLE bool rename(const QString& id, const QString& name);
    // What the confirmation asks before the sound goes: its name and the saved mixes that use it.
    Q_INVOKABLE QString removalQuestion(const QString& id) const;
    Q_INVOKABLE bool remove(const QString& id);

Q_SIGNALS:
    void isImportingChanged();
    void importProgressChanged();
    void importingNameChanged();
    // One line for the person: an import's outcome, a failed rename or removal.
    void message(const QString& text);

private:
    void importNext();
    void setProgress(double progress);

    OwnSoundLibrary* m_library;
    SavedMixesUsing m_savedMixesUsing;
    QList<QString> m_queue;
    QString m_importingName;
    double m_progress = 0.0;
};

} // namespace tavrin
