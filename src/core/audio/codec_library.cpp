#include "codec_library.h"

#include <QDebug>

#include <dlfcn.h>

#include <vector>

namespace tavrin {

namespace {

// The major versions this program was built against: another one may lay out its structures differently.
constexpr const char* kLibraryFiles[] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
};

struct LoadResult {
    CodecLibrary library;
    QString error;
    bool loaded = false;
};

LoadResult load() {
    LoadResult result;
    std::vector<void*> handles;
    for (const char* file : kLibraryFiles) {
        void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            result.error = u"Cannot load the audio codecs: "_qs + QString::fromLocal8Bit(dlerror());
            return result;
        }
        handles.push_back(handle);
    }
    // Each file's own dependencies are searched too: libavcodec and libavutil come with libavformat.
    const auto find = [&handles](const char* name) -> void* {
        for (void* handle : handles) {
            if (void* symbol = dlsym(handle, name))
                return symbol;
        }
        return nullptr;
    };
    CodecLibrary& library = result.library;
#define TAVRIN_CODEC_RESOLVE(name)                                                                           \
    library.name = reinterpret_cast<decltype(&::name)>(find(#name));                                         \
    if (!library.name) {                                                                                     \
        result.error = u"Cannot load the audio codecs: " #name " is missing"_qs;                             \
        return result;                                                                                       \
    }
    TAVRIN_CODEC_FUNCTIONS(TAVRIN_CODEC_RESOLVE)
#undef TAVRIN_CODEC_RESOLVE
    // Failures reach callers as text; libav's own console chatter would run on the decoder thread.
    library.av_log_set_level(AV_LOG_QUIET);
    result.loaded = true;
    return result;
}

} // namespace

const CodecLibrary* CodecLibrary::get(QString* error) {
    static const LoadResult result = [] {
        LoadResult loaded = load();
        if (!loaded.loaded)
            qDebug().noquote() << u"[CodecLibrary] "_qs + loaded.error;
        return loaded;
    }();
    if (!result.loaded && error)
        *error = result.error;
    return result.loaded ? &result.library : nullptr;
}

} // namespace tavrin
