// The composition links the two view models it makes for one home view, in whichever order the view
// asks for them: a card applied on the playlists screen plays in the home's mix, under one active id.
#include "app/app_services.h"
#include "mix/home_view_model.h"
#include "mix/playlist_view_model.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

class TestViewModelLink : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(u"data"_qs)));
        QCoreApplication::setOrganizationName(u"tavrin-tests"_qs);
    }

    void eitherOrder_data() {
        QTest::addColumn<bool>("homeFirst");
        QTest::newRow("home first") << true;
        QTest::newRow("playlists first") << false;
    }

    void eitherOrder() {
        QFETCH(bool, homeFirst);
        QSettings settings(m_dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat);
        AppServices services(&settings, {.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true});
        QObject view;
        QObject otherView;
        HomeViewModel* home = nullptr;
        PlaylistViewModel* playlists = nullptr;
        if (homeFirst) {
            home = services.createHomeViewModel(&view);
            playlists = services.createPlaylistViewModel(&view);
        } else {
            playlists = services.createPlaylistViewModel(&view);
            home = services.createHomeViewModel(&view);
        }
        // Another view's home is not this one's.
        HomeViewModel* other = services.createHomeViewModel(&otherView);

        playlists->applyMix(u"deep-slumber"_qs);
        QCOMPARE(home->activePresetId(), u"deep-slumber"_qs);
        QVERIFY(home->isPlaying());
        QCOMPARE(playlists->activePlaylistId(), u"deep-slumber"_qs);
        QCOMPARE(other->activePresetId(), u"rainy-cabin"_qs);
        home->dispose();
        other->dispose();
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestViewModelLink)
#include "test_view_model_link.moc"
