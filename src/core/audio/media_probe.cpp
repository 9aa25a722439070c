/*
 * Opens a file through the codec library, allowing only the listed audio containers and the plain
 * file protocol, and reads the best audio stream's length and title from the headers without
 * decoding any sound. A missing library, a failed open or no audio stream gives no facts, with a
 * reason in error when one is given. The format context is closed after every successful open.
 */
#include "media_probe.h"

#include "codec_library.h"

#include <QFile>

namespace tavrin {

namespace {

QString tag(const CodecLibrary& av, AVDictionary* metadata, const char* key) {
    const AVDictionaryEntry* entry = av.av_dict_get(metadata, key, nullptr, 0);
    return entry && entry->value ? QString::fromUtf8(entry->value).trimmed() : QString();
}

} // namespace

std::optional<MediaFacts> probeMedia(const QString& path, QString* error) {
    const CodecLibrary* av = CodecLibrary::get(error);
    if (!av)
        return std::nullopt;
    AVDictionary* options = nullptr;
    av->av_dict_set(&options, "format_whitelist", kAudioContainers, 0);
    av->av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* format = nullptr;
    // The "file:" prefix keeps a colon in the name from being taken as a protocol.
    const QByteArray url = QByteArray("file:") + QFile::encodeName(path);
    const int opened = av->avformat_open_input(&format, url.constData(), nullptr, &options);
    av->av_dict_free(&options);
    if (opened < 0) {
        if (error)
            *error = u"Not a media file Tavrin reads"_qs;
        return std::nullopt;
    }
    std::optional<MediaFacts> facts;
    // When stream info cannot be read, the index is set to -1, so the no-audio branch reports it.
    const int stream = av->avformat_find_stream_info(format, nullptr) < 0
                           ? -1
                           : av->av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream < 0) {
        if (error)
            *error = u"No audio stream"_qs;
    } else {
        const AVStream* audio = format->streams[stream];
        facts.emplace();
        // The stream's duration in its own time base comes first (441000 ticks at 1/44100 give 10
        // s), then the container's in AV_TIME_BASE units; with neither, seconds stays empty.
        if (audio->duration > 0 && audio->time_base.den > 0)
            facts->seconds = double(audio->duration) * audio->time_base.num / audio->time_base.den;
        else if (format->duration > 0)
            facts->seconds = double(format->duration) / AV_TIME_BASE;
        facts->title = tag(*av, format->metadata, "title");
        if (facts->title.isEmpty())
            facts->title = tag(*av, audio->metadata, "title");
    }
    av->avformat_close_input(&format);
    return facts;
}

} // namespace tavrin
