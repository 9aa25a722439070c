/*
 * Checks that FavoritesStore keeps favourite ids in the order they were marked and writes them
 * under FavoritesStore::kKey. A new store over the same settings file reads them back in that
 * order. It also reads a single bare value as a one-item list, and with no settings it works in
 * memory.
 */
#include "mix/favorites_store.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

class FavoritesStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsTheOrderOfMarking() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat);
        FavoritesStore store(&settings);
        QVERIFY(store.setFavorite(u"owl"_qs, true));
        QVERIFY(store.setFavorite(u"cafe"_qs, true));
        QVERIFY(store.setFavorite(u"beehive"_qs, true));
        // setFavorite reports whether anything changed: marking an id already marked, or unmarking
        // one never marked, returns false and keeps the order.
        QVERIFY(!store.setFavorite(u"owl"_qs, true));
        QVERIFY(!store.setFavorite(u"thunder"_qs, false));
        QCOMPARE(settings.value(FavoritesStore::kKey).toStringList(),
                 (QStringList{u"owl"_qs, u"cafe"_qs, u"beehive"_qs}));
        QVERIFY(store.setFavorite(u"cafe"_qs, false));
        // Unmarking and marking again moves "cafe" from the middle to the end.
        QVERIFY(store.setFavorite(u"cafe"_qs, true));
        QCOMPARE(store.ids(), (QStringList{u"owl"_qs, u"beehive"_qs, u"cafe"_qs}));

        // Flushes to disk so that the second QSettings, reading the same file, sees the list.
        settings.sync();
        QSettings reopened(dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat);
        const FavoritesStore restarted(&reopened);
        QCOMPARE(restarted.ids(), (QStringList{u"owl"_qs, u"beehive"_qs, u"cafe"_qs}));
        QVERIFY(restarted.contains(u"beehive"_qs));
    }

    // A preferences file written by hand or by an older version.
    void readsWhatTheFileHolds_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("none") << QByteArray() << QStringList();
        // A hand-written file holding one id as a plain value must still yield a one-element list.
        QTest::newRow("one id, not a list")
            << QByteArray("[General]\nfavorite_biome_ids=owl\n") << QStringList{u"owl"_qs};
    }

    void readsWhatTheFileHolds() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, ids);
        QTemporaryDir dir;
        QFile prefs(dir.filePath(u"prefs.ini"_qs));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(file);
        prefs.close();
        QSettings settings(prefs.fileName(), QSettings::IniFormat);
        QCOMPARE(FavoritesStore(&settings).ids(), ids);
    }

    void withoutSettingsLivesInMemory() {
        // With no settings the store keeps marks in memory only, and setFavorite still returns
        // true.
        FavoritesStore store(nullptr);
        QVERIFY(store.setFavorite(u"owl"_qs, true));
        QCOMPARE(store.ids(), QStringList{u"owl"_qs});
    }
};

QTEST_MAIN(FavoritesStoreTest)
#include "test_favorites_store.moc"
