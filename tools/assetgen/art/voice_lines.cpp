// The English voice lines of every room go to "sound/", where a voice pack's
// "sound/<code>/" is searched first and so overrides each of them. A line
// said while the hamster acts has to be over before the action is.
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/sound/ogg_vorbis.h"
#include "tools/assetgen/voice/line_windows.h"
#include "tools/assetgen/voice/speak_line.h"

namespace assetgen::art {

void add_voice_line_jobs(std::vector<Job>& jobs) {
    for (const voice::VoiceLine& line : voice::read_voice_lines(voice::generator_folder())) {
        const std::string path = voice::asset_path(line);
        jobs.push_back({path, [line, path] {
                            OutFiles out{{path, voice::spoken_ogg(line, "en", path)}};
                            voice::check_line_fits(line, "en", sound::decode_ogg(out[0].bytes).seconds());
                            return out;
                        }});
    }
}

}  // namespace assetgen::art
