/*
 * Works out where the application's settings file lives and moves an oversized one aside before
 * QSettings reads it, logging the size and whether the move worked.
 */
#include "app/settings_file.h"

#include "core/services/safe_files.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrin::settingsFile {

QString userPath() {
    // Built from the organization and application names, so both must be set first; main() sets
    // both to "Tavrin", giving .../Tavrin/Tavrin.conf.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() + u".conf"_qs;
}

void keepAsideIfOversized(const QString& path) {
    // A missing file reports size 0 and passes, as does a file of exactly kMaxBytes.
    const qint64 size = QFileInfo(path).size();
    if (size <= kMaxBytes)
        return;
    const std::optional<QString> kept = files::keepAside(path);
    qDebug().noquote() << u"[Settings] The settings file "_qs + path + u" holds "_qs + QString::number(size) +
                              u" bytes, more than "_qs + QString::number(kMaxBytes) +
                              (kept ? u": kept it as "_qs + *kept + u" and starting with the defaults"_qs
                                    : u" and cannot be moved aside: starting with it as it is"_qs);
}

} // namespace tavrin::settingsFile
