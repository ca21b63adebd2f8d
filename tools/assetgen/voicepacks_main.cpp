// voicepacks: writes the voice packs of the nineteen languages other than
// English and their index, and a copy of the index for the asset folder.
//   voicepacks PACKS_DIR SHIPPED_INDEX CACHE_DIR [--threads N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "tools/assetgen/voice/voice_packs.h"

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--threads")) {
        std::fprintf(stderr, "usage: voicepacks PACKS_DIR SHIPPED_INDEX CACHE_DIR [--threads N]\n");
        return 2;
    }
    const unsigned threads = argc == 6 ? unsigned(std::strtoul(argv[5], nullptr, 10)) : 0;
    try {
        const auto start = std::chrono::steady_clock::now();
        std::filesystem::create_directories(argv[3]);
        const auto lines = assetgen::voice::read_voice_lines(assetgen::voice::generator_folder());
        const assetgen::OutFiles files = assetgen::voice::build_voice_packs(lines, argv[3], threads);
        assetgen::write_files(argv[1], files);
        const std::filesystem::path shipped = argv[2];
        assetgen::write_files(shipped.parent_path(), {{shipped.filename().string(), files.back().bytes}});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        eng::log::line("voicepacks: " + std::to_string(files.size() - 1) + " packs of " + std::to_string(lines.size()) +
                       " lines in " + std::to_string(seconds) + " s");
    } catch (const std::exception& e) {
        eng::log::error(std::string("voicepacks: ") + e.what());
        return 1;
    }
    return 0;
}
