/*
 * Feeds the string to libvorbisfile through a read callback and gathers the first channel block by
 * block; bytes that do not open as Vorbis give a zero rate and no samples.
 */
#pragma once
// Decodes an Ogg Vorbis file held in memory, for checking what the generator wrote.
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <string>
#include <vector>

namespace assetgen_test {

struct Decoded {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // the first channel
};

inline Decoded decode_ogg(const std::string& bytes) {
    struct Source {
        const std::string* bytes;
        std::size_t at;
    } source{&bytes, 0};
    // With no seek callback set, vorbisfile treats the source as a stream it can only read
    // forwards.
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* out, size_t size, size_t count, void* data) -> size_t {
        auto* s = static_cast<Source*>(data);
        const size_t n = std::min(size * count, s->bytes->size() - s->at);
        std::memcpy(out, s->bytes->data() + s->at, n);
        s->at += n;
        return size ? n / size : 0;
    };
    OggVorbis_File file;
    Decoded decoded;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return decoded;
    decoded.rate = static_cast<int>(ov_info(&file, -1)->rate);
    decoded.channels = ov_info(&file, -1)->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        // Zero is the end of the stream and a negative value an error; either one stops the loop
        // and keeps the samples decoded so far.
        if (n <= 0) break;
        decoded.samples.insert(decoded.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return decoded;
}

}  // namespace assetgen_test
