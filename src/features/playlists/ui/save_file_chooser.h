#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// Asks where to save a file: the desktop's own dialog where it has one (through the platform theme or
// its portal), the toolkit's otherwise. One question at a time; asking again brings the open one forward.
class SaveFileChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // e.g. "FLAC audio (*.flac)"
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    explicit SaveFileChooser(QObject* parent = nullptr);
    ~SaveFileChooser() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString& filter);
    bool isOpen() const { return m_dialog != nullptr; }

    // Offers `fileName` in the music folder (or the folder of the last choice).
    Q_INVOKABLE void open(const QString& fileName);

Q_SIGNALS:
    void titleChanged();
    void nameFilterChanged();
    void isOpenChanged();
    void accepted(const QUrl& file);

private:
    QString m_title;
    QString m_nameFilter;
    QString m_folder;
    QPointer<QFileDialog> m_dialog;
};

} // namespace tavrin
