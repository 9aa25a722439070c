#include "core/services/safe_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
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
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* error, const WriteCalls& calls) {
    const QFileInfo target(path);
    QByteArray temporary = QFile::encodeName(target.path() + u"/."_qs + target.fileName() + u".XXXXXX"_qs);
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        *error = u"cannot create a file beside "_qs + path + u": "_qs + systemError(errno);
        return false;
    }
    bool open = true;
    const auto discard = [&](const QString& what) {
        const int code = errno;
        if (open)
            ::close(descriptor);
        ::unlink(temporary.constData());
        *error = what + u": "_qs + systemError(code);
        return false;
    };

    qint64 written = 0;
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
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid())
        ::unlinkat(descriptor, QFile::encodeName(name).constData(), 0);
    ::close(descriptor);
}

qint64 ownFileSize(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return -1;
    return status.st_size;
}

} // namespace tavrin::files
