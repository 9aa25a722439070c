/*
 * Small POSIX helpers for files that only this user should own: an all-or-nothing replacement
 * through a temporary sibling and a rename, a private 0700 folder, and reads, sizes, removals and
 * renames that refuse links, non-regular files or another user's files. Each check is made through
 * an opened descriptor or a lookup that does not follow a link. Failures come back as false,
 * nullopt or -1, most with an error text built from errno.
 */
#include "core/services/safe_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin::files {
namespace {

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// A rename reaches the disk with its folder. Best effort: without it only a power cut could bring back
// the old file, never half of one.
void syncDirectory(const QString& path) {
    // A failure to open or sync the folder is ignored: by then the rename has already happened.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* error, const WriteCalls& calls) {
    const QFileInfo target(path);
    // A hidden name in the same folder keeps the final rename on one file system; mkostemp fills
    // in the six X characters and creates the file exclusively, failing rather than opening
    // something already there.
    QByteArray temporary = QFile::encodeName(target.path() + u"/."_qs + target.fileName() + u".XXXXXX"_qs);
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        *error = u"cannot create a file beside "_qs + path + u": "_qs + systemError(errno);
        return false;
    }
    // Cleared just before the final close, so discard never closes the descriptor a second time
    // after close itself failed.
    bool open = true;
    const auto discard = [&](const QString& what) {
        // Taken first, because the close and unlink below can overwrite errno before the message
        // is built.
        const int code = errno;
        if (open)
            ::close(descriptor);
        ::unlink(temporary.constData());
        *error = what + u": "_qs + systemError(code);
        return false;
    };

    qint64 written = 0;
    // Short writes are normal: each pass writes what is left from where the last one stopped, and
    // EINTR simply retries.
    while (written < bytes.size()) {
        const char* data = bytes.data() + written;
        const qint64 left = bytes.size() - written;
        const qint64 count = calls.write ? calls.write(descriptor, data, left)
                                         : qint64(::write(descriptor, data, std::size_t(left)));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A write that makes no progress would never end; take it for a full disk.
            if (count == 0)
                errno = ENOSPC;
            return discard(u"cannot write "_qs + path);
        }
        written += count;
    }
    // The data must be on disk before the name points at it; otherwise a crash after the rename
    // could leave an empty or partial file under the real name.
    if ((calls.sync ? calls.sync(descriptor) : ::fsync(descriptor)) != 0)
        return discard(u"cannot write "_qs + path + u" to disk"_qs);
    open = false;
    if (::close(descriptor) != 0)
        return discard(u"cannot write "_qs + path + u" to disk"_qs);
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        return discard(u"cannot replace "_qs + path);
    syncDirectory(target.path());
    return true;
}

bool makePrivateDirectory(const QString& path, QString* error) {
    // Each slash after the first character marks a parent: for /a/b/c the loop below tries /a and
    // /a/b, ignoring results such as an existing folder, before /a/b/c itself.
    const QString clean = QDir::cleanPath(path);
    // Missing parents first; they hold nothing but this folder, so they are private too.
    for (qsizetype slash = clean.indexOf(u'/', 1); slash > 0; slash = clean.indexOf(u'/', slash + 1))
        ::mkdir(QFile::encodeName(clean.left(slash)).constData(), 0700);
    const QByteArray native = QFile::encodeName(clean);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *error = u"cannot create "_qs + path + u": "_qs + systemError(errno);
        return false;
    }
    // Opened without following a link, then checked and narrowed through the same descriptor, so what is
    // checked is what is used.
    const int descriptor = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        *error = errno == ENOTDIR || errno == ELOOP
                     ? QString(path + u" is not a folder"_qs)
                     : u"cannot open "_qs + path + u": "_qs + systemError(errno);
        return false;
    }
    struct stat status {};
    bool usable = false;
    // Bits beyond 0777 count too, so a folder with setgid or sticky set, or one at 0755, is
    // narrowed to 0700; only a folder of this user's gets that far.
    if (::fstat(descriptor, &status) != 0)
        *error = u"cannot open "_qs + path + u": "_qs + systemError(errno);
    else if (status.st_uid != ::geteuid())
        *error = path + u" belongs to another user"_qs;
    else if ((status.st_mode & 07777) != 0700 && ::fchmod(descriptor, 0700) != 0)
        *error = u"cannot make "_qs + path + u" private: "_qs + systemError(errno);
    else
        usable = true;
    ::close(descriptor);
    return usable;
}

void removeFromOwnDirectory(const QString& folder, const QString& name) {
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // Removal below is relative to the opened descriptor, so the name is looked up inside the
    // checked folder; flag 0 removes only non-folder entries, and any failure is ignored.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid())
        ::unlinkat(descriptor, QFile::encodeName(name).constData(), 0);
    ::close(descriptor);
}

std::optional<QByteArray> readOwnFile(const QString& path, qint64 maxBytes, QString* error) {
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer, O_NOCTTY keeps a terminal
    // from becoming the controlling one, and O_NOFOLLOW makes a final link fail with ELOOP.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        *error = errno == ELOOP ? QString(path + u" is a link"_qs)
                                : u"cannot open "_qs + path + u": "_qs + systemError(errno);
        return std::nullopt;
    }
    const auto refuse = [&](const QString& why) {
        ::close(descriptor);
        *error = why;
        return std::nullopt;
    };
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return refuse(u"cannot open "_qs + path + u": "_qs + systemError(errno));
    if (!S_ISREG(status.st_mode))
        return refuse(path + u" is not a regular file"_qs);
    if (status.st_uid != ::geteuid())
        return refuse(path + u" belongs to another user"_qs);
    const QString tooLarge = path + u" is larger than "_qs + QString::number(maxBytes) + u" bytes"_qs;
    if (status.st_size > maxBytes)
        return refuse(tooLarge);

    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    // Reading goes on until end of file; the buffer grows only if the file is longer than fstat
    // said. Example: size 100 and maxBytes 1000 give a 101-byte buffer; filling it grows it to 202
    // (capped at 1001), and reaching 1001 bytes is refused.
    while (filled < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return refuse(u"cannot read "_qs + path + u": "_qs + systemError(errno));
        if (count == 0)
            break;
        filled += count;
        if (filled > maxBytes)
            return refuse(tooLarge);
        if (filled == bytes.size())
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, qsizetype(maxBytes) + 1));
    }
    ::close(descriptor);
    bytes.truncate(filled);
    return bytes;
}

std::optional<QString> keepAside(const QString& path) {
    // The local time down to milliseconds goes into the name, so files kept aside at different
    // moments get different names.
    const QString kept =
        path + u".unreadable-"_qs + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss-zzz"_qs);
    // Never over another file kept aside before.
    if (::renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD,
                    QFile::encodeName(kept).constData(), RENAME_NOREPLACE) != 0)
        return std::nullopt;
    return kept;
}

qint64 ownFileSize(const QString& path) {
    struct stat status {};
    // lstat looks at a link itself, which is not a regular file, so a link at path always gives
    // -1.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return -1;
    return status.st_size;
}

} // namespace tavrin::files
