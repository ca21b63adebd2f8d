/*
 * Makes the sound files that the audio tests play: sine computes interleaved samples, encode_ogg
 * turns them into an Ogg Vorbis file in memory, and write_file stores the bytes. TempDir::add
 * joins the last two steps in a folder that lives as long as its object. Failures to set up the
 * encoder or to write are thrown, so a test does not go on with a bad fixture.
 */
#include "tests/engine/audio/ogg_fixture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include <unistd.h>
#include <vorbis/vorbisenc.h>

namespace eng::audio::fixture {

std::vector<float> sine(double seconds, int rate, int channels, double frequency, float amplitude, bool left_only) {
    // Rounded, because a product such as 0.3 * 44100 may land just below the whole number and lose
    // a frame if cut off.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> samples(frames * static_cast<std::size_t>(channels), 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
        // With left_only the other channels keep the zeros they were created with.
        for (int c = 0; c < (left_only ? 1 : channels); ++c) samples[i * channels + c] = value;
    }
    return samples;
}

namespace {

// Copies the page at once, since its memory belongs to the stream and is reused by later calls.
void append_page(const ogg_page& page, std::vector<unsigned char>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<unsigned char> encode_ogg(const std::vector<float>& interleaved, int channels, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // One stream per file, so a fixed serial number is enough.
    ogg_stream_init(&stream, 1);

    std::vector<unsigned char> out;
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    // A Vorbis decoder needs the three headers in this order. The flush then closes their last
    // page even if it is not full, so that audio begins on a fresh page.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append_page(page, out);

    // Pulls every finished block through the encoder into pages.
    const auto drain = [&] {
        // One chunk of input may finish several blocks or none, so each stage is emptied before
        // the next chunk.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append_page(page, out);
            }
        }
    };
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kChunk = 1024;
    for (std::size_t at = 0; at < frames; at += kChunk) {
        // The last chunk may be short: 2205 frames go in as 1024, 1024 and 157.
        const std::size_t n = std::min(kChunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            // The encoder wants one array per channel, so the interleaved samples are pulled apart
            // here.
            for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(at + i) * channels + c];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Writing zero samples tells the encoder that the input has ended. Only then does it release
    // its final blocks, which the second drain collects.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) append_page(page, out);
    // Released in the reverse order of their setup, as the block and the encoder state still refer
    // to what was set up before them.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

void write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so this check also catches a path
    // that cannot be opened.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at the same time, and the counter separates
    // folders within one of them.
    path_ = std::filesystem::temp_directory_path() /
            ("burrow_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure there instead of throwing, which would end
    // the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::add(const std::string& file_name, const std::vector<float>& interleaved, int channels,
                         int rate) const {
    const auto file = path_ / file_name;
    write_file(file, encode_ogg(interleaved, channels, rate));
    return file.string();
}

}  // namespace eng::audio::fixture
