/*
 * Drives imports, renames and removals of own sounds for the screens. importFiles queues local
 * paths and starts importNext only when nothing is running. importNext shows the head of the
 * queue, hands it to the library, and when its future completes emits the outcome and calls
 * itself, so files are copied strictly one after another. The importing name doubles as the busy
 * flag, and the library's progress feeds the same progress property importNext resets. Rename and
 * remove turn failures into translated messages.
 */
#include "mix/own_sounds_view_model.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

namespace tavrin {

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("OwnSounds", source);
}

} // namespace

OwnSoundsViewModel::OwnSoundsViewModel(OwnSoundLibrary* library, SavedMixesUsing savedMixesUsing,
                                       QObject* parent)
    : QObject(parent)
    , m_library(library)
    , m_savedMixesUsing(std::move(savedMixesUsing)) {
    // Progress reports arrive for the file currently being copied; importNext resets the value to
    // 0 before each file.
    connect(m_library, &OwnSoundLibrary::importProgress, this, &OwnSoundsViewModel::setProgress);
}

void OwnSoundsViewModel::importFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            qDebug().noquote() << u"[OwnSoundsViewModel] Not a local file: "_qs + url.toDisplayString();
            continue;
        }
        m_queue.append(url.toLocalFile());
    }
    // While an import runs, new paths only join the queue; the running chain reaches them through
    // importNext.
    if (!isImporting())
        importNext();
}

void OwnSoundsViewModel::importNext() {
    const QString previous = m_importingName;
    // The name comes from the queue head before it is taken, so it shows while that file is
    // copied; an empty queue clears it, which makes isImporting false.
    m_importingName = m_queue.isEmpty() ? QString() : QFileInfo(m_queue.constFirst()).fileName();
    setProgress(0.0);
    // isImportingChanged fires only on the idle/busy edge: moving from one file's name to the next
    // keeps it true and emits only importingNameChanged.
    if (previous.isEmpty() != m_importingName.isEmpty())
        Q_EMIT isImportingChanged();
    if (previous != m_importingName)
        Q_EMIT importingNameChanged();
    if (m_queue.isEmpty())
        return;
    // The continuation is tied to this object; its recursive call is what advances the queue, and
    // the empty-queue call at the end clears the busy state.
    m_library->importFile(m_queue.takeFirst()).then(this, [this](const ImportResult& result) {
        Q_EMIT message(importMessage(result));
        importNext();
    });
}

void OwnSoundsViewModel::setProgress(double progress) {
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT importProgressChanged();
}

QString OwnSoundsViewModel::nameOf(const QString& id) const {
    const OwnSound* sound = m_library->find(id);
    return sound ? sound->name : QString();
}

bool OwnSoundsViewModel::rename(const QString& id, const QString& name) {
    if (m_library->rename(id, name))
        return true;
    // A blank name is told apart by trimming; any other refusal is reported as an unwritable
    // folder.
    Q_EMIT message(name.trimmed().isEmpty()
                       ? text("A sound needs a name.")
                       : text("The new name could not be kept: the folder for your sounds "
                              "cannot be written to."));
    return false;
}

QString OwnSoundsViewModel::removalQuestion(const QString& id) const {
    const QString name = nameOf(id);
    // Without a callback, the plain question is asked, as if no saved mix used the sound.
    const QStringList mixes = m_savedMixesUsing ? m_savedMixesUsing(id) : QStringList();
    if (mixes.isEmpty())
        return text("Remove “%1” from My Sounds? Its copy is deleted; the file you added it from stays.")
            .arg(name);
    return text("Remove “%1” from My Sounds? These saved mixes use it and will play without it: %2.")
        .arg(name, mixes.join(u", "_qs));
}

bool OwnSoundsViewModel::remove(const QString& id) {
    // The name is read before removal, since afterwards the lookup finds nothing and would give an
    // empty name.
    const QString name = nameOf(id);
    if (m_library->remove(id)) {
        Q_EMIT message(text("Removed “%1”.").arg(name));
        return true;
    }
    Q_EMIT message(
        text("“%1” could not be removed: the folder for your sounds cannot be written to.").arg(name));
    return false;
}

} // namespace tavrin
