// The English voice lines of every room go to "sound/", where a voice pack's
// "sound/<code>/" is searched first and so overrides each of them.
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/voice/speak_line.h"

namespace assetgen::art {

void add_voice_line_jobs(std::vector<Job>& jobs) {
    for (const voice::VoiceLine& line : voice::read_voice_lines(voice::voice_lines_folder())) {
        const std::string path = voice::asset_path(line);
        jobs.push_back({path, [line, path] { return OutFiles{{path, voice::spoken_ogg(line, "en", path)}}; }});
    }
}

}  // namespace assetgen::art
