// Playlists are remote text: every segment name must be clean, a name judged to stay inside the sound's
// folder must really resolve inside it, however a server decodes and normalises the path, and every byte
// range and duration must be one the download can use as it is.
#include "core/hls/hls_playlist.h"

#include <QDir>
#include <QStringDecoder>
#include <QUrl>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

const QString kFolder = u"/sounds/nature/rain"_qs;

bool resolvesInsideFolder(const QString& line) {
    const QUrl url(u"http://127.0.0.1:1"_qs + kFolder + u'/' + line);
    if (!url.isValid())
        return true; // never requested
    // A server percent-decodes first, then resolves dot segments (some also treat '\' as '/').
    QString path = url.path(QUrl::FullyDecoded);
    path.replace(u'\\', u'/');
    const QString resolved = QDir::cleanPath(path);
    return resolved == kFolder || resolved.startsWith(kFolder + u'/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(data, qsizetype(size)));
    if (decoder.hasError())
        return 0; // the cache refuses such playlists before parsing

    const tavrin::hls::MediaPlaylist playlist = tavrin::hls::parseMediaPlaylist(text);
    for (const tavrin::hls::MediaSegment& segment : playlist.segments) {
        const QString& name = segment.uri;
        if (name.isEmpty() || name.startsWith(u'#') || name.contains(u'\n') || name != name.trimmed())
            std::abort();
        if (tavrin::hls::isSegmentInsideDirectory(name) && !resolvesInsideFolder(name))
            std::abort();
        // A range is cut out of a downloaded body: it must be a real, non-empty span that cannot overflow.
        if (const auto& range = segment.byteRange;
            range && (range->offset < 0 || range->length <= 0 ||
                      range->offset > std::numeric_limits<qint64>::max() - range->length))
            std::abort();
        if (segment.seconds && !(*segment.seconds >= 0 && std::isfinite(*segment.seconds)))
            std::abort();
    }
    return 0;
}
