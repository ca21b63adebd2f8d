// Any bytes as an Ogg Vorbis sound: refused, or a sound that plays to its
// end or stops at damage, and plays again from its start, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ogg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace eng::audio;
    const SoundSource source{"fuzz", "", std::make_shared<const std::vector<unsigned char>>(bytes, bytes + size)};
    std::string error;
    const auto decoder = OggDecoder::open(source, error);
    if (!decoder) return 0;
    constexpr int frames = 1024;
    std::vector<float> out(frames * 2);
    for (int pass = 0; pass < 2; ++pass) {
        // A few seconds at most: a tiny file may still declare hours of silence.
        for (int reads = 0; reads < 256 && decoder->read_stereo(frames, out.data()) > 0; ++reads) {}
        if (!decoder->rewind()) break;
    }
    return 0;
}
