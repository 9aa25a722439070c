#include "media_decoder.h"

#include "vector_clones.h"

#include "codec_library.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <sys/mman.h>

namespace tavrin {

namespace {

constexpr int kIoBufferSize = 32768;
// ADTS's frame length field has 13 bits.
constexpr int kMaxAdtsFrame = 8191;
// AAC encoders put one frame of priming before the sound; ADTS has no field that says so.
constexpr int kAacPriming = 1024;

QString avError(const CodecLibrary& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

std::unique_ptr<MediaDecoder> MediaDecoder::openFile(const QString& path, QString* error) {
    std::unique_ptr<MediaDecoder> decoder(new MediaDecoder);
    decoder->m_path = QFileInfo(path).absoluteFilePath();
    if (!decoder->open(error))
        return nullptr;
    return decoder;
}

std::unique_ptr<MediaDecoder> MediaDecoder::openBytes(const QByteArray& bytes, QString* error) {
    std::unique_ptr<MediaDecoder> decoder(new MediaDecoder);
    decoder->m_memory = std::make_unique<MemoryInput>();
    decoder->m_memory->bytes = bytes;
    if (!decoder->open(error))
        return nullptr;
    return decoder;
}

void MediaDecoder::loadCodecs() {
    CodecLibrary::get();
}

MediaDecoder::~MediaDecoder() {
    close();
}

bool MediaDecoder::open(QString* error) {
    auto failWith = [&](const QString& text) {
        close();
        if (error)
            *error = text;
        return false;
    };

    m_av = CodecLibrary::get(error);
    if (!m_av)
        return false;

    m_format = m_av->avformat_alloc_context();
    if (!m_format)
        return failWith(u"Out of memory"_qs);
    if (m_memory) {
        m_memory->position = 0;
        auto* buffer = static_cast<unsigned char*>(m_av->av_malloc(kIoBufferSize));
        m_io = m_av->avio_alloc_context(
            buffer, kIoBufferSize, 0, m_memory.get(),
            [](void* opaque, uint8_t* out, int size) -> int {
                auto* input = static_cast<MemoryInput*>(opaque);
                const qint64 left = input->bytes.size() - input->position;
                if (left <= 0)
                    return AVERROR_EOF;
                const int count = int(std::min<qint64>(size, left));
                std::memcpy(out, input->bytes.constData() + input->position, std::size_t(count));
                input->position += count;
                return count;
            },
            nullptr,
            [](void* opaque, int64_t offset, int whence) -> int64_t {
                auto* input = static_cast<MemoryInput*>(opaque);
                const qint64 size = input->bytes.size();
                switch (whence & ~AVSEEK_FORCE) {
                case AVSEEK_SIZE:
                    return size;
                case SEEK_SET:
                    break;
                case SEEK_CUR:
                    offset += input->position;
                    break;
                case SEEK_END:
                    offset += size;
                    break;
                default:
                    return -1;
                }
                if (offset < 0 || offset > size)
                    return -1;
                input->position = offset;
                return offset;
            });
        if (!m_io) {
            m_av->av_free(buffer);
            return failWith(u"Out of memory"_qs);
        }
        m_format->pb = m_io;
        m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    }

    AVDictionary* options = nullptr;
    // Only audio containers may read our inputs: a file that turns out to be a playlist or anything else
    // that refers to further files or URLs is refused rather than followed.
    m_av->av_dict_set(&options, "format_whitelist", kAudioContainers, 0);
    m_av->av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a colon in the name from being taken as a protocol.
    const QByteArray url = m_memory ? QByteArray() : QByteArray("file:") + QFile::encodeName(m_path);
    int rc = m_av->avformat_open_input(&m_format, m_memory ? nullptr : url.constData(), nullptr, &options);
    m_av->av_dict_free(&options);
    if (rc < 0) {
        m_format = nullptr; // freed by avformat_open_input
        return failWith(u"Cannot open audio: "_qs + avError(*m_av, rc));
    }
    if ((rc = m_av->avformat_find_stream_info(m_format, nullptr)) < 0)
        return failWith(u"Cannot read audio stream: "_qs + avError(*m_av, rc));
    const AVCodec* codec = nullptr;
    m_stream = m_av->av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec)
        return failWith(u"No audio stream"_qs);
    m_decoderKind = codec;
    const AVCodecParameters* parameters = m_format->streams[m_stream]->codecpar;
    m_parameters = m_av->avcodec_parameters_alloc();
    if (!m_parameters || m_av->avcodec_parameters_copy(m_parameters, parameters) < 0)
        return failWith(u"Out of memory"_qs);
    if ((rc = openCodec()) < 0)
        return failWith(u"Cannot open decoder: "_qs + avError(*m_av, rc));
    m_packet = m_av->av_packet_alloc();
    m_frame = m_av->av_frame_alloc();
    if (!m_packet || !m_frame)
        return failWith(u"Out of memory"_qs);

    // No container here trims an AAC stream's end padding. ADTS and transport streams carry no priming
    // either; an MP4's edit list and Matroska's delay have libavcodec skip it already.
    const bool isAac = parameters->codec_id == AV_CODEC_ID_AAC;
    const bool untrimmedStart = std::strcmp(m_format->iformat->name, "aac") == 0 ||
                                std::strcmp(m_format->iformat->name, "mpegts") == 0;
    m_padsEnd = isAac;
    m_priming = isAac && untrimmedStart
                    ? (parameters->initial_padding > 0 ? parameters->initial_padding : kAacPriming)
                    : 0;
    // What libavformat read ahead while probing is not needed then.
    if (std::strcmp(m_format->iformat->name, "aac") == 0 && readAdtsDirectly())
        closeFormat();
    restartDecoding();

    // Decode up to the first sound now, so that undecodable data fails here and not later.
    while (m_pendingOffset == m_pendingFrames) {
        if (!decodeMore())
            return failWith(u"No decodable audio"_qs);
    }
    // Every ADTS frame decodes to as many frames as the first.
    if (m_adts) {
        AdtsFrames all = *m_adts;
        all.restart();
        m_length = std::max<std::int64_t>(0, std::int64_t(all.remaining()) * m_pendingFrames - m_priming);
        // Counting read every page of a mapped file; the decoder brings them back as it gets there.
        forgetMappedPages();
    }
    return true;
}

int MediaDecoder::openCodec() {
    m_av->avcodec_free_context(&m_codec);
    m_codec = m_av->avcodec_alloc_context3(m_decoderKind);
    if (!m_codec || m_av->avcodec_parameters_to_context(m_codec, m_parameters) < 0)
        return AVERROR(ENOMEM);
    return m_av->avcodec_open2(m_codec, m_decoderKind, nullptr);
}

void MediaDecoder::forgetMappedPages() {
    if (m_mapped)
        madvise(const_cast<uchar*>(m_mapped), std::size_t(m_file.size()), MADV_DONTNEED);
}

void MediaDecoder::restartDecoding() {
    m_skip = m_priming;
    m_draining = false;
    m_ended = false;
    m_pendingOffset = m_pendingFrames = 0;
}

void MediaDecoder::close() {
    // Without the codec library nothing was ever opened.
    if (!m_av)
        return;
    m_av->av_buffer_unref(&m_packetBuffer);
    m_adts.reset();
    m_mapped = nullptr;
    m_file.close();
    m_av->swr_free(&m_swr);
    m_av->av_frame_free(&m_frame);
    m_av->av_packet_free(&m_packet);
    m_av->avcodec_free_context(&m_codec);
    m_av->avcodec_parameters_free(&m_parameters);
    closeFormat();
    m_inputChannels = 0;
    // The pending samples lived in the frame just freed; nothing more comes until a successful open().
    m_pendingOffset = m_pendingFrames = 0;
    m_ended = true;
}

void MediaDecoder::closeFormat() {
    m_av->avformat_close_input(&m_format);
    if (m_io) {
        m_av->av_freep(&m_io->buffer);
        m_av->avio_context_free(&m_io);
    }
}

int MediaDecoder::read(float* out, int maxFrames) {
    int written = 0;
    while (written < maxFrames) {
        if (m_pendingOffset == m_pendingFrames) {
            if (!decodeMore())
                break;
            continue;
        }
        const int count = std::min(m_pendingFrames - m_pendingOffset, maxFrames - written);
        interleave(out + std::ptrdiff_t(written) * 2, count);
        m_pendingOffset += count;
        written += count;
    }
    return written;
}

bool MediaDecoder::rewind() {
    if (m_adts) {
        // A codec of its own starts afresh: a flushed one would go on with its noise generator's state.
        m_adts->restart();
        // The pass before read the whole file: the page cache keeps it, the process needs none of it yet.
        forgetMappedPages();
        m_av->av_frame_unref(m_frame);
        if (openCodec() < 0) {
            close();
            return false;
        }
        restartDecoding();
        return true;
    }
    close();
    return open(nullptr);
}

bool MediaDecoder::decodeMore() {
    if (m_ended)
        return false;
    for (;;) {
        // The last frame's samples have all been read.
        m_av->av_frame_unref(m_frame);
        int rc = m_av->avcodec_receive_frame(m_codec, m_frame);
        if (rc == 0) {
            convert(m_frame);
            return true;
        }
        if (rc != AVERROR(EAGAIN) || m_draining) {
            m_ended = true;
            return false;
        }
        if (readPacket() < 0) {
            m_draining = true;
            m_av->avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        // A damaged packet is skipped; the decoder picks up at the next one.
        m_av->avcodec_send_packet(m_codec, m_packet);
        m_av->av_packet_unref(m_packet);
    }
}

bool MediaDecoder::readAdtsDirectly() {
    if (m_memory) {
        m_adts.emplace(reinterpret_cast<const unsigned char*>(m_memory->bytes.constData()),
                       std::size_t(m_memory->bytes.size()));
        return true;
    }
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    const uchar* bytes = m_file.size() > 0 ? m_file.map(0, m_file.size()) : nullptr;
    if (!bytes) {
        m_file.close();
        return false;
    }
    m_adts.emplace(bytes, std::size_t(m_file.size()));
    m_mapped = bytes;
    return true;
}

int MediaDecoder::readPacket() {
    if (m_adts) {
        const unsigned char* frame = nullptr;
        int size = 0;
        if (!m_adts->next(&frame, &size))
            return AVERROR_EOF;
        // Copied into a buffer of our own with the zero padding the codec may read into; the codec takes a
        // reference rather than a copy of its own.
        if (!m_packetBuffer || !m_av->av_buffer_is_writable(m_packetBuffer)) {
            m_av->av_buffer_unref(&m_packetBuffer);
            m_packetBuffer = m_av->av_buffer_allocz(kMaxAdtsFrame + AV_INPUT_BUFFER_PADDING_SIZE);
            if (!m_packetBuffer)
                return AVERROR(ENOMEM);
        }
        std::memcpy(m_packetBuffer->data, frame, std::size_t(size));
        std::memset(m_packetBuffer->data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
        m_packet->buf = m_av->av_buffer_ref(m_packetBuffer);
        if (!m_packet->buf)
            return AVERROR(ENOMEM);
        m_packet->data = m_packetBuffer->data;
        m_packet->size = size;
        return 0;
    }
    for (;;) {
        const int rc = m_av->av_read_frame(m_format, m_packet);
        if (rc < 0 || m_packet->stream_index == m_stream)
            return rc;
        m_av->av_packet_unref(m_packet);
    }
}

void MediaDecoder::convert(AVFrame* frame) {
    m_pendingOffset = m_pendingFrames = 0;
    const int channels = frame->ch_layout.nb_channels;
    const auto format = AVSampleFormat(frame->format);
    if (channels <= 2 && (format == AV_SAMPLE_FMT_FLTP || format == AV_SAMPLE_FMT_FLT)) {
        // The AAC decoder's own output: read() interleaves it straight from the frame, which costs far
        // less than a pass through libswresample and a copy. Mono goes to both channels at unity.
        m_sampleRate = frame->sample_rate;
        const bool planar = format == AV_SAMPLE_FMT_FLTP;
        m_left = reinterpret_cast<const float*>(frame->extended_data[0]);
        m_right = planar ? reinterpret_cast<const float*>(frame->extended_data[channels - 1])
                         : m_left + (channels - 1);
        m_stride = planar ? 1 : channels;
        setPending(frame->nb_samples);
        return;
    }
    if (!m_swr || channels != m_inputChannels || frame->sample_rate != m_sampleRate) {
        m_av->swr_free(&m_swr);
        m_inputChannels = channels;
        m_sampleRate = frame->sample_rate;
        // Mono is spread to both channels at unity by read(); more channels are folded down to stereo.
        AVChannelLayout outLayout;
        m_av->av_channel_layout_default(&outLayout, channels == 1 ? 1 : 2);
        if (m_av->swr_alloc_set_opts2(&m_swr, &outLayout, AV_SAMPLE_FMT_FLT, m_sampleRate, &frame->ch_layout,
                                      format, frame->sample_rate, 0, nullptr) < 0 ||
            m_av->swr_init(m_swr) < 0) {
            m_av->swr_free(&m_swr);
            return;
        }
    }
    const int outChannels = m_inputChannels == 1 ? 1 : 2;
    m_converted.resize(std::size_t(frame->nb_samples) * outChannels);
    auto* outData = reinterpret_cast<uint8_t*>(m_converted.data());
    const int count = m_av->swr_convert(m_swr, &outData, frame->nb_samples,
                                        const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    m_left = m_converted.data();
    m_right = m_converted.data() + (outChannels - 1);
    m_stride = outChannels;
    setPending(std::max(count, 0));
}

void MediaDecoder::setPending(int frames) {
    // What is left of the priming is dropped here.
    m_pendingOffset = std::min(m_skip, frames);
    m_skip -= m_pendingOffset;
    m_pendingFrames = frames;
}

TAVRIN_VECTOR_CLONES void MediaDecoder::interleave(float* out, int frames) const {
    const float* left = m_left + std::ptrdiff_t(m_pendingOffset) * m_stride;
    const float* right = m_right + std::ptrdiff_t(m_pendingOffset) * m_stride;
    if (m_stride == 1) {
        // Two planes (the usual case): a loop the compiler turns into vector shuffles.
        for (int i = 0; i < frames; ++i, out += 2) {
            out[0] = left[i];
            out[1] = right[i];
        }
        return;
    }
    for (int i = 0; i < frames; ++i, out += 2) {
        out[0] = left[std::ptrdiff_t(i) * m_stride];
        out[1] = right[std::ptrdiff_t(i) * m_stride];
    }
}

} // namespace tavrin
