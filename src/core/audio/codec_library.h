/*
 * Names the libav functions the program calls and gathers them into one table of function
 * pointers, so that the codec libraries can be opened at run time instead of being linked in.
 * TAVRIN_CODEC_FUNCTIONS is an X-macro: each name in it is expanded twice, once below to declare a
 * pointer member and once in the loader in codec_library.cpp to look that symbol up by the same
 * name. Code that decodes or writes calls libav only through the pointer get() returns, never
 * through the functions declared in the included headers. All members stay null until a load finds
 * every listed symbol. A failed load is kept, so every later get() call reports the same reason
 * and none tries to load again.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <QString>

namespace tavrin {

// The containers a sound file may come in: the cache's ADTS and transport streams, and the common audio
// files and the audio of common video files a person may add as their own sound. Anything else (playlists,
// images, device inputs) is refused before a demuxer looks at it.
inline constexpr const char* kAudioContainers = "aac,mpegts,wav,mp3,flac,ogg,mov,matroska,aiff,caf,w64,asf";

// The decoder's and the file writer's functions of libavformat, libavcodec, libswresample and libavutil.
#define TAVRIN_CODEC_FUNCTIONS(X)                                                                            \
    X(av_buffer_allocz)                                                                                      \
    X(av_buffer_is_writable)                                                                                 \
    X(av_buffer_ref)                                                                                         \
    X(av_buffer_unref)                                                                                       \
    X(av_channel_layout_default)                                                                             \
    X(av_dict_free)                                                                                          \
    X(av_dict_get)                                                                                           \
    X(av_dict_set)                                                                                           \
    X(av_find_best_stream)                                                                                   \
    X(av_frame_alloc)                                                                                        \
    X(av_frame_free)                                                                                         \
    X(av_frame_get_buffer)                                                                                   \
    X(av_frame_make_writable)                                                                                \
    X(av_frame_unref)                                                                                        \
    X(av_free)                                                                                               \
    X(av_freep)                                                                                              \
    X(av_interleaved_write_frame)                                                                            \
    X(av_log_set_level)                                                                                      \
    X(av_malloc)                                                                                             \
    X(av_packet_alloc)                                                                                       \
    X(av_packet_free)                                                                                        \
    X(av_packet_rescale_ts)                                                                                  \
    X(av_packet_unref)                                                                                       \
    X(av_read_frame)                                                                                         \
    X(av_strerror)                                                                                           \
    X(av_write_trailer)                                                                                      \
    X(avcodec_alloc_context3)                                                                                \
    X(avcodec_find_encoder_by_name)                                                                          \
    X(avcodec_free_context)                                                                                  \
    X(avcodec_open2)                                                                                         \
    X(avcodec_parameters_alloc)                                                                              \
    X(avcodec_parameters_copy)                                                                               \
    X(avcodec_parameters_free)                                                                               \
    X(avcodec_parameters_from_context)                                                                       \
    X(avcodec_parameters_to_context)                                                                         \
    X(avcodec_receive_frame)                                                                                 \
    X(avcodec_receive_packet)                                                                                \
    X(avcodec_send_frame)                                                                                    \
    X(avcodec_send_packet)                                                                                   \
    X(avformat_alloc_context)                                                                                \
    X(avformat_alloc_output_context2)                                                                        \
    X(avformat_close_input)                                                                                  \
    X(avformat_find_stream_info)                                                                             \
    X(avformat_free_context)                                                                                 \
    X(avformat_new_stream)                                                                                   \
    X(avformat_open_input)                                                                                   \
    X(avformat_write_header)                                                                                 \
    X(avio_alloc_context)                                                                                    \
    X(avio_closep)                                                                                           \
    X(avio_context_free)                                                                                     \
    X(avio_open)                                                                                             \
    X(swr_alloc_set_opts2)                                                                                   \
    X(swr_convert)                                                                                           \
    X(swr_free)                                                                                              \
    X(swr_init)

// The codec libraries, loaded the first time a sound is decoded rather than when the program starts: they
// bring in well over a hundred further libraries, which would hold up the window by tens of milliseconds.
struct CodecLibrary {
// A name, not an expression: it cannot take parentheses.
#define TAVRIN_CODEC_POINTER(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    // Each listed name becomes a member `decltype(&::name) name = nullptr;`, typed from the
    // function's own declaration in the libav headers, so that a call through the member is
    // checked against the real signature. For example, av_free becomes a member av_free of type
    // void (*)(void*). A name added to the list gets both its member and its lookup in load(). If
    // the opened libraries lack that symbol, load() stops with the missing name in its error, and
    // no pointer is handed out at all.
    TAVRIN_CODEC_FUNCTIONS(TAVRIN_CODEC_POINTER)
#undef TAVRIN_CODEC_POINTER

    // The loaded library, or null with the reason in *error. Safe from any thread; loads once.
    static const CodecLibrary* get(QString* error = nullptr);
};

} // namespace tavrin
