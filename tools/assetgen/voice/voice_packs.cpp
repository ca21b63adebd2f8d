#include "tools/assetgen/voice/voice_packs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/platform/pack_archive.h"
#include "engine/platform/pack_index.h"
#include "engine/platform/sha256.h"
#include "tools/assetgen/job_runner.h"
#include "tools/assetgen/sound/ogg_vorbis.h"
#include "tools/assetgen/voice/line_windows.h"
#include "tools/assetgen/voice/speak_line.h"

namespace assetgen::voice {
namespace {

namespace fs = std::filesystem;

std::string cache_key(const VoiceLine& line, const std::string& code, const std::string& serial_path) {
    const Speech said = speech(line, code);
    return eng::platform::sha256_hex(std::string(kSpeechRecipe) + '\n' + said.voice + '\n' + serial_path + '\n' +
                                     said.text) +
           ".ogg";
}

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

OutFiles build_voice_packs(const std::vector<VoiceLine>& lines, const fs::path& cache, unsigned threads) {
    std::vector<std::string> codes(languages().begin() + 1, languages().end());  // English ships with the game
    // One job per line and language: from the cache, or spoken and put into it.
    std::vector<Job> jobs;
    std::set<std::string> used;
    for (const std::string& code : codes)
        for (const VoiceLine& line : lines) {
            const std::string file = pack_file(line), serial_path = "sound/" + code + "/" + file;
            const std::string key = cache_key(line, code, serial_path);
            used.insert(key);
            jobs.push_back({code + "/" + file, [=] {
                                OutFiles out;
                                if (fs::exists(cache / key)) {
                                    out = {{code + "/" + file, read_all(cache / key)}};
                                } else {
                                    out = {{code + "/" + file, spoken_ogg(line, code, serial_path)}};
                                    write_files(cache, {{key, out[0].bytes}});
                                }
                                check_line_fits(line, code, sound::decode_ogg(out[0].bytes).seconds());
                                return out;
                            }});
        }
    const OutFiles spoken = run_jobs(jobs, threads);  // sorted by "<code>/<file>"

    // Lines no longer spoken leave the cache.
    std::error_code ec;
    std::vector<fs::path> stale;
    for (auto it = fs::directory_iterator(cache, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (!used.count(it->path().filename().string())) stale.push_back(it->path());
    for (const fs::path& p : stale) fs::remove(p, ec);

    OutFiles out;
    eng::platform::PackIndex index;
    for (const std::string& code : codes) {
        std::vector<eng::platform::TarEntry> entries;
        std::vector<std::string> files;
        for (const OutFile& f : spoken)
            if (f.path.starts_with(code + "/")) {
                entries.emplace_back(f.path.substr(code.size() + 1), f.bytes);
                files.push_back(entries.back().name);
            }
        std::string tar = eng::platform::write_tar(entries);
        index.packs.push_back(
            {code, kPackVersion, std::int64_t(tar.size()), eng::platform::sha256_hex(tar), code + ".tar", files});
        out.push_back({code + ".tar", std::move(tar)});
    }
    out.push_back({"index.json", eng::platform::pack_index_json(index)});
    return out;
}

}  // namespace assetgen::voice
