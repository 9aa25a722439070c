/*
 * Tests PlaylistViewModel through Qt Test, covering loading, filtering, saving, deleting, failed
 * writes, translation, mix links and backups. Each test writes the store file itself with
 * storeMixes, then builds a view model. The view model's first read of that file is queued and
 * ends after two changed notifications. QAbstractItemModelTester checks every row change the list
 * model makes. LinkedScreens pairs a HomeViewModel over a FakeMixEngine with a PlaylistViewModel,
 * so tests can check the shared active id and the applying of mixes. A fixed clock makes new ids
 * and timestamps predictable.
 */
#include "fake_mix_engine.h"
#include "l10n/app_localizations.h"
#include "mix/home_view_model.h"
#include "mix/playlist_view_model.h"
#include "mix/saved/mix_backup.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using namespace tavrin;

// Registers PresetCategory with the meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(tavrin::PresetCategory)

namespace {

// 2024-05-01 08:00:30.123456 UTC
constexpr qint64 kNowMicros = 1714550430123456;

// Clock handed to view models so every saveMix gets the same time; its id is "custom-" plus the
// milliseconds, 1714550430123456 / 1000 = 1714550430123.
Timestamp fixedNow() {
    return Timestamp{std::chrono::microseconds{kNowMicros}};
}

// A custom mix with two layers and their volumes; tests vary id and name and overwrite single
// fields to make mixes differ in content.
PlaylistItem storedMix(const QString& id, const QString& name) {
    PlaylistItem item;
    item.id = id;
    item.name = name;
    item.subtitle = u"2 layers soundscape"_qs;
    item.biomeIds = {u"wind"_qs, u"birds"_qs};
    item.volumes = {{u"wind"_qs, 0.4}, {u"birds"_qs, 0.6}};
    item.isCustom = true;
    return item;
}

// Ids in list order, so comparisons check ordering as well as membership.
QStringList idsOf(const QList<PlaylistItem>& items) {
    QStringList ids;
    for (const PlaylistItem& item : items)
        ids << item.id;
    return ids;
}

// Reads IdRole of column 0 row by row, so tests compare what a view would show against the view
// model's own lists.
QStringList modelIds(const QAbstractItemModel& model) {
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data(PlaylistListModel::IdRole).toString();
    return ids;
}

// The curated presets' ids in their default order; the full list shows saved mixes first and then
// exactly these.
const QStringList kCuratedIds = idsOf(PlaylistItem::defaultCuratedPresets());

// The home view's two view models as the composition links them, the home over a fake engine.
struct LinkedScreens {
    // The home is built from an immediately called lambda because it needs the engine's address at
    // construction; engine is declared before home, so it already exists at that point.
    explicit LinkedScreens(const QString& dataDirectory)
        : home([this] {
            HomeViewModel::Services services;
            services.engine = &engine;
            return services;
        }())
        , playlists(PlaylistStorageService(dataDirectory, QString()), &fixedNow) {
        playlists.setHomeViewModel(&home);
        QSignalSpy changed(&playlists, &PlaylistViewModel::changed);
        // Both changed notifications of the queued first read arrive later, from the event loop,
        // so the spy is created after linking and QTRY_COMPARE spins the loop until it has seen
        // two.
        [&] { QTRY_COMPARE(changed.count(), 2); }(); // the saved mixes are read
    }

    // Linear search over the home's catalogue; qFatal stops the run on an unknown id instead of
    // dereferencing the end iterator.
    const SoundBiomeItem& sound(const QString& id) const {
        const auto it = std::find_if(home.biomes().cbegin(), home.biomes().cend(),
                                     [&id](const SoundBiomeItem& s) { return s.id() == id; });
        if (it == home.biomes().cend())
            qFatal("no sound %s", qPrintable(id));
        return *it;
    }

    // Ids of the active layers in the order the home keeps them, which the tests expect to be
    // catalogue order.
    QStringList layerIds() const {
        QStringList ids;
        for (const SoundBiomeItem& sound : home.activeBiomes())
            ids << sound.id();
        return ids;
    }

    // Declaration order is construction order: engine, then home, which stores its address, then
    // playlists, which the constructor body links to home.
    testing::FakeMixEngine engine;
    HomeViewModel home;
    PlaylistViewModel playlists;
};

} // namespace

class PlaylistViewModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;

    // Path of the JSON array that PlaylistStorageService reads and writes under the temporary
    // root; storeMixes writes it directly to set up stored mixes.
    QString filePath() const { return m_root.path() + u"/.tavrin_data/tavrin_user_playlists.json"; }

    // Serializes the mixes in the given order, which tests treat as newest first; the QFile closes
    // at scope end, so the data is on disk before any view model reads it.
    void storeMixes(const QList<PlaylistItem>& mixes) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const PlaylistItem& mix : mixes)
            array.push_back(mix.toJson());
        QVERIFY(QDir().mkpath(QFileInfo(filePath()).absolutePath()));
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(array.dump()));
    }

    // A view model whose first load has run, watched by the model tester.
    std::unique_ptr<PlaylistViewModel> loadedViewModel() {
        // The tester is parented to the view model, so it checks every model change for the view
        // model's whole life and is destroyed with it.
        auto viewModel =
            std::make_unique<PlaylistViewModel>(PlaylistStorageService(m_root.path(), QString()), &fixedNow);
        new QAbstractItemModelTester(viewModel->playlists(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, viewModel.get());
        QSignalSpy changed(viewModel.get(), &PlaylistViewModel::changed);
        // The lambda gives QTRY_COMPARE's failure return a void function to leave, since
        // loadedViewModel returns a value; a failure is still recorded for the test.
        [&] { QTRY_COMPARE(changed.count(), 2); }();
        return viewModel;
    }

private Q_SLOTS:
    // m_root lives for the whole run, so each test first deletes the data directory to start
    // without another test's stored mixes.
    void init() {
        QVERIFY(m_root.isValid());
        QDir(m_root.path() + u"/.tavrin_data").removeRecursively();
    }

    // Before the event loop runs, the list holds only curated presets; the stored mixes appear
    // after the queued read, as one insertion at the top.
    void startsWithCuratedPresetsThenLoadsSavedMixes() {
        storeMixes(
            {storedMix(u"custom-2"_qs, u"Evening Calm"_qs), storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        // Built without waiting, so the checks below see the state before the first read has run.
        PlaylistViewModel viewModel(PlaylistStorageService(m_root.path(), QString()), &fixedNow);
        QAbstractItemModelTester tester(viewModel.playlists(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(viewModel.selectedCategory(), PresetCategory::all);
        QCOMPARE(viewModel.selectedCategoryName(), u"all"_qs);
        QCOMPARE(viewModel.searchQuery(), QString());
        QCOMPARE(viewModel.activePlaylistId(), QString());
        QCOMPARE(viewModel.savedMixCount(), 0);
        // No read has happened yet, so the model holds only the curated presets and savedMixCount
        // is 0.
        QCOMPARE(modelIds(*viewModel.playlists()), kCuratedIds);

        // What a listener sees at each of the two notifications: before the read, then after it.
        QList<int> savedCounts;
        // Records savedMixCount at each notification; {0, 2} shows the first changed comes before
        // the read and the second after it.
        connect(&viewModel, &PlaylistViewModel::changed, this,
                [&] { savedCounts << viewModel.savedMixCount(); });
        QSignalSpy inserted(viewModel.playlists(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(viewModel.playlists(), &QAbstractItemModel::modelReset);
        // Spins the event loop until both queued notifications have arrived.
        QTRY_COMPARE(savedCounts.size(), 2);
        QCOMPARE(savedCounts, QList<int>({0, 2}));

        QCOMPARE(idsOf(viewModel.savedMixes()), QStringList({u"custom-2"_qs, u"custom-1"_qs}));
        QCOMPARE(modelIds(*viewModel.playlists()),
                 QStringList({u"custom-2"_qs, u"custom-1"_qs}) + kCuratedIds);
        // rowsInserted carries parent, first and last; one signal with first 0 and last 1 means
        // both saved mixes went in as one block at the top, without a reset.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);
        QCOMPARE(reset.count(), 0);
    }

    // Expected ids in display order per category and search. Searches are trimmed and
    // case-insensitive, "my" matches the saved mixes through their category, and category titles
    // match too. The untranslated stored names give no hit for "tidur".
    void filtersByCategoryAndSearch_data() {
        QTest::addColumn<PresetCategory>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");

        const QStringList saved = {u"custom-2"_qs, u"custom-1"_qs};
        QTest::newRow("sleep") << PresetCategory::sleep << QString()
                               << QStringList({u"deep-slumber"_qs, u"night-cabin-rain"_qs,
                                               u"ocean-lullaby"_qs, u"sleep-train-journey"_qs});
        QTest::newRow("all: saved mixes first") << PresetCategory::all << QString() << saved + kCuratedIds;
        QTest::newRow("my mixes") << PresetCategory::myMixes << QString() << saved;
        QTest::newRow("two blanks are no search") << PresetCategory::all << u"  "_qs << saved + kCuratedIds;
        QTest::newRow("RAIN with blanks")
            << PresetCategory::all << u" RAIN "_qs
            << QStringList({u"deep-slumber"_qs, u"night-cabin-rain"_qs, u"sleep-train-journey"_qs,
                            u"coding-monk"_qs, u"rainy-coffee-corner"_qs, u"mountain-shelter"_qs});
        QTest::newRow("my finds saved mixes by their category") << PresetCategory::all << u"my"_qs << saved;
        QTest::newRow("category title")
            << PresetCategory::all << u"studying"_qs
            << QStringList({u"quiet-library-study"_qs, u"rainy-coffee-corner"_qs, u"autumn-campus"_qs});
        QTest::newRow("saved mix by name")
            << PresetCategory::myMixes << u"desk"_qs << QStringList({u"custom-1"_qs});
        QTest::newRow("nothing under sleep") << PresetCategory::sleep << u"keyboard"_qs << QStringList();
        QTest::newRow("names as stored, not translated")
            << PresetCategory::all << u"tidur"_qs << QStringList();
    }

    // Category and search combine. Switching both back must restore the full list through row
    // insertions alone.
    void filtersByCategoryAndSearch() {
        QFETCH(PresetCategory, category);
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        storeMixes(
            {storedMix(u"custom-2"_qs, u"Evening Calm"_qs), storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        auto viewModel = loadedViewModel();

        // Filtering only inserts and removes rows: no row turns into another item.
        QSignalSpy reset(viewModel->playlists(), &QAbstractItemModel::modelReset);
        QSignalSpy rowsChanged(viewModel->playlists(), &QAbstractItemModel::dataChanged);
        viewModel->selectCategory(category);
        viewModel->setSearchQuery(search);
        // The model's count property must agree with its row count for every filter.
        QCOMPARE(viewModel->playlists()->property("count").toInt(), ids.size());
        QCOMPARE(viewModel->searchQuery(), search);
        // filteredPlaylists and the model rows are the same list in the same order.
        QCOMPARE(idsOf(viewModel->filteredPlaylists()), ids);
        QCOMPARE(modelIds(*viewModel->playlists()), ids);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rowsChanged.count(), 0);

        // And back: the model follows without a reset.
        viewModel->setSearchQuery(QString());
        viewModel->selectCategory(PresetCategory::all);
        QCOMPARE(modelIds(*viewModel->playlists()),
                 QStringList({u"custom-2"_qs, u"custom-1"_qs}) + kCuratedIds);
    }

    // The category can be selected by name or by enum; the second call reaches the same value and
    // emits nothing. The changed count of 3 means one each for category, search and active id.
    // Category names are case-sensitive: "Sleep" is logged as unknown and changes nothing.
    void settersSkipWritesThatChangeNothing() {
        auto viewModel = loadedViewModel();
        QSignalSpy changed(viewModel.get(), &PlaylistViewModel::changed);
        QSignalSpy category(viewModel.get(), &PlaylistViewModel::selectedCategoryChanged);
        viewModel->selectCategory(u"sleep"_qs);
        viewModel->selectCategory(PresetCategory::sleep);
        viewModel->setSearchQuery(u"rain"_qs);
        viewModel->setSearchQuery(u"rain"_qs);
        viewModel->setActivePlaylistId(u"deep-slumber"_qs);
        viewModel->setActivePlaylistId(u"deep-slumber"_qs);
        QCOMPARE(category.count(), 1);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(viewModel->selectedCategoryName(), u"sleep"_qs);
        QCOMPARE(viewModel->activePlaylistId(), u"deep-slumber"_qs);

        QTest::ignoreMessage(QtDebugMsg, "[PlaylistViewModel] Unknown category Sleep");
        viewModel->selectCategory(u"Sleep"_qs);
        QCOMPARE(viewModel->selectedCategory(), PresetCategory::sleep);
        QCOMPARE(changed.count(), 3);
    }

    // Blank name and subtitle fall back to defaults, the subtitle counting the layers. The id and
    // createdAt come from the clock. The new mix goes first and becomes active. This gives one
    // changed notification and one insertion at row 0 (first and last both 0).
    void saveMixPutsTheNewMixFirstWithDefaults() {
        storeMixes({storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        auto viewModel = loadedViewModel();
        QSignalSpy inserted(viewModel->playlists(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(viewModel.get(), &PlaylistViewModel::changed);
        QSignalSpy active(viewModel.get(), &PlaylistViewModel::activePlaylistIdChanged);

        const PlaylistItem item = viewModel
                                      ->saveMix({{u"light-rain"_qs, 0.65, QPointF(-0.5, 0.2)},
                                                 {u"cafe"_qs, 0.3, QPointF(0.4, 0.1)}},
                                                u"  "_qs, u" "_qs, 60822)
                                      .value();

        // 1714550430123456 microseconds become 1714550430123 milliseconds in the id.
        QCOMPARE(item.id, u"custom-1714550430123"_qs);
        QCOMPARE(item.name, u"Custom Sanctuary"_qs);
        QCOMPARE(item.subtitle, u"2 layers soundscape"_qs);
        QCOMPARE(item.category, PresetCategory::myMixes);
        QCOMPARE(item.icon, 60822);
        QCOMPARE(item.biomeIds, QStringList({u"light-rain"_qs, u"cafe"_qs}));
        QCOMPARE(item.volumes, PlaylistItem::Volumes({{u"light-rain"_qs, 0.65}, {u"cafe"_qs, 0.3}}));
        QCOMPARE(item.positions, PlaylistItem::Positions({{u"light-rain"_qs, QPointF(-0.5, 0.2)},
                                                          {u"cafe"_qs, QPointF(0.4, 0.1)}}));
        QVERIFY(item.isCustom);
        QCOMPARE(item.createdAt, fixedNow());

        QCOMPARE(idsOf(viewModel->savedMixes()), QStringList({item.id, u"custom-1"_qs}));
        QCOMPARE(viewModel->activePlaylistId(), item.id);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(active.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 0);

        const QModelIndex first = viewModel->playlists()->index(0, 0);
        QCOMPARE(first.data(PlaylistListModel::NameRole).toString(), u"Custom Sanctuary"_qs);
        QCOMPARE(first.data(PlaylistListModel::CategoryRole).toString(), u"myMixes"_qs);
        QCOMPARE(first.data(PlaylistListModel::CategoryTitleRole).toString(), u"My Mixes"_qs);
        QCOMPARE(first.data(PlaylistListModel::VolumesRole).toMap().value(u"cafe"_qs).toDouble(), 0.3);
        QCOMPARE(first.data(PlaylistListModel::PositionsRole).toMap().value(u"cafe"_qs).toPointF(),
                 QPointF(0.4, 0.1));
        // CreatedAtRole holds a QDateTime, which keeps milliseconds, so the microseconds are
        // truncated by integer division.
        QCOMPARE(first.data(PlaylistListModel::CreatedAtRole).toDateTime().toMSecsSinceEpoch(),
                 kNowMicros / 1000);

        // Stored: a new view model over the same directory finds both, newest first.
        PlaylistStorageService storage(m_root.path(), QString());
        // The stored file holds the same mixes in the same order as memory.
        QCOMPARE(storage.loadCustomMixes(), viewModel->savedMixes());
    }

    // The QVariant overload takes maps with id, volume and position. A map without an id is
    // skipped with a debug line. Name and subtitle are trimmed. The call returns the new id as a
    // string.
    void saveMixFromQmlTakesLayerMapsAndTrimsTexts() {
        auto viewModel = loadedViewModel();
        const QVariantList layers = {
            QVariantMap{{u"id"_qs, u"wind"_qs}, {u"volume"_qs, 0.5}, {u"position"_qs, QPointF(0.1, 0.2)}},
            QVariantMap{{u"volume"_qs, 0.9}},
        };
        QTest::ignoreMessage(QtDebugMsg, "[PlaylistViewModel] Skipped a layer without an id");
        const QString id = viewModel->saveMix(layers, u" Windy Night "_qs, u" Just wind "_qs, 63191);
        const PlaylistItem saved = viewModel->savedMixes().constFirst();
        QCOMPARE(saved.id, id);
        QCOMPARE(saved.name, u"Windy Night"_qs);
        QCOMPARE(saved.subtitle, u"Just wind"_qs);
        QCOMPARE(saved.volumes, PlaylistItem::Volumes({{u"wind"_qs, 0.5}}));
        QCOMPARE(saved.positions, PlaylistItem::Positions({{u"wind"_qs, QPointF(0.1, 0.2)}}));
    }

    // The active id is cleared only when it is the deleted mix. Deleting an unknown id changes no
    // list but still sends one changed notification.
    void deleteMixClearsTheActiveIdOnlyWhenItMatches_data() {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QStringList>("savedAfter");
        QTest::newRow("the active mix")
            << u"custom-2"_qs << u"custom-2"_qs << QString() << QStringList({u"custom-1"_qs});
        QTest::newRow("another mix") << u"custom-2"_qs << u"custom-1"_qs << u"custom-2"_qs
                                     << QStringList({u"custom-2"_qs});
        QTest::newRow("an unknown id") << u"deep-slumber"_qs << u"custom-9"_qs << u"deep-slumber"_qs
                                       << QStringList({u"custom-2"_qs, u"custom-1"_qs});
    }

    // Each row checks memory, model rows and the stored file after a delete, with exactly one
    // changed notification.
    void deleteMixClearsTheActiveIdOnlyWhenItMatches() {
        QFETCH(QString, active);
        QFETCH(QString, deleted);
        QFETCH(QString, activeAfter);
        QFETCH(QStringList, savedAfter);
        storeMixes(
            {storedMix(u"custom-2"_qs, u"Evening Calm"_qs), storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        auto viewModel = loadedViewModel();
        viewModel->setActivePlaylistId(active);
        QSignalSpy changed(viewModel.get(), &PlaylistViewModel::changed);

        viewModel->deleteMix(deleted);
        QCOMPARE(viewModel->activePlaylistId(), activeAfter);
        QCOMPARE(idsOf(viewModel->savedMixes()), savedAfter);
        QCOMPARE(modelIds(*viewModel->playlists()), savedAfter + kCuratedIds);
        QCOMPARE(changed.count(), 1);
        // A fresh storage service reads the file, so this checks the deletion was written, not
        // just held in memory.
        QCOMPARE(idsOf(PlaylistStorageService(m_root.path(), QString()).loadCustomMixes()), savedAfter);
    }

    // Two ways to make persisting fail, each with the regex its debug log line must match.
    void failedSaveChangesNothingAndCanBeTriedAgain_data() {
        QTest::addColumn<bool>("blockDirectory"); // a file where the data directory should be
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("no data directory") << true << false << u"local file access exception"_qs;
        QTest::newRow("full disk") << false << true << u"persist failed: .*No space left on device"_qs;
    }

    // Two saves fail, through both overloads, and leave lists, model, active id and signals
    // untouched. A third save after the cause is removed stores only itself.
    void failedSaveChangesNothingAndCanBeTriedAgain() {
        QFETCH(bool, blockDirectory);
        QFETCH(bool, fullDisk);
        QFETCH(QString, logLine);
        const QString directory = m_root.path() + u"/.tavrin_data";
        // A plain file at the data directory's path keeps the directory from being created;
        // otherwise real stored mixes are written first.
        if (blockDirectory) {
            QFile file(directory);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            storeMixes({storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        }
        // Shared so the lambda copied into calls sees the later switch back to a working disk.
        auto diskFull = std::make_shared<bool>(fullDisk);
        files::WriteCalls calls;
        // While diskFull is set, writes fail with errno ENOSPC, which the "No space left on
        // device" log line reflects; otherwise they go to the real write.
        calls.write = [diskFull](int descriptor, const char* data, qint64 size) -> qint64 {
            if (*diskFull) {
                errno = ENOSPC;
                return -1;
            }
            return qint64(::write(descriptor, data, std::size_t(size)));
        };
        // Every save gets an id of its own, so a failed try left in the store would show in the file.
        auto now = std::make_shared<Timestamp>(fixedNow());
        // Each call advances the clock by 1 ms, so every try gets a distinct id and a leftover
        // failed try would show in the file.
        const auto clock = [now] { return *now += std::chrono::milliseconds(1); };
        // With the directory blocked, the first read also logs the access failure, so one more
        // matching message is expected.
        if (blockDirectory)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        // PlaylistStorageService is given the injected write calls in place of the real ones.
        PlaylistViewModel viewModel(PlaylistStorageService(m_root.path(), QString(), calls), clock);
        QSignalSpy loaded(&viewModel, &PlaylistViewModel::changed);
        QTRY_COMPARE(loaded.count(), 2);
        const QStringList savedBefore = idsOf(viewModel.savedMixes());
        viewModel.setActivePlaylistId(u"deep-slumber"_qs);
        QSignalSpy changed(&viewModel, &PlaylistViewModel::changed);
        QSignalSpy saved(&viewModel, &PlaylistViewModel::savedMixesChanged);
        QSignalSpy inserted(viewModel.playlists(), &QAbstractItemModel::rowsInserted);

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        // The MixLayer overload reports failure as an empty optional.
        QVERIFY(!viewModel.saveMix(QList<MixLayer>{{u"wind"_qs, 0.5, QPointF()}}, u"First Try"_qs, QString(),
                                   59962));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        const QVariantList layers = {QVariantMap{{u"id"_qs, u"wind"_qs}, {u"volume"_qs, 0.5}}};
        // The QVariant overload reports failure as an empty id.
        QCOMPARE(viewModel.saveMix(layers, u"Second Try"_qs, QString(), 59962), QString());
        QCOMPARE(idsOf(viewModel.savedMixes()), savedBefore);
        QCOMPARE(modelIds(*viewModel.playlists()), savedBefore + kCuratedIds);
        QCOMPARE(viewModel.activePlaylistId(), u"deep-slumber"_qs);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(inserted.count(), 0);

        // Once the disk takes it, the same save is stored once, with nothing of the failed tries.
        *diskFull = false;
        if (blockDirectory)
            QVERIFY(QFile::remove(directory));
        const std::optional<PlaylistItem> item = viewModel.saveMix(
            QList<MixLayer>{{u"wind"_qs, 0.5, QPointF()}}, u"Third Try"_qs, QString(), 59962);
        QVERIFY(item);
        QCOMPARE(idsOf(viewModel.savedMixes()), QStringList{item->id} + savedBefore);
        // Only the third try and the earlier mixes are in the file, in the same order as memory.
        QCOMPARE(PlaylistStorageService(m_root.path(), QString()).loadCustomMixes(), viewModel.savedMixes());
        QCOMPARE(viewModel.activePlaylistId(), item->id);
    }

    // fsync failing with EIO makes the delete fail to persist. The mix is still gone from memory
    // for this run, while the file keeps it.
    void failedDeleteStillRemovesTheMixForThisRun() {
        storeMixes({storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        files::WriteCalls calls;
        calls.sync = [](int) {
            errno = EIO;
            return -1;
        };
        PlaylistViewModel viewModel(PlaylistStorageService(m_root.path(), QString(), calls), &fixedNow);
        QSignalSpy changed(&viewModel, &PlaylistViewModel::changed);
        QTRY_COMPARE(changed.count(), 2);

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"persist failed"_qs));
        viewModel.deleteMix(u"custom-1"_qs);
        QVERIFY(viewModel.savedMixes().isEmpty());
        QCOMPARE(idsOf(PlaylistStorageService(m_root.path(), QString()).loadCustomMixes()),
                 QStringList{u"custom-1"_qs});
    }

    // A save before the queued first read must take in the stored mixes first, or the write would
    // replace custom-1. The later queued read then emits nothing.
    void saveBeforeTheFirstReadKeepsTheStoredMixes() {
        storeMixes({storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        PlaylistViewModel viewModel(PlaylistStorageService(m_root.path(), QString()), &fixedNow);
        const PlaylistItem item =
            viewModel.saveMix(QList<MixLayer>{{u"wind"_qs, 0.5, QPointF()}}, u"Early"_qs, QString(), 59962)
                .value();
        QCOMPARE(idsOf(viewModel.savedMixes()), QStringList({item.id, u"custom-1"_qs}));
        QCOMPARE(idsOf(PlaylistStorageService(m_root.path(), QString()).loadCustomMixes()),
                 QStringList({item.id, u"custom-1"_qs}));
        // The queued first read finds it has already run.
        QSignalSpy changed(&viewModel, &PlaylistViewModel::changed);
        // Waiting zero milliseconds processes pending events, including the queued first read.
        QTest::qWait(0);
        QCOMPARE(changed.count(), 0);
    }

    // After the "id" locale is loaded, retranslate sends one categoriesChanged and a single
    // dataChanged limited to CategoryTitleRole, so row content other than titles is not re-read.
    // Loading "en" back restores the English titles.
    void retranslateRefreshesCategoryTitles() {
        auto viewModel = loadedViewModel();
        QSignalSpy dataChanged(viewModel->playlists(), &QAbstractItemModel::dataChanged);
        QSignalSpy categories(viewModel.get(), &PlaylistViewModel::categoriesChanged);
        l10n::AppLocalizations localizations;
        localizations.load(u"id"_qs);
        viewModel->retranslate();
        QCOMPARE(categories.count(), 1);
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(),
                 QList<int>({PlaylistListModel::CategoryTitleRole}));
        QCOMPARE(viewModel->playlists()->index(0, 0).data(PlaylistListModel::CategoryTitleRole).toString(),
                 u"Tidur"_qs);
        // Index 3 of categories is the study category, as the checks below show for English.
        QCOMPARE(viewModel->categories().at(3).toMap().value(u"title"_qs).toString(), u"Belajar"_qs);
        localizations.load(u"en"_qs);
        viewModel->retranslate();

        const QVariantMap study = viewModel->categories().at(3).toMap();
        QCOMPARE(study.value(u"name"_qs).toString(), u"study"_qs);
        QCOMPARE(study.value(u"title"_qs).toString(), u"Studying"_qs);
        QCOMPARE(study.value(u"icon"_qs).toInt(), 59961);
        // The icon picker offers 16 icon codes; the last one is checked by value.
        QCOMPARE(viewModel->iconChoices().size(), 16);
        QCOMPARE(viewModel->iconChoices().last(), 60752);
    }
    // A card applies its item by id: the saved mix's sounds, places and volumes (held to range) become
    // the mix, sounds the catalogue lacks are skipped, and the mix plays.
    void applyingAMixById() {
        // The stored mix has an unknown sound "gone", a cafe layer without volume or position, and
        // volumes outside 0..1.
        PlaylistItem mix = storedMix(u"custom-7"_qs, u"Night Desk"_qs);
        mix.biomeIds = {u"owl"_qs, u"gone"_qs, u"cafe"_qs, u"wind"_qs};
        mix.positions = {{u"owl"_qs, QPointF(0.3, -0.4)}};
        mix.volumes = {{u"owl"_qs, 3.0}, {u"wind"_qs, -0.5}};
        storeMixes({mix});
        LinkedScreens s(m_root.path());
        const double cafeVolume = s.sound(u"cafe"_qs).volume();
        const QPointF cafePlace = s.sound(u"cafe"_qs).position();

        s.playlists.applyMix(u"custom-7"_qs);
        // "gone" is dropped, and the active layers follow catalogue order rather than the mix's
        // order.
        QCOMPARE(s.layerIds(), (QStringList{u"owl"_qs, u"wind"_qs, u"cafe"_qs})); // catalogue order
        QCOMPARE(s.home.activePresetId(), u"custom-7"_qs);
        QCOMPARE(s.playlists.activePlaylistId(), u"custom-7"_qs);
        QCOMPARE(s.home.activeMixName(), u"Night Desk"_qs);
        QVERIFY(s.home.isPlaying());
        QCOMPARE(s.sound(u"owl"_qs).position(), QPointF(0.3, -0.4));
        // 3.0 is held to 1.0 and -0.5 to 0.0.
        QCOMPARE(s.sound(u"owl"_qs).volume(), 1.0);
        QCOMPARE(s.sound(u"wind"_qs).volume(), 0.0);
        // Cafe has no stored volume or position, so it keeps the values it had before the mix was
        // applied.
        QCOMPARE(s.sound(u"cafe"_qs).volume(), cafeVolume);
        QCOMPARE(s.sound(u"cafe"_qs).position(), cafePlace);
        // The engine's last sync carries the three applied layers and a playing state.
        QCOMPARE(s.engine.syncs.constLast().layers.size(), 3);
        QVERIFY(s.engine.syncs.constLast().isPlaying);

        // A curated preset the same way, at its volumes.
        s.playlists.applyMix(u"deep-slumber"_qs);
        QCOMPARE(s.layerIds(), (QStringList{u"binaural-delta"_qs, u"brown-noise"_qs, u"light-rain"_qs}));
        QCOMPARE(s.sound(u"binaural-delta"_qs).volume(), 0.65);
        QCOMPARE(s.home.activeMixName(), u"Deep Slumber"_qs);
        QCOMPARE(s.home.activeMixSubtitle(), u"Delta Waves + Brown Noise + Distant Rain"_qs);

        // An id no card has changes nothing.
        const qsizetype syncs = s.engine.syncs.size();
        QTest::ignoreMessage(QtDebugMsg, "[PlaylistViewModel] Unknown mix nope");
        s.playlists.applyMix(u"nope"_qs);
        QCOMPARE(s.home.activePresetId(), u"deep-slumber"_qs);
        QCOMPARE(s.engine.syncs.size(), syncs);
    }

    // The home's active preset and the playlists screen's active item are one id: whichever side
    // changes it, both read the same and both notify once.
    void theActiveMixIsOneId() {
        storeMixes({storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        LinkedScreens s(m_root.path());
        QSignalSpy homeSide(&s.home, &HomeViewModel::activePresetIdChanged);
        QSignalSpy playlistSide(&s.playlists, &PlaylistViewModel::activePlaylistIdChanged);
        const auto expect = [&](const QString& id) {
            QCOMPARE(s.home.activePresetId(), id);
            QCOMPARE(s.playlists.activePlaylistId(), id);
            QCOMPARE(homeSide.count(), 1);
            QCOMPARE(playlistSide.count(), 1);
            homeSide.clear();
            playlistSide.clear();
        };
        // The home starts on a preset, which the linked screen reports at once.
        QCOMPARE(s.playlists.activePlaylistId(), u"rainy-cabin"_qs); // the start-up preset

        s.home.applyPreset(u"ocean-drift"_qs);
        expect(u"ocean-drift"_qs);
        s.home.toggleBiomeActive(u"owl"_qs); // a change by hand
        // Toggling a sound by hand makes the mix nameless, so both sides clear the id.
        expect(QString());
        s.playlists.applyMix(u"custom-1"_qs);
        expect(u"custom-1"_qs);
        s.home.setBiomeVolume(u"wind"_qs, 0.2); // a layer's level keeps the mix what it is
        // A volume change keeps the id, so neither side notifies.
        QCOMPARE(homeSide.count() + playlistSide.count(), 0);
        const std::optional<PlaylistItem> saved =
            s.playlists.saveMix(QList<MixLayer>{{u"wind"_qs, 0.2, QPointF()}}, u"Windy"_qs, QString(), 59962);
        QVERIFY(saved);
        // A saved mix becomes the active id on both sides, and the home takes its name.
        expect(saved->id);
        QCOMPARE(s.home.activeMixName(), u"Windy"_qs);
        s.playlists.deleteMix(saved->id);
        // Deleting the active saved mix clears the id and the home's mix name.
        expect(QString());
        QVERIFY(s.home.activeMixName().isEmpty());
        s.playlists.setActivePlaylistId(u"deep-slumber"_qs);
        expect(u"deep-slumber"_qs);
        s.home.clearActiveMix();
        expect(QString());
    }

    // A mix changed by hand survives whatever replaces it: a saved mix, a preset or a random mix offers to
    // bring it back whole, under the name it went by. A mix as saved or applied has nothing to lose.
    void aHandMadeMixCanComeBack() {
        storeMixes({storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        LinkedScreens s(m_root.path());
        QSignalSpy offered(&s.home, &HomeViewModel::undoOffered);
        // The start-up preset as it came: replaced without an offer.
        s.playlists.applyMix(u"custom-1"_qs);
        QCOMPARE(offered.count(), 0);

        s.home.setBiomeVolume(u"wind"_qs, 0.3);
        s.home.toggleBiomeActive(u"cafe"_qs);
        s.home.toggleBiomeSolo(u"cafe"_qs);
        s.home.setMasterVolume(0.4);
        const MixState mine = s.home.mixState();
        // Replacing through the playlists screen, through the home, and at random must all offer
        // the undo.
        const auto replacements = std::to_array<std::function<void()>>({
            [&] { s.playlists.applyMix(u"deep-slumber"_qs); },
            [&] { s.home.applyPreset(u"ocean-drift"_qs); },
            [&] { s.home.randomizeMix(); },
        });
        for (const std::function<void()>& replace : replacements) {
            offered.clear();
            replace();
            QCOMPARE(offered.count(), 1);
            QVERIFY(s.home.mixState() != mine);
            s.home.undoMixChange();
            QCOMPARE(s.home.mixState(), mine);
            // A sound added by hand had made it a mix of no name; back, it is still the person's own.
            QCOMPARE(s.playlists.activePlaylistId(), QString());
        }

        // Saved, it is no longer the person's work at risk.
        QVERIFY(
            s.playlists.saveMix(QList<MixLayer>{{u"cafe"_qs, 0.5, QPointF()}}, u"Mine"_qs, QString(), 59962));
        offered.clear();
        s.home.applyPreset(u"ocean-drift"_qs);
        QCOMPARE(offered.count(), 0);
        s.home.undoMixChange();
        QCOMPARE(s.home.activePresetId(), u"ocean-drift"_qs);

        // A saved mix changed by hand comes back under its own name.
        s.playlists.applyMix(u"custom-1"_qs);
        // A volume change on a saved mix keeps its id. After replacement and undo, the id and name
        // come back.
        s.home.setBiomeVolume(s.layerIds().constFirst(), 0.05);
        s.home.applyPreset(u"ocean-drift"_qs);
        QCOMPARE(offered.count(), 1);
        s.home.undoMixChange();
        QCOMPARE(s.playlists.activePlaylistId(), u"custom-1"_qs);
        QCOMPARE(s.home.activeMixName(), u"Quiet Desk"_qs);
    }

    // A mix copied as a link plays elsewhere as it was heard here: sounds, volumes, places, mute, solo,
    // presence, master volume and name. Replacing a mix made by hand offers the undo.
    void linkCarriesTheMixToAnotherCopy() {
        LinkedScreens from(m_root.path() + u"/from"_qs);
        const QString first = from.home.biomes()[0].id();
        const QString second = from.home.biomes()[1].id();
        from.home.clearActiveMix();
        from.home.toggleBiomeActive(first, true);
        from.home.toggleBiomeActive(second, true);
        from.home.setBiomeVolume(first, 0.25);
        from.home.updateBiomePosition(first, -0.5, 0.75);
        from.home.toggleBiomeMute(first);
        from.home.toggleBiomeSolo(second);
        from.home.setBiomePresence(second, true, 0.3);
        from.home.setMasterVolume(0.4);
        QSignalSpy copied(from.playlists.links(), &MixLinkViewModel::notice);
        QVERIFY(from.playlists.links()->copyActiveMixLink());
        const QString link = QGuiApplication::clipboard()->text();
        // The link must start with its scheme and format number; the whole link is printed if it
        // does not.
        QVERIFY2(link.startsWith(u"tavrin:1/"), qPrintable(link));
        QCOMPARE(copied.takeFirst().constFirst().toString(), u"Mix link copied"_qs);

        LinkedScreens to(m_root.path() + u"/to"_qs);
        // A hand change on the receiving side, so playing the link must offer the undo.
        to.home.setBiomeVolume(to.layerIds().constFirst(), 0.05); // the person's own change
        MixLinkViewModel& links = *to.playlists.links();
        // Surrounding blanks and a newline are accepted around the link.
        QVERIFY(links.open(u"  "_qs + link + u"\n"_qs));
        QVERIFY(links.hasPreview());
        // The preview lists the sounds by localized label, in the order of the sending mix.
        QCOMPARE(links.previewSounds(),
                 QStringList({from.sound(first).localizedLabel(), from.sound(second).localizedLabel()}));
        QCOMPARE(links.previewNote(), QString());
        QSignalSpy offered(&to.home, &HomeViewModel::undoOffered);
        links.play();
        QVERIFY(!links.hasPreview());
        // After play, the receiving mix equals the sending one in every field MixState compares.
        QCOMPARE(to.home.mixState(), from.home.mixState());
        QVERIFY(to.home.isPlaying());
        QCOMPARE(offered.count(), 1);
    }

    // A link's known sounds are saved under the link's name. The unknown sound is left out, and
    // the preview note announces this.
    void linkIsSavedUnderItsName() {
        LinkedScreens s(m_root.path());
        const QString known = s.home.biomes()[2].id();
        SharedMix shared{.name = u"Rain for two"_qs, .mix = {}};
        LayerState layer;
        layer.id = known;
        layer.volume = 0.3;
        layer.presence = {.sometimes = true, .frequency = 0.7};
        LayerState stranger;
        stranger.id = u"no-such-sound"_qs;
        shared.mix.layers = {layer, stranger};
        MixLinkViewModel& links = *s.playlists.links();
        // MixLink::encode returns a value that is dereferenced here to get the link text.
        QVERIFY(links.open(*MixLink::encode(shared)));
        QCOMPARE(links.previewName(), u"Rain for two"_qs);
        QCOMPARE(links.previewNote(), u"1 sound of this mix is not in your library and will be left out."_qs);
        QVERIFY(links.save());
        QVERIFY(!links.hasPreview());
        QCOMPARE(s.playlists.savedMixCount(), 1);
        // A fresh view model over the same root reads the stored file, so the check covers what
        // was written.
        const PlaylistItem saved = loadedViewModel()->savedMixes().constFirst();
        QCOMPARE(saved.name, u"Rain for two"_qs);
        QCOMPARE(saved.biomeIds, QStringList{known});
        QCOMPARE(saved.volumes, PlaylistItem::Volumes({{known, 0.3}}));
        // The layer's presence frequency is stored in the mix's sometimes map.
        QCOMPARE(saved.sometimes, PlaylistItem::Frequencies({{known, 0.7}}));
    }

    // A link that is refused shows nothing, keeps the mix and says why.
    void refusedLinkChangesNothing_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("web address") << u"https://example.org"_qs
                                     << u"This is not a mix link, or it is damaged."_qs;
        QTest::newRow("newer") << u"tavrin:7/abc"_qs
                               << u"This link was made by a newer version of Tavrin."_qs;
        QTest::newRow("unknown sounds") << *MixLink::encode({.name = {},
                                                             .mix = {.layers = {{.id = u"x"_qs,
                                                                                 .volume = 1,
                                                                                 .isMuted = false,
                                                                                 .isSolo = false,
                                                                                 .position = {},
                                                                                 .presence = {}}},
                                                                     .masterVolume = 1}})
                                        << u"None of this link's sounds are in your library."_qs;
    }
    // A refused link leaves no preview and sends one notice with the reason. play and save then do
    // nothing.
    void refusedLinkChangesNothing() {
        QFETCH(QString, link);
        QFETCH(QString, message);
        LinkedScreens s(m_root.path());
        const MixState before = s.home.mixState();
        MixLinkViewModel& links = *s.playlists.links();
        QSignalSpy notice(&links, &MixLinkViewModel::notice);
        QVERIFY(!links.open(link));
        QVERIFY(!links.hasPreview());
        QCOMPARE(notice.takeFirst().constFirst().toString(), message);
        links.play();
        QVERIFY(!links.save());
        QCOMPARE(s.home.mixState(), before);
        QCOMPARE(s.playlists.savedMixCount(), 0);
    }

    // A backup brought back adds only what is missing: a mix already here is not doubled, a name in use
    // gets a number, and restoring the same file again adds nothing.
    void backupRoundTripsAndMergesOnce() {
        PlaylistItem evening = storedMix(u"custom-2"_qs, u"Evening Calm"_qs);
        evening.positions = {{u"wind"_qs, QPointF(0.5, -0.25)}};
        evening.sometimes = {{u"birds"_qs, 0.2}};
        evening.createdAt = fixedNow();
        const PlaylistItem desk = storedMix(u"custom-1"_qs, u"Quiet Desk"_qs);
        storeMixes({evening, desk});
        const QString backup = m_root.path() + u"/backup.json"_qs;
        QCOMPARE(loadedViewModel()->backUpMixes(QUrl::fromLocalFile(backup)), u"Backed up 2 mixes."_qs);

        // Another library: the desk mix under another id, and another mix that goes by "Evening Calm".
        PlaylistItem otherDesk = desk;
        otherDesk.id = u"custom-9"_qs;
        PlaylistItem otherEvening = storedMix(u"custom-2"_qs, u"Evening Calm"_qs);
        otherEvening.volumes = {{u"wind"_qs, 0.9}};
        storeMixes({otherDesk, otherEvening});
        auto viewModel = loadedViewModel();
        // The second restore finds both mixes already present and adds none.
        QCOMPARE(viewModel->restoreMixes(QUrl::fromLocalFile(backup)), u"Added 1 mix, 1 already there"_qs);
        QCOMPARE(viewModel->restoreMixes(QUrl::fromLocalFile(backup)), u"Added 0 mixes, 2 already there"_qs);

        const QList<PlaylistItem> mixes = loadedViewModel()->savedMixes(); // as the file holds them
        QCOMPARE(mixes.size(), 3);
        PlaylistItem restored = evening;
        restored.name = u"Evening Calm (2)"_qs;
        // The taken id custom-2 is replaced by the clock-based prefix with "-1", as merge does
        // with its prefix in mergeNumbersNamesAndIds.
        restored.id = u"custom-1714550430123-1"_qs;
        // Added mixes go first, ahead of the library's existing mixes.
        QCOMPARE(mixes[0], restored);
        QCOMPARE(mixes[1], otherDesk);
        QCOMPARE(mixes[2], otherEvening);
    }

    // Inputs that must be refused: malformed JSON, an object instead of an array, 100000 nested
    // brackets, an array padded to over 3 MiB, and an invalid UTF-8 byte.
    void hostileBackupsAddNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{[");
        QTest::newRow("an object") << QByteArray(R"({"name": "x"})");
        QTest::newRow("too deep") << QByteArray(100000, '[');
        QTest::newRow("too big") << QByteArray("[") + QByteArray(3 * 1024 * 1024, ' ') + QByteArray("]");
        QTest::newRow("not UTF-8") << QByteArray("[\"\xff\"]");
    }
    // Each bad file gives one message and leaves the saved count unchanged, both in memory and in
    // the file.
    void hostileBackupsAddNothing() {
        QFETCH(QByteArray, content);
        storeMixes({storedMix(u"custom-1"_qs, u"Quiet Desk"_qs)});
        const QString path = m_root.path() + u"/hostile.json"_qs;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        auto viewModel = loadedViewModel();
        QCOMPARE(viewModel->restoreMixes(QUrl::fromLocalFile(path)),
                 u"This file is not a backup of mixes."_qs);
        QCOMPARE(viewModel->savedMixCount(), 1);
        QCOMPARE(loadedViewModel()->savedMixCount(), 1);
    }

    // A name taken twice over gets the next free number; an id in use, a new one.
    void mergeNumbersNamesAndIds() {
        PlaylistItem rain = storedMix(u"a"_qs, u"Rain"_qs);
        PlaylistItem rain2 = storedMix(u"b"_qs, u"Rain (2)"_qs);
        rain2.volumes = {{u"wind"_qs, 0.1}};
        PlaylistItem incoming = storedMix(u"a"_qs, u"Rain"_qs);
        incoming.volumes = {{u"wind"_qs, 0.2}};
        const mixBackup::Merged merged = mixBackup::merge({rain, rain2}, {incoming, incoming}, u"new"_qs);
        QCOMPARE(merged.alreadyThere, 1);
        QCOMPARE(merged.added.size(), 1);
        QCOMPARE(merged.added[0].name, u"Rain (3)"_qs);
        QCOMPARE(merged.added[0].id, u"new-1"_qs);
    }

    // Linked late, the screen reads the home's id from then on and says so.
    void linkingReadsTheHomesId() {
        PlaylistViewModel playlists(PlaylistStorageService(m_root.path(), QString()), &fixedNow);
        playlists.setActivePlaylistId(u"custom-1"_qs);
        HomeViewModel home(HomeViewModel::Services{});
        QSignalSpy active(&playlists, &PlaylistViewModel::activePlaylistIdChanged);
        playlists.setHomeViewModel(&home);
        QCOMPARE(playlists.activePlaylistId(), u"rainy-cabin"_qs);
        QCOMPARE(active.count(), 1);
    }
};

// Provides main and the application object whose event loop runs the queued first reads and serves
// the clipboard.
QTEST_MAIN(PlaylistViewModelTest)
#include "test_playlist_view_model.moc"
