#include "core/hls/hls_playlist.h"

#include <QUrl>

namespace tavrin::hls {

QStringList segmentNames(const QString& playlist) {
    QStringList names;
    for (QStringView line : QStringView(playlist).split(u'\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            names.append(line.toString());
    }
    return names;
}

bool isSafePathSegment(const QString& name) {
    return !name.isEmpty() && name != u"."_qs && name != u".."_qs && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(u'\0'));
}

bool isSegmentInsideDirectory(const QString& segmentLine) {
    // Only the path counts; a query or fragment never moves the request elsewhere.
    QStringView path = segmentLine;
    for (QChar delimiter : {u'?', u'#'}) {
        const qsizetype end = path.indexOf(delimiter);
        if (end >= 0)
            path = path.first(end);
    }
    for (QStringView piece : path.split(u'/')) {
        // Servers decode "%2e%2e" and "%2f" before they resolve the path, so judge the decoded form.
        const QString decoded = QUrl::fromPercentEncoding(piece.toUtf8());
        if (!decoded.isEmpty() && !isSafePathSegment(decoded))
            return false;
    }
    return true;
}

} // namespace tavrin::hls
