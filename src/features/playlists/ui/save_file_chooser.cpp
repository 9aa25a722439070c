/*
 * Opens one non-modal save dialog at a time and reports the chosen file as a local URL. The dialog
 * deletes itself on close and is held through a QPointer, so isOpen turns false by itself; its
 * destroyed signal drives isOpenChanged. The folder of each accepted file is kept for the next
 * open.
 */
#include "save_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrin {

SaveFileChooser::SaveFileChooser(QObject* parent)
    : QObject(parent) {}

SaveFileChooser::~SaveFileChooser() {
    // The dialog has no parent to delete it; once it has closed, the QPointer is null and this
    // does nothing.
    delete m_dialog;
}

void SaveFileChooser::setTitle(const QString& title) {
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void SaveFileChooser::setNameFilter(const QString& filter) {
    if (m_nameFilter == filter)
        return;
    m_nameFilter = filter;
    Q_EMIT nameFilterChanged();
}

void SaveFileChooser::open(const QString& fileName) {
    // A second call only brings the open dialog forward; its fileName is ignored.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // Falls back to home when no music folder is known or it is not a directory.
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    m_dialog = new QFileDialog(nullptr, m_title, m_folder + u'/' + fileName, m_nameFilter);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_dialog->setFileMode(QFileDialog::AnyFile);
    // The suggested name's suffix becomes the default, so a name typed without one still gets it.
    m_dialog->setDefaultSuffix(QFileInfo(fileName).suffix());
    m_dialog->setObjectName(u"saveFileDialog"_qs);
    connect(m_dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        m_folder = QFileInfo(file).absolutePath();
        Q_EMIT accepted(QUrl::fromLocalFile(file));
    });
    connect(m_dialog, &QObject::destroyed, this, [this] { Q_EMIT isOpenChanged(); });
    m_dialog->open();
    Q_EMIT isOpenChanged();
}

} // namespace tavrin
