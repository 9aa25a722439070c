/*
 * Tests OwnSoundLibrary, which takes a person's audio or video file, checks it, copies it whole
 * into a folder under the given data directory, and lists it in an index file there. Source files
 * are made on the fly with the ffmpeg tool, which initTestCase requires, or written by hand for
 * damaged, oversized and overlong cases. importNow waits on the QFuture from importFile while the
 * event loop runs. Each test then checks the ImportResult problem, the changed signal, sounds(),
 * the files left in the folder beside the index, and a second library opened on the same
 * directory, which shows what was persisted. failingDiskLosesNothing swaps in its own write and
 * sync calls through files::WriteCalls to fail the disk partway.
 */
#include "core/services/own_sound_library.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>

#include <unistd.h>

using namespace tavrin;

namespace {

// Runs the ffmpeg command-line tool quietly; false when it fails.
bool ffmpeg(const QStringList& arguments) {
    QProcess process;
    // "-v error" silences everything but errors and "-y" overwrites an existing output; callers
    // pass the output path as the last argument.
    process.start(u"ffmpeg"_qs, QStringList{u"-v"_qs, u"error"_qs, u"-y"_qs} + arguments);
    // Also false when ffmpeg cannot be started, since waitForFinished then returns false; the
    // two-minute limit keeps a stuck encode from hanging the run.
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A 440 Hz mono tone from ffmpeg's lavfi source at 44.1 kHz; without a "-c:a" option the output
// codec follows from the output file's extension.
QStringList sine(double seconds) {
    return {u"-f"_qs, u"lavfi"_qs, u"-i"_qs,
            u"sine=frequency=440:sample_rate=44100:duration=%1"_qs.arg(seconds)};
}

// A 64x48 test-pattern video at 10 frames per second with no audio stream.
QStringList video(double seconds) {
    return {u"-f"_qs, u"lavfi"_qs, u"-i"_qs, u"testsrc=size=64x48:rate=10:duration=%1"_qs.arg(seconds)};
}

// A WAV header for `seconds` of 8 kHz 8-bit mono and a file that long, made sparse so that it takes no room.
bool makeSparseWav(const QString& path, qint64 totalBytes, double seconds) {
    // Sample bytes at 8000 one-byte mono samples a second: 60 s gives 480000, and the overlong
    // case's 36060 s gives 288480000.
    const auto data = quint32(8000 * seconds);
    QByteArray header(44, '\0');
    header.replace(0, 4, "RIFF");
    // The RIFF size counts everything after its first eight bytes: the 36 remaining header bytes
    // plus the sample data.
    qToLittleEndian(quint32(36 + data), header.data() + 4);
    header.replace(8, 8, "WAVEfmt ");
    // Standard PCM fmt chunk: 16 bytes long, format 1, one channel, 8000 samples a second, 8000
    // bytes a second, one byte per block, eight bits per sample.
    qToLittleEndian(quint32(16), header.data() + 16);
    qToLittleEndian(quint16(1), header.data() + 20);
    qToLittleEndian(quint16(1), header.data() + 22);
    qToLittleEndian(quint32(8000), header.data() + 24);
    qToLittleEndian(quint32(8000), header.data() + 28);
    qToLittleEndian(quint16(1), header.data() + 32);
    qToLittleEndian(quint16(8), header.data() + 34);
    header.replace(36, 4, "data");
    qToLittleEndian(data, header.data() + 40);
    QFile file(path);
    // Resizing past the 44 written bytes extends the file with zero bytes; on filesystems with
    // sparse files this takes almost no disk room, so huge test files stay cheap.
    return file.open(QIODevice::WriteOnly) && file.write(header) == 44 && file.resize(totalBytes);
}

ImportResult importNow(OwnSoundLibrary& library, const QString& path) {
    QFuture<ImportResult> future = library.importFile(path);
    // qWaitFor runs the event loop while waiting, so queued signals such as changed and
    // importProgress reach the spies; on timeout an unreadable result is returned so the caller's
    // comparison fails instead of blocking in result().
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 120000))
        return {.sourceName = {}, .problem = ImportProblem::unreadable, .sound = {}};
    return future.result();
}

// What the folder holds besides the index: the kept files, and anything a failed import left behind.
QStringList storedFiles(const OwnSoundLibrary& library) {
    // Hidden and System are included so dot-files or temporary files a failed copy might leave
    // also count as left behind.
    QStringList files = QDir(library.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The index is dropped so an empty library compares equal to an empty list.
    files.removeAll(OwnSoundLibrary::kIndexName);
    return files;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Own sounds are checked, copied and listed whole, or not at all, whatever the file and the disk do.
class TestOwnSoundLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A failed check in initTestCase stops every test, with this message, instead of each one
        // failing on its own.
        QVERIFY2(!QStandardPaths::findExecutable(u"ffmpeg"_qs).isEmpty(),
                 "the tests make their files with ffmpeg");
    }

    // Each format a person may bring becomes a sound: copied byte for byte, named from its title tag or else
    // its file name, kept across runs.
    void importsEveryFormat_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expectedName");
        // Appended to an ffmpeg command, this writes a title tag, and the expected name then comes
        // from the tag instead of the file name.
        const QStringList tagged{u"-metadata"_qs, u"title=Rain on the roof"_qs};
        QTest::newRow("wav") << u"fan.wav"_qs << sine(2) << u"fan"_qs;
        QTest::newRow("flac, tagged") << u"roof.flac"_qs << sine(2) + tagged << u"Rain on the roof"_qs;
        QTest::newRow("mp3") << u"street.mp3"_qs << sine(2) + QStringList{u"-c:a"_qs, u"libmp3lame"_qs}
                             << u"street"_qs;
        QTest::newRow("ogg vorbis") << u"creek.ogg"_qs << sine(2) + QStringList{u"-c:a"_qs, u"libvorbis"_qs}
                                    << u"creek"_qs;
        QTest::newRow("opus") << u"wind.opus"_qs << sine(2) + QStringList{u"-c:a"_qs, u"libopus"_qs}
                              << u"wind"_qs;
        QTest::newRow("m4a aac, tagged")
            << u"bought.m4a"_qs << sine(2) + QStringList{u"-c:a"_qs, u"aac"_qs} + tagged
            << u"Rain on the roof"_qs;
        // Two lavfi inputs, picture and tone, muxed into one file; "-shortest" ends it with the
        // shorter stream so it stays about 2 s long.
        QTest::newRow("mp4 video") << u"holiday.mp4"_qs
                                   << video(2) + sine(2) +
                                          QStringList{u"-c:v"_qs, u"mpeg4"_qs, u"-c:a"_qs, u"aac"_qs,
                                                      u"-shortest"_qs}
                                   << u"holiday"_qs;
        QTest::newRow("mkv video") << u"camera.mkv"_qs
                                   << video(2) + sine(2) +
                                          QStringList{u"-c:v"_qs, u"mpeg4"_qs, u"-c:a"_qs, u"libvorbis"_qs,
                                                      u"-shortest"_qs}
                                   << u"camera"_qs;
    }
    void importsEveryFormat() {
        QFETCH(QString, fileName);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expectedName);
        QTemporaryDir dir;
        const QString source = dir.filePath(fileName);
        QVERIFY(ffmpeg(arguments + QStringList{source}));

        // The library is rooted at `data`; the folder it keeps sounds in lies deeper, as checked
        // below.
        OwnSoundLibrary library(dir.filePath(u"data"_qs));
        QSignalSpy changed(&library, &OwnSoundLibrary::changed);
        const ImportResult result = importNow(library, source);
        QCOMPARE(result.problem, ImportProblem::none);
        QCOMPARE(result.sound.name, expectedName);
        QVERIFY(result.sound.id.startsWith(u"own:"_qs));
        // The stored file's name is not built from the display name.
        QVERIFY(!result.sound.fileName.contains(expectedName));
        // Lossy encoders add padding, so the measured length is accepted within a small window
        // around 2 s.
        QVERIFY2(result.sound.seconds > 1.9 && result.sound.seconds < 2.2,
                 qPrintable(QString::number(result.sound.seconds)));
        // A successful import emits changed exactly once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(library.sounds(), QList<OwnSound>{result.sound});
        QVERIFY(library.folder().startsWith(dir.filePath(u"data/.tavrin_data/own_sounds"_qs)));
        // The kept copy matches the source byte for byte.
        QCOMPARE(contents(library.filePath(result.sound)), contents(source));
        QCOMPARE(storedFiles(library), QStringList{result.sound.fileName});
        QVERIFY(importMessage(result).contains(expectedName));

        // A copy, not a link: the original may go.
        QVERIFY(QFile::remove(source));
        // A second library on the same directory reads only what the first wrote to disk.
        const OwnSoundLibrary again(dir.filePath(u"data"_qs));
        QCOMPARE(again.sounds(), library.sounds());
        QVERIFY(QFileInfo(again.filePath(again.sounds().constFirst())).isFile());
    }

    // A file that cannot become a sound says why, and nothing is added or left behind.
    void refusesWhatCannotPlay_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<ImportProblem>("problem");
        QTest::newRow("half a second") << u"short.wav"_qs << ImportProblem::tooShort;
        QTest::newRow("damaged") << u"damaged.mp3"_qs << ImportProblem::notAudio;
        QTest::newRow("text") << u"notes.ogg"_qs << ImportProblem::notAudio;
        QTest::newRow("video without sound") << u"silent.mp4"_qs << ImportProblem::notAudio;
        QTest::newRow("gone") << u"gone.wav"_qs << ImportProblem::unreadable;
        QTest::newRow("a folder") << u"folder.wav"_qs << ImportProblem::unreadable;
        QTest::newRow("ten hours") << u"night.wav"_qs << ImportProblem::tooLong;
        QTest::newRow("ten gigabytes") << u"huge.wav"_qs << ImportProblem::tooLarge;
    }
    void refusesWhatCannotPlay() {
        QFETCH(QString, fileName);
        QFETCH(ImportProblem, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        // Each row's file is made in its own branch; "gone.wav" has none, so its path never
        // exists.
        if (fileName == u"short.wav") {
            QVERIFY(ffmpeg(sine(0.5) + QStringList{path}));
        } else if (fileName == u"damaged.mp3") {
            // A real file whose frames after the first kilobyte are noise.
            QVERIFY(ffmpeg(sine(2) + QStringList{u"-c:a"_qs, u"libmp3lame"_qs, path}));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            // Each byte becomes the low eight bits of its index times 7919, keeping a real mp3's
            // length but leaving content that the test expects to be refused as not audio.
            for (qsizetype i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919) & 0xff);
            file.seek(0);
            file.write(bytes);
        } else if (fileName == u"notes.ogg") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // About ten kilobytes of plain text under an audio extension, so the extension alone
            // does not make a file acceptable.
            file.write(QByteArray("Buy milk.\n").repeated(1000));
        } else if (fileName == u"silent.mp4") {
            // Video only, with no audio stream to take a sound from.
            QVERIFY(ffmpeg(video(2) + QStringList{u"-c:v"_qs, u"mpeg4"_qs, path}));
        } else if (fileName == u"folder.wav") {
            // A directory with an audio-like name must be refused as unreadable.
            QVERIFY(QDir(dir.path()).mkdir(fileName));
        } else if (fileName == u"night.wav") {
            // The header claims ten hours and one minute, 36060 s, and the file is exactly that
            // long: 44 plus 288480000 bytes.
            QVERIFY(makeSparseWav(path, 44 + 8000LL * 10 * 3600 + 8000 * 60, 10 * 3600 + 60));
        } else if (fileName == u"huge.wav") {
            // The header claims only 60 s, within the length limit, but the file is 10737418241
            // bytes, one past ten gibibytes, so only the size limit can refuse it.
            QVERIFY(makeSparseWav(path, 10LL * 1024 * 1024 * 1024 + 1, 60));
        }

        OwnSoundLibrary library(dir.filePath(u"data"_qs));
        QSignalSpy changed(&library, &OwnSoundLibrary::changed);
        const ImportResult result = importNow(library, path);
        QCOMPARE(result.problem, problem);
        // A refusal adds no sound, emits no changed signal and leaves no file in the folder.
        QVERIFY(library.sounds().isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedFiles(library), QStringList());
        // Every refusal's message names the source file.
        QVERIFY(importMessage(result).contains(fileName));
    }

    // The same content twice is one sound, whatever it is called; the second import names the first.
    void duplicateIsRefused() {
        QTemporaryDir dir;
        const QString first = dir.filePath(u"rain.flac"_qs);
        const QString second = dir.filePath(u"copy of rain.flac"_qs);
        QVERIFY(ffmpeg(sine(2) + QStringList{first}));
        // A byte-identical copy under another name, so a match can only come from content.
        QVERIFY(QFile::copy(first, second));
        OwnSoundLibrary library(dir.filePath(u"data"_qs));
        const ImportResult added = importNow(library, first);
        QCOMPARE(added.problem, ImportProblem::none);
        const ImportResult again = importNow(library, second);
        QCOMPARE(again.problem, ImportProblem::duplicate);
        // The refusal carries the sound already kept, which is why its message can name "rain".
        QCOMPARE(again.sound, added.sound);
        QVERIFY(importMessage(again).contains(u"rain"_qs));
        QCOMPARE(library.sounds().size(), 1);
        QCOMPARE(storedFiles(library), QStringList{added.sound.fileName});
    }

    // A full disk or one that fails partway loses neither the new file's source nor the sounds already kept.
    void failingDiskLosesNothing_data() {
        QTest::addColumn<int>("failAfter");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("syncFails");
        QTest::addColumn<ImportProblem>("problem");
        // failAfter is the total bytes allowed before writes fail: 65536 fails partway, 0 fails
        // the first write, and -1 never fails a write so only the sync fails.
        QTest::newRow("full partway") << 64 * 1024 << ENOSPC << false << ImportProblem::diskFull;
        QTest::newRow("quota") << 0 << EDQUOT << false << ImportProblem::diskFull;
        QTest::newRow("file size limit") << 64 * 1024 << EFBIG << false << ImportProblem::diskFull;
        QTest::newRow("sync fails") << -1 << EIO << true << ImportProblem::notWritable;
    }
    void failingDiskLosesNothing() {
        QFETCH(int, failAfter);
        QFETCH(int, code);
        QFETCH(bool, syncFails);
        QFETCH(ImportProblem, problem);
        QTemporaryDir dir;
        const QString kept = dir.filePath(u"kept.wav"_qs);
        const QString next = dir.filePath(u"next.wav"_qs);
        QVERIFY(ffmpeg(sine(2) + QStringList{kept}));
        QVERIFY(ffmpeg(sine(3) + QStringList{next}));
        // `kept` goes in through a library with the real calls, which is destroyed before the
        // failing library is built.
        const OwnSound keptSound = [&] {
            OwnSoundLibrary library(dir.filePath(u"data"_qs));
            return importNow(library, kept).sound;
        }();

        // Only the copy of `next` meets the failing disk.
        auto written = std::make_shared<qint64>(0);
        files::WriteCalls calls;
        calls.write = [=](int descriptor, const char* data, qint64 size) -> qint64 {
            // A write that would push the total past failAfter sets errno and returns -1 as a
            // failing system call does; a 3 s 16-bit tone of about 265000 bytes passes 65536
            // partway through.
            if (failAfter >= 0 && *written + size > failAfter) {
                errno = code;
                return -1;
            }
            *written += size;
            return ::write(descriptor, data, std::size_t(size));
        };
        calls.sync = [=](int descriptor) {
            if (!syncFails)
                return ::fsync(descriptor);
            errno = code;
            return -1;
        };
        OwnSoundLibrary library(dir.filePath(u"data"_qs), calls);
        const ImportResult result = importNow(library, next);
        // ENOSPC, EDQUOT and EFBIG while writing all read as diskFull; EIO from sync reads as
        // notWritable.
        QCOMPARE(result.problem, problem);
        QVERIFY(!importMessage(result).isEmpty());
        QCOMPARE(library.sounds(), QList<OwnSound>{keptSound});
        // The partial copy is gone, and the earlier sound keeps both its index entry and its file.
        QCOMPARE(storedFiles(library), QStringList{keptSound.fileName});
        QCOMPARE(contents(library.filePath(keptSound)), contents(kept));
        // The source of the failed import is still there and not empty.
        QVERIFY(QFileInfo(next).size() > 0);
    }

    // A folder that refuses new files refuses the import, and says so.
    void readOnlyFolderIsRefused() {
        QTemporaryDir dir;
        const QString source = dir.filePath(u"fan.wav"_qs);
        QVERIFY(ffmpeg(sine(2) + QStringList{source}));
        // The administrator writes anywhere a mode allows nothing: sysfs refuses new entries to everyone.
        const bool privileged = ::geteuid() == 0;
        const QString data = privileged ? u"/sys/kernel"_qs : dir.filePath(u"data"_qs);
        if (!privileged) {
            QVERIFY(QDir().mkpath(data));
            // Owner may read and enter the folder but not create entries in it.
            QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        OwnSoundLibrary library(data);
        const ImportResult result = importNow(library, source);
        QCOMPARE(result.problem, ImportProblem::notWritable);
        QVERIFY(importMessage(result).contains(u"fan.wav"_qs));
        QVERIFY(library.sounds().isEmpty());
        // The import fails before the library's own folder is created.
        QVERIFY(!QFileInfo::exists(library.folder()));
    }

    // Names may hold anything; the stored file's name never comes from them.
    void namesOfAnyCharacters() {
        QTemporaryDir dir;
        // Path separators, quotes, non-Latin scripts, an emoji, a tab, a backslash and characters
        // some shells and filesystems treat specially.
        const QString strange = u"../../\"Regen\" 雨 🌧 مطر\t\\:*?<>|"_qs;
        const QString source = dir.filePath(u"odd name ; rm -rf ~.wav"_qs);
        QVERIFY(ffmpeg(sine(2) + QStringList{u"-metadata"_qs, u"title="_qs + strange, source}));
        OwnSoundLibrary library(dir.filePath(u"data"_qs));
        const ImportResult result = importNow(library, source);
        QCOMPARE(result.problem, ImportProblem::none);
        // The tab became a space; every other character, slashes included, is kept.
        QCOMPARE(result.sound.name, u"../../\"Regen\" 雨 🌧 مطر \\:*?<>|"_qs);
        // The stored file is named with sixteen lowercase hex digits plus the source's extension.
        QVERIFY(QRegularExpression(u"^[0-9a-f]{16}\\.wav$"_qs).match(result.sound.fileName).hasMatch());

        // Renaming trims surrounding whitespace, newline included, and changes only the display
        // name, not the stored file.
        QVERIFY(library.rename(result.sound.id, u"  /etc/passwd\n"_qs));
        QCOMPARE(library.sounds().constFirst().name, u"/etc/passwd"_qs);
        QCOMPARE(library.sounds().constFirst().fileName, result.sound.fileName);
        // A name of only whitespace is refused.
        QVERIFY(!library.rename(result.sound.id, u" \t "_qs));
        const OwnSoundLibrary again(dir.filePath(u"data"_qs));
        QCOMPARE(again.sounds().constFirst().name, u"/etc/passwd"_qs);
    }

    // Removing deletes the copy and remembers the name for the saved mixes that still hold the id.
    void removeDeletesTheCopy() {
        QTemporaryDir dir;
        const QString source = dir.filePath(u"fan.wav"_qs);
        QVERIFY(ffmpeg(sine(2) + QStringList{source}));
        OwnSoundLibrary library(dir.filePath(u"data"_qs));
        const OwnSound sound = importNow(library, source).sound;
        // Removing deletes the kept copy but never the source it came from.
        QVERIFY(library.remove(sound.id));
        QVERIFY(library.sounds().isEmpty());
        QCOMPARE(storedFiles(library), QStringList());
        QVERIFY(QFileInfo::exists(source));
        const OwnSoundLibrary again(dir.filePath(u"data"_qs));
        QVERIFY(again.sounds().isEmpty());
        // The removed sound's name survives a restart, looked up by its id.
        QCOMPARE(again.removedName(sound.id), u"fan"_qs);
    }

    // An index edited by hand names only files of the form the library writes, inside its folder.
    void foreignIndexEntriesAreSkipped() {
        QTemporaryDir dir;
        // The index is written by hand where the library looks for it.
        const QString folder = dir.filePath(u"data/.tavrin_data/own_sounds"_qs);
        QVERIFY(QDir().mkpath(folder));
        QFile index(folder + u'/' + OwnSoundLibrary::kIndexName);
        QVERIFY(index.open(QIODevice::WriteOnly));
        // Only the first entry is acceptable: the second escapes the folder, the third lacks the
        // own: prefix, the fourth has a number for a name, the fifth repeats the first id, and the
        // sixth is not an object.
        index.write(R"({"sounds": [
            {"id": "own:0123456789abcdef", "name": "Kept", "file": "0123456789abcdef.wav", "seconds": 2},
            {"id": "own:1111111111111111", "name": "Escapes", "file": "../../secret.wav", "seconds": 2},
            {"id": "rain", "name": "Catalogue id", "file": "rain.wav", "seconds": 2},
            {"id": "own:2222222222222222", "name": 5, "file": "2222222222222222.wav", "seconds": 2},
            {"id": "own:0123456789abcdef", "name": "Twice", "file": "0123456789abcdef.wav", "seconds": 2},
            [1, 2, 3]
        ]})");
        index.close();
        const OwnSoundLibrary library(dir.filePath(u"data"_qs));
        QCOMPARE(library.sounds().size(), 1);
        // Of the two entries with the same id, the first one is kept.
        QCOMPARE(library.sounds().constFirst().name, u"Kept"_qs);
    }

    // A long file's copy reports its progress up to the whole.
    void progressIsReported() {
        QTemporaryDir dir;
        const QString source = dir.filePath(u"long.wav"_qs);
        // 60 s of 16-bit stereo at 44.1 kHz is about 10.6 MB, large enough for the copy to report
        // several steps.
        QVERIFY(ffmpeg(sine(60) + QStringList{u"-ac"_qs, u"2"_qs, source}));
        OwnSoundLibrary library(dir.filePath(u"data"_qs));
        QSignalSpy progress(&library, &OwnSoundLibrary::importProgress);
        QCOMPARE(importNow(library, source).problem, ImportProblem::none);
        // Progress reaches the screen coalesced: how many steps arrive depends on the disk's speed.
        QVERIFY(!progress.isEmpty());
        // The last report is the whole file, 1.0.
        QCOMPARE(progress.last().first().toDouble(), 1.0);
        // Reports never go backwards.
        for (int i = 1; i < progress.count(); ++i)
            QVERIFY(progress[i].first().toDouble() >= progress[i - 1].first().toDouble());
    }
};

// Runs with only a QCoreApplication, since the library needs an event loop but no windows.
QTEST_GUILESS_MAIN(TestOwnSoundLibrary)
#include "test_own_sound_library.moc"
