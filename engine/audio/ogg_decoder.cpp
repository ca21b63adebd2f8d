#include "engine/audio/ogg_decoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "engine/core/regular_file.h"

// Our own read callbacks replace vorbisfile's static ones, which would be unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace eng::audio {

// The data source behind the callbacks: an open file or a cursor over bytes.
struct OggDecoder::Impl {
    std::FILE* file = nullptr;
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    long cursor = 0;
    OggVorbis_File vorbis{};
    bool opened = false;
    SoundInfo info;

    // ov_clear comes first, while the source is still there. `opened` guards it because a failed
    // ov_open_callbacks has already cleaned up its own struct.
    ~Impl() {
        if (opened) ov_clear(&vorbis);
        if (file != nullptr) std::fclose(file);
    }
};

namespace {

using Impl = OggDecoder::Impl;

std::size_t read_source(void* buffer, std::size_t size, std::size_t count, void* data) {
    auto* impl = static_cast<Impl*>(data);
    if (impl->file != nullptr) return std::fread(buffer, size, count, impl->file);
    const long total = static_cast<long>(impl->bytes->size());
    const std::size_t wanted = size * count;
    const auto n = std::min<std::size_t>(wanted, static_cast<std::size_t>(total - impl->cursor));
    if (n == 0) return 0;  // an empty sound has no data to copy from
    std::memcpy(buffer, impl->bytes->data() + impl->cursor, n);
    impl->cursor += static_cast<long>(n);
    return size == 0 ? 0 : n / size;
}

// The end itself is a valid target, since vorbisfile seeks there to measure the stream. With 100
// bytes, -10 from SEEK_END lands on 90, while +1 gives 101 and is refused with the cursor unmoved.
// A source that cannot seek has no total time, so open() rejects it.
int seek_source(void* data, ogg_int64_t offset, int whence) {
    auto* impl = static_cast<Impl*>(data);
    if (impl->file != nullptr) return std::fseek(impl->file, static_cast<long>(offset), whence);
    const long total = static_cast<long>(impl->bytes->size());
    const long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? impl->cursor : total;
    const long target = base + static_cast<long>(offset);
    if (target < 0 || target > total) return -1;
    impl->cursor = target;
    return 0;
}

long tell_source(void* data) {
    auto* impl = static_cast<Impl*>(data);
    return impl->file != nullptr ? std::ftell(impl->file) : impl->cursor;
}

// The closing is Impl's, so that a failed open closes the file too.
const ov_callbacks vorbis_callbacks{read_source, seek_source, nullptr, tell_source};

const char* describe(int code) {
    switch (code) {
        case OV_EREAD: return "read error";
        case OV_ENOTVORBIS: return "not Ogg Vorbis";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADHEADER: return "damaged Vorbis header";
        case OV_EFAULT: return "decoder fault";
        default: return "cannot open stream";
    }
}

}  // namespace

OggDecoder::OggDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
OggDecoder::~OggDecoder() = default;

std::unique_ptr<OggDecoder> OggDecoder::open(const SoundSource& source, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (source.bytes) {
        impl->bytes = source.bytes;
    } else {
        const int fd = open_regular_file(source.path);
        impl->file = fd < 0 ? nullptr : ::fdopen(fd, "rb");
        if (impl->file == nullptr) {
            if (fd >= 0) ::close(fd);
            error = "file not found, unreadable or not a regular file";
            return nullptr;
        }
    }
    const int result = ov_open_callbacks(impl.get(), &impl->vorbis, nullptr, 0, vorbis_callbacks);
    if (result != 0) {
        error = describe(result);
        return nullptr;
    }
    impl->opened = true;
    const vorbis_info* info = ov_info(&impl->vorbis, -1);
    const double length = ov_time_total(&impl->vorbis, -1);
    // A file cut short after its headers opens, but holds no sound.
    if (info == nullptr || info->channels < 1 || info->rate <= 0 || length <= 0.0) {
        error = "no audio in the stream";
        return nullptr;
    }
    impl->info = SoundInfo{static_cast<int>(info->rate), info->channels, length};
    return std::unique_ptr<OggDecoder>(new OggDecoder(std::move(impl)));
}

const SoundInfo& OggDecoder::info() const { return impl_->info; }

long OggDecoder::read_stereo(int max_frames, float* out) {
    // A hole (lost or damaged pages) is skipped; the read after it goes on.
    constexpr int max_holes = 64;
    float** pcm = nullptr;
    int link = 0;
    long frames = OV_HOLE;
    for (int holes = 0; frames == OV_HOLE && holes < max_holes; ++holes) {
        frames = ov_read_float(&impl_->vorbis, &pcm, max_frames, &link);
    }
    if (frames <= 0) return frames == 0 ? 0 : -1;
    const vorbis_info* info = ov_info(&impl_->vorbis, link);
    const float* left = pcm[0];
    const float* right = info != nullptr && info->channels > 1 ? pcm[1] : pcm[0];
    for (long i = 0; i < frames; ++i) {
        *out++ = left[i];
        *out++ = right[i];
    }
    return frames;
}

bool OggDecoder::rewind() { return ov_pcm_seek(&impl_->vorbis, 0) == 0; }

}  // namespace eng::audio
