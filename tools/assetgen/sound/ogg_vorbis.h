#pragma once
// Encodes mono PCM as an Ogg Vorbis file in memory. The stream serial is
// given by the caller, so the same samples always give the same bytes.
#include <cstdint>
#include <string>

#include "tools/assetgen/sound/synth.h"

namespace assetgen::sound {

// quality: libvorbis' VBR quality from -0.1 to 1.
std::string encode_ogg(const Pcm& pcm, std::uint32_t serial, float quality = 0.4f);

// The samples of a mono Ogg Vorbis file held in memory, as a player decodes
// them; throws for anything else.
Pcm decode_ogg(const std::string& bytes);

// A serial derived from a file's path, so each file has its own but never a random one.
std::uint32_t serial_for(const std::string& path);

}  // namespace assetgen::sound
