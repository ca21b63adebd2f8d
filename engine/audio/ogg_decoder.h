#pragma once
// Where a sound's Ogg Vorbis bytes come from (a file, or a built-in sound held
// in memory), and a decoder that reads it as stereo float frames.
#include <memory>
#include <string>
#include <vector>

namespace eng::audio {

struct SoundSource {
    std::string name;                                         // what debug lines and the trace call it
    std::string path;                                         // the file, empty for a built-in sound
    std::shared_ptr<const std::vector<unsigned char>> bytes;  // a built-in sound's data
};

struct SoundInfo {
    int rate = 0;
    int channels = 0;
    double length_seconds = 0.0;
};

class OggDecoder {
public:
    // Opens the source and reads its headers and length without decoding audio;
    // nullptr on failure, with the reason in `error`.
    static std::unique_ptr<OggDecoder> open(const SoundSource& source, std::string& error);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    const SoundInfo& info() const;

    // Decodes up to max_frames and writes them to out (room for max_frames) as
    // L R frames (mono is doubled, channels past the second are dropped).
    // Returns the frames decoded, 0 at the end of the sound, -1 when the
    // stream is damaged.
    long read_stereo(int max_frames, float* out);

    // Goes back to the first sample; false if the stream cannot seek there.
    bool rewind();

    struct Impl;

private:
    explicit OggDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::audio
