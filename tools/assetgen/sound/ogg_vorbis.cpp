#include "tools/assetgen/sound/ogg_vorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen::sound {

namespace {

// Owns the libvorbis and libogg state of one encoding.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;

    Encoder(const Pcm& pcm, std::uint32_t serial, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, pcm.rate, quality) != 0) {
            // A constructor that throws gets no destructor call, so the one structure set up so
            // far is cleared here.
            vorbis_info_clear(&info);
            throw std::runtime_error("vorbis encoder refused the settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, static_cast<int>(serial));
    }
    // Tears down in reverse order of setup, since the block refers to the analysis state and that
    // state refers to the info.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // A page only points into the stream's own buffers, so its bytes are copied before the next
    // libogg call.
    void append(const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    // Flushing forces the three headers out even though they don't fill a page, so audio starts on
    // a fresh page as the format demands.
    void write_headers() {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page)) append(page);
    }

    // Samples too few for a block stay in the analysis state, and packets too few for a page stay
    // in the stream, both until a later call.
    void drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append(page);
            }
        }
    }

    void finish() {
        vorbis_analysis_wrote(&dsp, 0);  // end of stream
        drain();
        ogg_page page;
        while (ogg_stream_flush(&stream, &page)) append(page);
    }
};

}  // namespace

std::string encode_ogg(const Pcm& pcm, std::uint32_t serial, float quality) {
    Encoder encoder(pcm, serial, quality);
    encoder.write_headers();
    constexpr std::size_t kChunk = 4096;
    // 10000 samples go in as 4096, 4096 and 1808. The count is never zero here, which matters
    // because writing zero samples ends the stream.
    for (std::size_t at = 0; at < pcm.samples.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, pcm.samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(pcm.samples[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(n));
        encoder.drain();
    }
    encoder.finish();
    return std::move(encoder.bytes);
}

Pcm decode_ogg(const std::string& bytes) {
    struct Source {
        const std::string* bytes;
        std::size_t at;
    } source{&bytes, 0};
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* out, size_t size, size_t count, void* data) -> size_t {
        auto* s = static_cast<Source*>(data);
        const size_t n = std::min(size * count, s->bytes->size() - s->at);
        std::memcpy(out, s->bytes->data() + s->at, n);
        s->at += n;
        return size ? n / size : 0;
    };
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) throw std::runtime_error("no Ogg Vorbis stream");
    Pcm pcm;
    pcm.rate = static_cast<int>(ov_info(&file, -1)->rate);
    const int channels = ov_info(&file, -1)->channels;
    for (long n = 0; channels == 1;) {
        float** decoded = nullptr;
        int section = 0;
        if ((n = ov_read_float(&file, &decoded, 4096, &section)) <= 0) break;
        pcm.samples.insert(pcm.samples.end(), decoded[0], decoded[0] + n);
    }
    ov_clear(&file);
    if (channels != 1) throw std::runtime_error("not a mono stream");
    return pcm;
}

std::uint32_t serial_for(const std::string& path) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : path) hash = (hash ^ c) * 16777619u;
    // Dropping the top bit keeps the serial non-negative when it is cast to int for libogg. Two
    // paths can still share a hash.
    return hash & 0x7fffffff;
}

}  // namespace assetgen::sound
