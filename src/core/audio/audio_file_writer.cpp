/*
 * Encodes interleaved float stereo into a FLAC, Ogg Opus or WAV file with the codec library.
 * open() sets up the muxer, encoder, stream and one reusable frame and packet, then writes the
 * header; write() converts to 16-bit and buffers until whole encoder frames are ready; finish()
 * encodes the remainder, flushes the encoder and writes the trailer. Any failure stores its reason
 * and releases everything through close(), after which write() and finish() return false.
 */
#include "audio_file_writer.h"

#include "audio_mixer.h"
#include "codec_library.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace tavrin {

namespace {

struct FormatChoice {
    const char* muxer;
    const char* encoder;
};

// WAV, and any value the switch does not name, gets 16-bit little-endian PCM in a WAV muxer.
FormatChoice choiceFor(AudioFileFormat format) {
    switch (format) {
    case AudioFileFormat::flac:
        return {"flac", "flac"};
    case AudioFileFormat::opus:
        return {"opus", "libopus"};
    case AudioFileFormat::wav:
        break;
    }
    return {"wav", "pcm_s16le"};
}

// Codecs that take blocks of any length get them this long.
constexpr int kFreeFrameSize = 4096;
// Transparent for ambient sound at about a fifth of the FLAC's size.
constexpr std::int64_t kOpusBitRate = 192000;

} // namespace

AudioFileWriter::~AudioFileWriter() {
    close();
}

// Clamping first makes values past full scale saturate instead of wrapping: 0.5 gives
// lround(16383.5) = 16384, and -1 gives -32767, never -32768.
std::int16_t AudioFileWriter::toPcm16(float sample) {
    return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// A negative code with a library present has its text appended to `what`; a zero code keeps `what`
// alone. Always returns false, so callers can return it directly.
bool AudioFileWriter::fail(const QString& what, int code) {
    if (code < 0 && m_av) {
        char reason[AV_ERROR_MAX_STRING_SIZE] = {};
        m_av->av_strerror(code, reason, sizeof reason);
        m_error = what + u": "_qs + QString::fromLocal8Bit(reason);
    } else {
        m_error = what;
    }
    close();
    return false;
}

bool AudioFileWriter::open(const QString& path, AudioFileFormat format, const AudioTags& tags) {
    close();
    m_error.clear();
    m_av = CodecLibrary::get(&m_error);
    if (!m_av)
        return false;
    const FormatChoice choice = choiceFor(format);
    const QByteArray fileName = QFile::encodeName(path);
    // The muxer is chosen by name, not guessed from the file's extension.
    int code = m_av->avformat_alloc_output_context2(&m_format, nullptr, choice.muxer, fileName.constData());
    if (code < 0 || !m_format)
        return fail(u"Cannot make the file"_qs, code);
    const AVCodec* encoder = m_av->avcodec_find_encoder_by_name(choice.encoder);
    if (!encoder)
        return fail(u"No %1 encoder"_qs.arg(QLatin1StringView(choice.encoder)), 0);
    m_codec = m_av->avcodec_alloc_context3(encoder);
    m_stream = m_av->avformat_new_stream(m_format, nullptr);
    if (!m_codec || !m_stream)
        return fail(u"Out of memory"_qs, AVERROR(ENOMEM));
    m_codec->sample_fmt = AV_SAMPLE_FMT_S16;
    m_codec->sample_rate = AudioMixer::kSampleRate;
    m_av->av_channel_layout_default(&m_codec->ch_layout, AudioMixer::kChannels);
    m_codec->time_base = {1, AudioMixer::kSampleRate};
    if (format == AudioFileFormat::opus)
        m_codec->bit_rate = kOpusBitRate;
    // Containers that keep codec setup in their header need the encoder to put it in extradata
    // instead of in the stream.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    code = m_av->avcodec_open2(m_codec, encoder, nullptr);
    if (code < 0)
        return fail(u"Cannot start the %1 encoder"_qs.arg(QLatin1StringView(choice.encoder)), code);
    // Copies the opened encoder's settings, extradata included, into the stream so that the header
    // written below describes it.
    code = m_av->avcodec_parameters_from_context(m_stream->codecpar, m_codec);
    if (code < 0)
        return fail(u"Cannot start the %1 encoder"_qs.arg(QLatin1StringView(choice.encoder)), code);
    m_stream->time_base = m_codec->time_base;
    // FLAC and WAV take the file's tags, Ogg the stream's.
    for (AVDictionary** metadata : {&m_format->metadata, &m_stream->metadata}) {
        if (!tags.title.isEmpty())
            m_av->av_dict_set(metadata, "title", tags.title.toUtf8().constData(), 0);
        if (!tags.artist.isEmpty())
            m_av->av_dict_set(metadata, "artist", tags.artist.toUtf8().constData(), 0);
    }

    // A variable-size encoder, or one reporting no size, gets kFreeFrameSize; a fixed-size encoder
    // gets exactly its frame_size in every frame but the last.
    m_frameSize = (encoder->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || m_codec->frame_size <= 0
                      ? kFreeFrameSize
                      : m_codec->frame_size;
    m_frame = m_av->av_frame_alloc();
    m_packet = m_av->av_packet_alloc();
    if (!m_frame || !m_packet)
        return fail(u"Out of memory"_qs, AVERROR(ENOMEM));
    m_frame->format = AV_SAMPLE_FMT_S16;
    m_frame->sample_rate = AudioMixer::kSampleRate;
    m_frame->nb_samples = m_frameSize;
    m_av->av_channel_layout_default(&m_frame->ch_layout, AudioMixer::kChannels);
    code = m_av->av_frame_get_buffer(m_frame, 0);
    if (code < 0)
        return fail(u"Out of memory"_qs, code);

    // The file itself is created only here, after the encoder and the frame are ready, so a
    // failure above leaves no file behind.
    code = m_av->avio_open(&m_format->pb, fileName.constData(), AVIO_FLAG_WRITE);
    if (code < 0)
        return fail(u"Cannot write %1"_qs.arg(path), code);
    // A WAV past 4 GiB (about 6 hours) becomes RF64, which its 32-bit sizes cannot describe otherwise.
    AVDictionary* options = nullptr;
    if (format == AudioFileFormat::wav)
        m_av->av_dict_set(&options, "rf64", "auto", 0);
    code = m_av->avformat_write_header(m_format, &options);
    m_av->av_dict_free(&options);
    if (code < 0)
        return fail(u"Cannot write the file"_qs, code);
    m_headerWritten = true;
    m_nextPts = 0;
    m_buffered.clear();
    m_buffered.reserve(std::size_t(m_frameSize) * 2 * AudioMixer::kChannels);
    return true;
}

bool AudioFileWriter::write(const float* interleaved, int frames) {
    if (!m_headerWritten)
        return false;
    const auto count = std::size_t(frames) * AudioMixer::kChannels;
    std::transform(interleaved, interleaved + count, std::back_inserter(m_buffered), &toPcm16);
    return encodeBuffered(false);
}

bool AudioFileWriter::encodeBuffered(bool flush) {
    const auto frameSamples = std::size_t(m_frameSize) * AudioMixer::kChannels;
    std::size_t used = 0;
    // Without flush only whole frames are encoded; with flush a short last frame takes the rest.
    // With 4096-frame stereo blocks (8192 samples) and 10000 samples buffered, one frame is
    // encoded and 1808 samples wait; at flush those 1808 go out as a 904-frame block.
    while (m_buffered.size() - used >= frameSamples || (flush && used < m_buffered.size())) {
        const std::size_t take = std::min(frameSamples, m_buffered.size() - used);
        if (!encodeFrame(m_buffered.data() + used, int(take / AudioMixer::kChannels)))
            return false;
        used += take;
    }
    // Encoded samples are dropped in one erase after the loop; an early return skips it, but
    // fail() has already closed the writer.
    m_buffered.erase(m_buffered.begin(), m_buffered.begin() + std::ptrdiff_t(used));
    return true;
}

bool AudioFileWriter::encodeFrame(const std::int16_t* samples, int frames) {
    // The encoder may still reference the previous frame's buffer; this gives a private copy when
    // it does, so the copy below cannot change data already queued.
    int code = m_av->av_frame_make_writable(m_frame);
    if (code < 0)
        return fail(u"Out of memory"_qs, code);
    std::copy_n(samples, std::size_t(frames) * AudioMixer::kChannels,
                reinterpret_cast<std::int16_t*>(m_frame->data[0]));
    m_frame->nb_samples = frames;
    // Timestamps count sample frames from the start in the 1/kSampleRate time base, so the third
    // 4096-frame block gets pts 8192.
    m_frame->pts = m_nextPts;
    m_nextPts += frames;
    code = m_av->avcodec_send_frame(m_codec, m_frame);
    if (code < 0)
        return fail(u"Cannot encode the sound"_qs, code);
    return drainPackets();
}

bool AudioFileWriter::drainPackets() {
    for (;;) {
        // Takes every packet the encoder has ready; EAGAIN (wants more input) and EOF (flush
        // complete) are both normal ends.
        int code = m_av->avcodec_receive_packet(m_codec, m_packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0)
            return fail(u"Cannot encode the sound"_qs, code);
        // The muxer may change the stream's time base while writing the header, so packets are
        // rescaled from the codec's time base.
        m_av->av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        code = m_av->av_interleaved_write_frame(m_format, m_packet);
        if (code < 0)
            return fail(u"Cannot write the file"_qs, code);
    }
}

bool AudioFileWriter::finish() {
    if (!m_headerWritten)
        return false;
    if (!encodeBuffered(true))
        return false;
    // A null frame asks the encoder to flush; the drain then collects its delayed packets until
    // EOF.
    int code = m_av->avcodec_send_frame(m_codec, nullptr);
    if (code < 0)
        return fail(u"Cannot encode the sound"_qs, code);
    if (!drainPackets())
        return false;
    code = m_av->av_write_trailer(m_format);
    if (code < 0)
        return fail(u"Cannot write the file"_qs, code);
    m_headerWritten = false;
    code = m_av->avio_closep(&m_format->pb);
    if (code < 0)
        return fail(u"Cannot write the file"_qs, code);
    // Frees the contexts; avio_closep has already nulled pb, so close() does not close the file
    // again.
    close();
    return true;
}

// Safe to repeat from fail(), finish() or the destructor: each free call nulls its pointer and
// m_format is nulled by hand, so nothing is freed twice.
void AudioFileWriter::close() {
    m_headerWritten = false;
    if (!m_av)
        return;
    if (m_format && m_format->pb)
        m_av->avio_closep(&m_format->pb);
    if (m_format) {
        m_av->avformat_free_context(m_format);
        m_format = nullptr;
        m_stream = nullptr;
    }
    m_av->avcodec_free_context(&m_codec);
    m_av->av_frame_free(&m_frame);
    m_av->av_packet_free(&m_packet);
}

} // namespace tavrin
