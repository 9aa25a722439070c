#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QVariant>

// A desktop panel on the test's bus: the StatusNotifierWatcher that tray icons register with, a host
// that shows them, and what a person does with them: look at the icon, click it, open its menu
// (com.canonical.dbusmenu) and pick an item.
class StatusNotifierPanel : public QObject {
    Q_OBJECT

public:
    struct MenuEntry {
        int id = 0;
        QString label;
        bool separator = false;
        bool enabled = true;
    };

    explicit StatusNotifierPanel(QDBusConnection bus, QObject* parent = nullptr);
    ~StatusNotifierPanel() override;

    // Empty on success, else why the panel could not be put on the bus.
    QString start();

    // The registered icons, as the bus names that own them.
    QStringList items() const { return m_items; }

    QVariant itemProperty(const QString& item, const QString& name);
    // The icon's pixmap of one size, as the panel would draw it; null if the item offers none.
    QImage iconPixmap(const QString& item, int size);
    // A left click on the icon.
    bool activate(const QString& item);
    // The top level of the icon's menu, in order.
    QList<MenuEntry> menu(const QString& item);
    // Picks the menu item with this label; false if there is none or the call failed.
    bool click(const QString& item, const QString& label);

    // Called through the watcher's bus interface.
    void registerItem(const QString& service);

Q_SIGNALS:
    void itemRegistered(const QString& service);
    void itemUnregistered(const QString& service);

private:
    QString menuPath(const QString& item);

    QDBusConnection m_bus;
    QStringList m_items;
    bool m_owned = false;
};
