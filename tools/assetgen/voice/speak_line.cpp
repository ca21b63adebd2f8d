#include "tools/assetgen/voice/speak_line.h"

#include "tools/assetgen/sound/level.h"
#include "tools/assetgen/sound/ogg_vorbis.h"
#include "tools/assetgen/sound/speech.h"

namespace assetgen::voice {

std::string asset_path(const VoiceLine& line) { return "sound/" + line.name + ".ogg"; }

std::string pack_file(const VoiceLine& line) { return line.pack_name + ".ogg"; }

std::string spoken_ogg(const VoiceLine& line, const std::string& code, const std::string& serial_path) {
    const Speech said = speech(line, code);
    sound::VoiceSettings settings;
    settings.voice = said.voice;
    return sound::levelled_ogg(sound::speak(said.text, settings), sound::Kind::voice, sound::serial_for(serial_path));
}

}  // namespace assetgen::voice
