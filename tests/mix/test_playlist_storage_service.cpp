/*
 * Tests the service that keeps user mixes as a JSON array in
 * ".tavrin_data/tavrin_user_playlists.json" below a data root, and reads the same path below a
 * legacy root until its first write. init() recreates both roots in a fresh temporary folder
 * before every test and row, and storage() builds a service over them. Tests then plant files,
 * call loadCustomMixes, saveCustomMix and deleteCustomMix, and compare the bytes on disk with
 * fileOf(). Injected files::WriteCalls and a real tmpfs make writes fail part-way. Planted FIFOs,
 * links, and oversized or deeply nested files check that bad input is limited, logged at debug
 * level and set aside rather than lost.
 */
#include "mix/saved/playlist_storage_service.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavrin;

// Registers the types so they can be Qt Test data columns: injected write calls, planting
// functions and single records.
Q_DECLARE_METATYPE(tavrin::files::WriteCalls)
Q_DECLARE_METATYPE(std::function<bool(const QString&)>)
Q_DECLARE_METATYPE(tavrin::PlaylistItem)

namespace {

// Appended to either root, which is given without a trailing slash.
const QString kRelativeFile = u"/.tavrin_data/tavrin_user_playlists.json"_qs;

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing or unopenable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content) {
    // Creates missing parent folders first; a failing QVERIFY returns only from this helper, but
    // the running test is still marked failed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A custom mix with one sound; two calls with the same id and name compare equal, so expectations
// can be rebuilt instead of kept.
PlaylistItem mix(const QString& id, const QString& name = u"Mix"_qs) {
    PlaylistItem item;
    item.id = id;
    item.name = name;
    item.subtitle = u"1 layers soundscape"_qs;
    item.biomeIds = {u"wind"_qs};
    item.volumes = {{u"wind"_qs, 0.5}};
    item.positions = {{u"wind"_qs, QPointF(0.25, -0.5)}};
    item.isCustom = true;
    return item;
}

QStringList idsOf(const QList<PlaylistItem>& items) {
    QStringList ids;
    for (const PlaylistItem& item : items)
        ids << item.id;
    return ids;
}

QByteArray fileOf(const QList<PlaylistItem>& items) {
    // The exact bytes the service is expected to write: a compact array of each record's toJson,
    // in list order.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const PlaylistItem& item : items)
        array.push_back(item.toJson());
    return QByteArray::fromStdString(array.dump());
}

// A disk with this much room left: writes go through until it is used up, the one that reaches the end is
// cut short, and every later one fails with `code`, as the system's own write does on a full disk.
files::WriteCalls diskWithRoom(qint64 room, int code = ENOSPC) {
    // The counter is shared, so every copy of the returned calls, as stored in and fetched from
    // the data table, draws on the same room. With 5000 left, a write of 8000 bytes writes 5000
    // and returns 5000, and the next call fails.
    auto left = std::make_shared<qint64>(room);
    files::WriteCalls calls;
    calls.write = [left, code](int descriptor, const char* data, qint64 size) -> qint64 {
        if (*left == 0) {
            errno = code;
            return -1;
        }
        // A negative result from the system write leaves the room unchanged and is passed on with
        // its errno.
        const auto count = qint64(::write(descriptor, data, std::size_t(std::min(size, *left))));
        if (count > 0)
            *left -= count;
        return count;
    };
    return calls;
}

files::WriteCalls failingSync() {
    files::WriteCalls calls;
    // Only sync is set here; it fails with EIO, as a flush to disk would.
    calls.sync = [](int) {
        errno = EIO;
        return -1;
    };
    return calls;
}

// JSON whose one array is nested this many levels deep, inside the mix's "biomeIds".
QByteArray mixWithNesting(int depth) {
    // The outer array and the mix object are two levels, so depth-2 arrays bring the total to
    // depth; e.g. 64 gives 62 nested arrays, the deepest accepted.
    return R"([{"id":"a","biomeIds":)" + QByteArray(depth - 2, '[') + QByteArray(depth - 2, ']') + "}]";
}

QStringList filesIn(const QString& directory) {
    // Hidden and system entries are listed too, so a leftover temporary file or a FIFO shows up;
    // sorting by name puts the main file before its ".unreadable-" copy.
    return QDir(directory).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// Puts something at a path where the store looks for its file; false when this system cannot.
using Plant = std::function<bool(const QString& path)>;

Plant fileWith(const QByteArray& content) {
    // Planting counts as done only if the whole content reached the disk.
    return [content](const QString& path) {
        writeFile(path, content);
        return QFile(path).size() == content.size();
    };
}

QList<PlaylistItem> numberedMixes(qsizetype count) {
    QList<PlaylistItem> mixes;
    for (qsizetype i = 0; i < count; ++i)
        mixes.append(mix(u"custom-%1"_qs.arg(i)));
    return mixes;
}

// A file of ten good mixes with one bad element among them, written as it would be by hand.
QByteArray goodMixesAround(const QByteArray& bad) {
    QByteArray text = fileOf(numberedMixes(10));
    // NOLINTBEGIN(modernize-raw-string-literal): moc misreads quotes inside raw strings
    return text.insert(text.indexOf("},{\"id\":\"custom-5\"") + 2, bad + ',');
    // NOLINTEND(modernize-raw-string-literal)
}

} // namespace

class PlaylistStorageServiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    // Each root gets its own .tavrin_data folder; the service reads m_legacy only until it first
    // writes.
    QString m_data;
    QString m_legacy;

    QString dataFile() const { return m_data + kRelativeFile; }
    QString legacyFile() const { return m_legacy + kRelativeFile; }
    // Built fresh on each call, so a second call shows what a new service reads from disk, not
    // what an earlier one holds in memory.
    PlaylistStorageService storage() const { return {m_data, m_legacy}; }

private Q_SLOTS:
    void init() {
        QVERIFY(m_root.isValid());
        // Runs before every test function and every data row; removeRecursively deletes the
        // temporary folder itself, and the mkpath calls below recreate it with both roots, so no
        // file carries over.
        QDir(m_root.path()).removeRecursively();
        m_data = m_root.path() + u"/data";
        m_legacy = m_root.path() + u"/cwd";
        QVERIFY(QDir().mkpath(m_data) && QDir().mkpath(m_legacy));
    }

    void loadsWhatTheFileHolds_data() {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("error"); // the log line's pattern, when the read fails

        // Read failures are logged at debug level; ignoreMessage must see a matching line, or the
        // row fails.
        const QString readError = u"^PlaylistStorageService: error reading custom mixes: .+"_qs;
        QTest::newRow("no file") << QByteArray() << QStringList() << QString();
        QTest::newRow("empty") << QByteArray("") << QStringList() << QString();
        QTest::newRow("white space") << QByteArray(" \n\t ") << QStringList() << QString();
        QTest::newRow("empty array") << QByteArray(" [] ") << QStringList() << QString();
        // A top-level value other than an array gives no mixes and no log line; non-object
        // elements are skipped silently, while an object that fromJson rejects is left out and
        // logged with a count and the first reason.
        QTest::newRow("not an array") << QByteArray(R"({"id":"a"})") << QStringList() << QString();
        QTest::newRow("non-objects skipped") << QByteArray(R"([1,{"id":"a"},"b",null,{"id":"c"}])")
                                             << QStringList({u"a"_qs, u"c"_qs}) << QString();
        QTest::newRow("invalid json") << QByteArray("[{\"id\":") << QStringList() << readError;
        QTest::newRow("one rejected element")
            << QByteArray(R"([{"id":"a"},{"id":"b","iconCodePoint":"60822"}])") << QStringList({u"a"_qs})
            << u"^PlaylistStorageService: error reading custom mixes: left out 1 that cannot be read, the "
               u"first because \"iconCodePoint\" must be an integer$"_qs;
        QTest::newRow("invalid UTF-8") << QByteArray("[{\"id\":\"\xff\"}]") << QStringList() << readError;
        // 100,000 levels fail with the message naming the 64-level limit; 64 levels load, and 65
        // fail.
        QTest::newRow("nested 100,000 levels deep")
            << mixWithNesting(100000) << QStringList()
            << u"^PlaylistStorageService: error reading custom mixes: JSON nested more than 64 levels deep$"_qs;
        QTest::newRow("nested as deep as allowed")
            << mixWithNesting(64) << QStringList({u"a"_qs}) << QString();
        QTest::newRow("one level deeper") << mixWithNesting(65) << QStringList() << readError;
        // Brackets in texts, and quotes escaped within them, are no nesting.
        // NOLINTBEGIN(modernize-raw-string-literal): moc misreads quotes inside raw strings
        QTest::newRow("brackets inside strings")
            << "[{\"id\":\"a\",\"name\":\"" + QByteArray(100, '[') + "\\\"" + QByteArray(100, '{') +
                   "\",\"subtitle\":\"\\\\\"}]"
            << QStringList({u"a"_qs}) << QString();
        // NOLINTEND(modernize-raw-string-literal)
    }

    void loadsWhatTheFileHolds() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, ids);
        QFETCH(QString, error);
        if (!content.isNull())
            writeFile(dataFile(), content);
        if (!error.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(error));
        PlaylistStorageService service = storage();
        QCOMPARE(idsOf(service.loadCustomMixes()), ids);
        if (!content.isNull())
            QCOMPARE(readFile(dataFile()), content); // reading never touches the file
    }

    void failedReadKeepsTheListInMemory() {
        PlaylistStorageService service = storage();
        QVERIFY(service.saveCustomMix(mix(u"custom-1"_qs)));
        writeFile(dataFile(), "not json");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^PlaylistStorageService: error reading"_qs));
        // After a failed read, the service returns the list it already holds from its own save.
        QCOMPARE(idsOf(service.loadCustomMixes()), QStringList({u"custom-1"_qs}));
    }

    void savesNewestFirstAndReplacesInPlace() {
        PlaylistStorageService service = storage();
        QVERIFY(service.saveCustomMix(mix(u"a"_qs)));
        QVERIFY(service.saveCustomMix(mix(u"b"_qs)));
        QVERIFY(service.saveCustomMix(mix(u"c"_qs)));
        // New ids go to the front, and saving an existing id replaces that entry where it stands:
        // a, b, c give c, b, a, and the renamed b stays second.
        QVERIFY(service.saveCustomMix(mix(u"b"_qs, u"Renamed"_qs)));

        const QList<PlaylistItem> expected = {mix(u"c"_qs), mix(u"b"_qs, u"Renamed"_qs), mix(u"a"_qs)};
        QCOMPARE(readFile(dataFile()), fileOf(expected));
        // A new service, reading only the file, sees the same list.
        QCOMPARE(storage().loadCustomMixes(), expected);
    }

    void deletesEveryMatchAndRewritesEvenWhenAbsent() {
        writeFile(dataFile(), fileOf({mix(u"a"_qs), mix(u"b"_qs), mix(u"a"_qs)}));
        PlaylistStorageService service = storage();
        QCOMPARE(service.loadCustomMixes().size(), 3);
        // Every entry with the id goes, duplicates included.
        QVERIFY(service.deleteCustomMix(u"a"_qs));
        QCOMPARE(readFile(dataFile()), fileOf({mix(u"b"_qs)}));

        // The file is changed behind the service's back; deleting an unknown id still writes the
        // list held in memory, so b comes back.
        writeFile(dataFile(), "[ ]");
        QVERIFY(service.deleteCustomMix(u"missing"_qs));
        QCOMPARE(readFile(dataFile()), fileOf({mix(u"b"_qs)}));
    }

    void unwritableDirectoryReportsFailureAndKeepsTheList_data() {
        QTest::addColumn<bool>("blockWithFile"); // a file where the directory should be, else a read-only one
        QTest::addColumn<QString>("logLine");
        QTest::newRow("no directory")
            << true
            << u"^PlaylistStorageService: local file access exception: cannot create "
               u"directory .+/data/\\.tavrin_data$"_qs;
        QTest::newRow("read-only directory") << false << u"^PlaylistStorageService: persist failed: .+"_qs;
    }

    void unwritableDirectoryReportsFailureAndKeepsTheList() {
        QFETCH(bool, blockWithFile);
        QFETCH(QString, logLine);
        const QString directory = m_data + u"/.tavrin_data";
        // A regular file at the folder's path makes creating the folder fail; otherwise the folder
        // is made read-only, and the row skips when this user can still write to it.
        if (blockWithFile) {
            writeFile(directory, "in the way");
        } else {
            QVERIFY(QDir().mkpath(directory));
            QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner);
            if (QFileInfo(directory).isWritable() && ::access(qPrintable(directory), W_OK) == 0)
                QSKIP("this user writes to read-only directories");
        }

        // Each failed save or delete logs once and returns false, yet the list in memory still
        // changes: a and b are added and a is deleted, leaving b.
        PlaylistStorageService service = storage();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        QVERIFY(!service.saveCustomMix(mix(u"a"_qs)));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        QVERIFY(!service.saveCustomMix(mix(u"b"_qs)));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        QVERIFY(!service.deleteCustomMix(u"a"_qs));
        QVERIFY(!QFileInfo::exists(dataFile()) || blockWithFile);

        // Only the blocked case logs on load, since reading below a regular file fails; in the
        // read-only folder there is simply no file.
        if (blockWithFile)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        QCOMPARE(idsOf(service.loadCustomMixes()), QStringList({u"b"_qs}));
        // Write permission comes back so the next init() and the temporary folder's cleanup can
        // remove the folder.
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void unreadableFileIsKeptAsideBeforeTheFirstWrite_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loggedOnRead");
        // NOLINTBEGIN(modernize-raw-string-literal): moc misreads quotes inside raw strings
        QTest::newRow("invalid json") << QByteArray("[{\"id\":\"a\"},") << true;
        // NOLINTEND(modernize-raw-string-literal)
        QTest::newRow("rejected element") << QByteArray(R"([{"id":"a","isCustom":"yes"}])") << true;
        // No log line on read, since an object yields no mixes, but the file is still set aside on
        // the first save like the others.
        QTest::newRow("not a list") << QByteArray(R"({"mixes":[{"id":"a"}]})") << false;
    }

    void unreadableFileIsKeptAsideBeforeTheFirstWrite() {
        QFETCH(QByteArray, content);
        QFETCH(bool, loggedOnRead);
        writeFile(dataFile(), content);
        PlaylistStorageService service = storage();
        if (loggedOnRead)
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(u"^PlaylistStorageService: error reading"_qs));
        QVERIFY(service.loadCustomMixes().isEmpty());

        // The first save renames the old file to a ".unreadable-" name and logs it; the second
        // finds nothing to set aside, so one copy remains, byte for byte as planted.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(
                u"^PlaylistStorageService: kept the unreadable file as .+/tavrin_user_playlists\\.json\\.unreadable-\\S+$"_qs));
        QVERIFY(service.saveCustomMix(mix(u"b"_qs)));
        QVERIFY(service.saveCustomMix(mix(u"c"_qs)));

        const QString directory = m_data + u"/.tavrin_data";
        const QStringList files = filesIn(directory);
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0), u"tavrin_user_playlists.json"_qs);
        QVERIFY(files.at(1).startsWith(u"tavrin_user_playlists.json.unreadable-"_qs));
        QCOMPARE(readFile(directory + u'/' + files.at(1)), content);
        // The new file holds only what was saved since, newest first.
        QCOMPARE(readFile(dataFile()), fileOf({mix(u"c"_qs), mix(u"b"_qs)}));
    }

    void fullDiskKeepsTheSavedMixes_data() {
        QTest::addColumn<files::WriteCalls>("calls");
        QTest::addColumn<QString>("error");
        // Rows: room runs out mid-file, no room at all, an I/O error mid-file, and a failing flush
        // to disk; the log line ends with the system's message for that errno.
        QTest::newRow("fills part-way") << diskWithRoom(5000) << u"No space left on device"_qs;
        QTest::newRow("already full") << diskWithRoom(0) << u"No space left on device"_qs;
        QTest::newRow("fails part-way") << diskWithRoom(5000, EIO) << u"Input/output error"_qs;
        QTest::newRow("sync to disk fails") << failingSync() << u"Input/output error"_qs;
    }

    void fullDiskKeepsTheSavedMixes() {
        QFETCH(files::WriteCalls, calls);
        QFETCH(QString, error);
        QList<PlaylistItem> earlier;
        // Prepending keeps the list newest first, as the service holds it; forty such mixes make a
        // file over 8192 bytes, so 5000 bytes of room runs out part-way.
        for (int i = 0; i < 40; ++i)
            earlier.prepend(mix(u"custom-%1"_qs.arg(i)));
        writeFile(dataFile(), fileOf(earlier));

        PlaylistStorageService service(m_data, m_legacy, calls);
        QCOMPARE(service.loadCustomMixes(), earlier);
        const QString logLine =
            u"^PlaylistStorageService: persist failed: .*tavrin_user_playlists\\.json.*: "_qs + error + u'$';
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        QVERIFY(!service.saveCustomMix(mix(u"custom-new"_qs)));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        // Delete fails the same way, because it rewrites the whole file.
        QVERIFY(!service.deleteCustomMix(u"custom-3"_qs));

        // The file is the one from before, and nothing half-written is left beside it.
        QCOMPARE(readFile(dataFile()), fileOf(earlier));
        // No half-written temporary file is left beside the main one.
        QCOMPARE(filesIn(m_data + u"/.tavrin_data"), QStringList({u"tavrin_user_playlists.json"_qs}));
        // A fresh service reads the untouched file whole.
        QCOMPARE(storage().loadCustomMixes(), earlier);
    }

    void fullFileSystemKeepsTheSavedMixes() {
        // A real 64 KiB file system that fills during a save, mounted where only this test process sees it.
        if (::geteuid() != 0)
            QSKIP("mounting a file system needs root");
        // unshare gives this process its own mount table, and making / private keeps the tmpfs
        // mount below from propagating to the host's.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP("no mount namespace of its own here");
        const QByteArray mountPoint = QFile::encodeName(m_data);
        // A 64 KiB tmpfs over m_data, so only the data root can fill.
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a tmpfs here");
        // Detaching the mount on every exit, skip or failure included, brings back the folder
        // underneath.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

        // No legacy root is given, so every read comes from the tmpfs.
        PlaylistStorageService service(m_data, {});
        QList<PlaylistItem> earlier;
        for (int i = 0; i < 40; ++i) {
            QVERIFY(service.saveCustomMix(mix(u"custom-%1"_qs.arg(i))));
            earlier.prepend(mix(u"custom-%1"_qs.arg(i)));
        }
        const QByteArray before = readFile(dataFile());
        // The file now exceeds two 4096-byte pages, so the space freed below cannot hold a new
        // copy of it.
        QVERIFY(before.size() > 8192);

        // Fill the disk, then free two pages: too little for the next file.
        const QString fillerPath = m_data + u"/filler"_qs;
        const int filler = ::open(QFile::encodeName(fillerPath).constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(filler >= 0);
        const QByteArray page(4096, 'f');
        qint64 filled = 0;
        // Writing carries on through short writes until a write fails, which must be for lack of
        // space.
        for (qint64 count; (count = ::write(filler, page.constData(), page.size())) > 0;)
            filled += count;
        QCOMPARE(errno, ENOSPC);
        // Cutting the filler by 8192 bytes frees exactly two pages.
        QCOMPARE(::ftruncate(filler, filled - 2 * 4096), 0);
        ::close(filler);

        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(u"^PlaylistStorageService: persist failed: .*No space left on device$"_qs));
        // The save must fail and leave the old file, which a new service reads whole.
        QVERIFY(!service.saveCustomMix(mix(u"custom-new"_qs)));
        QCOMPARE(readFile(dataFile()), before);
        QCOMPARE(PlaylistStorageService(m_data, {}).loadCustomMixes(), earlier);

        // With room again, the same save goes through.
        QVERIFY(QFile::remove(fillerPath));
        // Once the filler is removed, the same item saves and goes to the front.
        QVERIFY(service.saveCustomMix(mix(u"custom-new"_qs)));
        QCOMPARE(PlaylistStorageService(m_data, {}).loadCustomMixes(),
                 QList<PlaylistItem>{mix(u"custom-new"_qs)} + earlier);
    }

    void readsTheOldLocationUntilTheFirstWrite() {
        const QByteArray old = fileOf({mix(u"old"_qs)});
        writeFile(legacyFile(), old);

        PlaylistStorageService service = storage();
        // With no data file yet, the legacy file is what loads.
        QCOMPARE(idsOf(service.loadCustomMixes()), QStringList({u"old"_qs}));
        QVERIFY(service.saveCustomMix(mix(u"new"_qs)));

        // The first save writes the legacy mixes plus the new one to the data root and leaves the
        // legacy file as it was.
        QCOMPARE(readFile(dataFile()), fileOf({mix(u"new"_qs), mix(u"old"_qs)}));
        QCOMPARE(readFile(legacyFile()), old);
        // From now on the new place wins, whatever the old file says.
        writeFile(legacyFile(), fileOf({mix(u"changed"_qs)}));
        QCOMPARE(idsOf(storage().loadCustomMixes()), QStringList({u"new"_qs, u"old"_qs}));
    }

    // What someone else may leave in a shared working folder, or what damage may leave at either place:
    // nothing hangs or fills memory, what cannot be read costs only itself, and the next save keeps it.
    void hostileFilesCostOnlyThemselves_data() {
        // Each row plants the same thing at both locations; ids and logLine are what loading
        // reports, and saves is whether the next save succeeds.
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<bool>("saves"); // false: what was taken is too much to write back
        const QString prefix = u"^PlaylistStorageService: error reading custom mixes: "_qs;
        const QString leftOut = prefix + u"left out 1 that cannot be read, the first because "_qs;
        const QStringList ten = idsOf(numberedMixes(10));

        // A FIFO with no writer would block a plain open for reading; the service reports it as
        // not a regular file and loads nothing.
        QTest::newRow("FIFO") << Plant([](const QString& path) {
            QDir().mkpath(QFileInfo(path).path());
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        }) << QStringList() << prefix + u".+ is not a regular file$"_qs
                              << true;
        // A link to /dev/zero would read as endless zeros; links are refused without being read.
        QTest::newRow("link to /dev/zero") << Plant([](const QString& path) {
            QDir().mkpath(QFileInfo(path).path());
            return QFile::link(u"/dev/zero"_qs, path);
        }) << QStringList() << prefix + u".+ is a link$"_qs
                                           << true;
        QTest::newRow("another user's file") << Plant([](const QString& path) {
            writeFile(path, fileOf({mix(u"planted"_qs)}));
            // Only root can hand the file to uid 65534; elsewhere the row skips.
            return ::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
        }) << QStringList() << prefix + u".+ belongs to another user$"_qs
                                             << true;
        QByteArray oversized = fileOf({mix(u"a"_qs)});
        // Valid JSON padded with spaces to one byte over kMaxFileBytes; the next row, padded to
        // exactly the limit, loads.
        oversized.append(PlaylistStorageService::kMaxFileBytes - oversized.size() + 1, ' ');
        QTest::newRow("oversized file") << fileWith(oversized) << QStringList()
                                        << prefix + u".+ is larger than 2097152 bytes$"_qs << true;
        QByteArray largest = fileOf({mix(u"a"_qs)});
        largest.append(PlaylistStorageService::kMaxFileBytes - largest.size(), ' ');
        QTest::newRow("file as large as allowed")
            << fileWith(largest) << QStringList({u"a"_qs}) << QString() << true;
        // A name one byte over kMaxTextBytes costs only its own mix: the ten around it load.
        QTest::newRow("huge string") << fileWith(goodMixesAround(
                                            R"({"id":"x","name":")" +
                                            QByteArray(PlaylistItem::kMaxTextBytes + 1, 'n') + R"("})"))
                                     << ten << leftOut + u"\"name\" must be at most 10000 bytes long$"_qs
                                     << true;
        QTest::newRow("string as long as allowed")
            << fileWith(fileOf({mix(u"a"_qs, QString(qsizetype(PlaylistItem::kMaxTextBytes), u'n'))}))
            << QStringList({u"a"_qs}) << QString() << true;
        QByteArray layers = R"({"id":"x","biomeIds":[)";
        // kMaxLayers + 1 string ids, for i from 0 through kMaxLayers.
        for (std::size_t i = 0; i <= PlaylistItem::kMaxLayers; ++i)
            layers += (i ? ",\"" : "\"") + QByteArray::number(qulonglong(i)) + '"';
        QTest::newRow("too many layers")
            << fileWith(goodMixesAround(layers + "]}")) << ten
            << leftOut + u"\"biomeIds\" must be at most 1000 entries long$"_qs << true;
        QTest::newRow("deep nesting") << fileWith(mixWithNesting(100000)) << QStringList()
                                      << prefix + u"JSON nested more than 64 levels deep$"_qs << true;
        // Bare mixes: more than fit in the file once written out in full.
        QByteArray many = "[";
        QStringList firstMany;
        // kMaxMixes + 1 mixes with only an id; the first kMaxMixes load, but written back in full
        // they exceed kMaxFileBytes, so the save fails.
        for (qsizetype i = 0; i <= PlaylistStorageService::kMaxMixes; ++i) {
            // NOLINTBEGIN(modernize-raw-string-literal): moc misreads quotes inside raw strings
            many += (i ? ",{\"id\":\"" : "{\"id\":\"") + QByteArray::number(i) + "\"}";
            // NOLINTEND(modernize-raw-string-literal)
            if (i < PlaylistStorageService::kMaxMixes)
                firstMany.append(QString::number(i));
        }
        QTest::newRow("many entries") << fileWith(many + ']') << firstMany
                                      << prefix + u"left out every mix after the first 10000$"_qs << false;
        QTest::newRow("one bad entry among good ones")
            << fileWith(goodMixesAround(R"({"id":"x","name":42})")) << ten
            << leftOut + u"\"name\" must be a string$"_qs << true;
    }

    void hostileFilesCostOnlyThemselves() {
        QFETCH(Plant, plant);
        QFETCH(QStringList, ids);
        QFETCH(QString, logLine);
        QFETCH(bool, saves);
        // Each row runs twice, first at the legacy location, then at the data one; init() is
        // called by hand to wipe the previous pass.
        for (const bool oldLocation : {true, false}) {
            init();
            const QString path = oldLocation ? legacyFile() : dataFile();
            if (!plant(path))
                QSKIP("this system cannot plant it");
            // before stays null for FIFOs, links and files that are not there, so no content check
            // is made for them.
            const QByteArray before =
                QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() ? readFile(path) : QByteArray();

            PlaylistStorageService service = storage();
            if (!logLine.isEmpty())
                QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
            QCOMPARE(idsOf(service.loadCustomMixes()), ids);

            // The save writes what was taken, and what was not stays on disk as it was.
            if (!logLine.isEmpty() && !oldLocation && saves)
                QTest::ignoreMessage(
                    QtDebugMsg,
                    QRegularExpression(u"^PlaylistStorageService: kept the unreadable file as "_qs +
                                       QRegularExpression::escape(path) + u"\\.unreadable-\\S+$"_qs));
            if (!saves)
                QTest::ignoreMessage(QtDebugMsg,
                                     QRegularExpression(u"^PlaylistStorageService: persist failed: "_qs));
            QCOMPARE(service.saveCustomMix(mix(u"new"_qs)), saves);
            // A new service with no legacy root must find the new mix first, then everything
            // loading took.
            if (saves)
                QCOMPARE(idsOf(PlaylistStorageService(m_data, {}).loadCustomMixes()),
                         QStringList{u"new"_qs} + ids);
            const QString folder = QFileInfo(path).path();
            QStringList kept = filesIn(folder).filter(u".unreadable-"_qs);
            // Nothing is set aside at the legacy location, after a clean load, or when the save
            // failed; a regular planted file keeps its bytes at the legacy location or when the
            // save failed.
            if (oldLocation || logLine.isEmpty() || !saves) {
                QVERIFY(kept.isEmpty());
                if ((oldLocation || !saves) && !before.isNull())
                    QCOMPARE(readFile(path), before);
            } else {
                // Otherwise exactly one copy is kept, identical to what was planted.
                QCOMPARE(kept.size(), 1);
                if (!before.isNull())
                    QCOMPARE(readFile(folder + u'/' + kept.first()), before);
            }
        }
    }

    void savesStayWithinWhatLoadingTakes_data() {
        QTest::addColumn<QList<PlaylistItem>>("earlier");
        QTest::addColumn<PlaylistItem>("item");
        QTest::addColumn<QString>("logLine");
        // Exactly the text limit, so one more character exceeds it.
        const QString longName(qsizetype(PlaylistItem::kMaxTextBytes), u'n');
        QTest::newRow("name longer than loading takes")
            << QList<PlaylistItem>{mix(u"a"_qs)} << mix(u"b"_qs, longName + u'n')
            << u"^PlaylistStorageService: error saving mix: \"name\" must be at most 10000 bytes long$"_qs;
        PlaylistItem layers = mix(u"b"_qs);
        for (std::size_t i = 0; i < PlaylistItem::kMaxLayers; ++i)
            layers.biomeIds.append(u"sound-%1"_qs.arg(i));
        QTest::newRow("more layers than loading takes")
            << QList<PlaylistItem>{mix(u"a"_qs)} << layers
            << u"^PlaylistStorageService: error saving mix: \"biomeIds\" must be at most 1000 entries long$"_qs;
        // Mixes of one size, as many as the file holds.
        const auto large = [&](int i) { return mix(u"custom-%1"_qs.arg(1000 + i), longName); };
        // Dumping one mix gives "[" + element + "]", so subtracting 2 leaves the element's size.
        const qsizetype element = fileOf({large(0)}).size() - 2;
        QList<PlaylistItem> full;
        // n elements take n*(element+1)+1 bytes (n elements, n-1 commas, two brackets); the loop
        // adds while the next count fits, so full is the longest list within kMaxFileBytes and one
        // more mix exceeds it.
        for (int i = 0; (i + 1) * (element + 1) + 1 <= PlaylistStorageService::kMaxFileBytes; ++i)
            full.append(large(i));
        QTest::newRow("file larger than loading takes")
            << full << large(int(full.size()))
            << u"^PlaylistStorageService: persist failed: the mixes take more than 2097152 bytes$"_qs;
    }

    // A save that loading would not take back whole is refused, and the file stays as it was.
    void savesStayWithinWhatLoadingTakes() {
        QFETCH(QList<PlaylistItem>, earlier);
        QFETCH(PlaylistItem, item);
        QFETCH(QString, logLine);
        writeFile(dataFile(), fileOf(earlier));
        // The starting file must itself be loadable, or the refusal would prove nothing.
        QVERIFY(readFile(dataFile()).size() <= PlaylistStorageService::kMaxFileBytes);
        PlaylistStorageService service = storage();
        QCOMPARE(service.loadCustomMixes(), earlier);
        // Field limits are checked on the item before writing ("error saving mix"), and the total
        // size while persisting; either way the file and the folder stay as they were.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        QVERIFY(!service.saveCustomMix(item));
        QCOMPARE(readFile(dataFile()), fileOf(earlier));
        QCOMPARE(filesIn(m_data + u"/.tavrin_data"), QStringList({u"tavrin_user_playlists.json"_qs}));
    }

    void unreadableOldFileIsLeftAlone() {
        writeFile(legacyFile(), "garbage");
        PlaylistStorageService service = storage();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^PlaylistStorageService: error reading"_qs));
        QVERIFY(service.loadCustomMixes().isEmpty());
        // The save goes to the data root only; the unreadable legacy file is neither set aside nor
        // changed.
        QVERIFY(service.saveCustomMix(mix(u"a"_qs)));
        QCOMPARE(filesIn(m_legacy + u"/.tavrin_data"), QStringList({u"tavrin_user_playlists.json"_qs}));
        QCOMPARE(readFile(legacyFile()), QByteArray("garbage"));
    }

    void writesByReplacingTheFileWhole() {
        PlaylistStorageService service = storage();
        QVERIFY(service.saveCustomMix(mix(u"a"_qs)));
        const QByteArray before = readFile(dataFile());

        // A second name for the old file: written in place, it would change too.
        const QString linked = m_root.path() + u"/linked.json";
        // A hard link is a second name for the old file's data, so it keeps the old bytes only if
        // the save writes a new file and puts it in place rather than overwriting; no temporary
        // file may remain.
        QCOMPARE(::link(qPrintable(dataFile()), qPrintable(linked)), 0);
        QVERIFY(service.saveCustomMix(mix(u"b"_qs)));

        QCOMPARE(readFile(linked), before);
        QCOMPARE(readFile(dataFile()), fileOf({mix(u"b"_qs), mix(u"a"_qs)}));
        QCOMPARE(filesIn(m_data + u"/.tavrin_data"), QStringList({u"tavrin_user_playlists.json"_qs}));
    }
};

// Runs the slots without a GUI application; the .moc include serves the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(PlaylistStorageServiceTest)
#include "test_playlist_storage_service.moc"
