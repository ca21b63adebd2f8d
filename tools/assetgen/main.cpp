// assetgen: writes the game's whole asset folder, the same bytes on every run.
//   assetgen OUTPUT_DIR [--contact-sheet FILE] [--house-preview FILE] [--ROOM-preview FILE]... [--threads N]
//   assetgen --contact-sheet FILE          (only the sheet)
// A room that has a preview sheet names it after itself: --kitchen-preview.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "tools/assetgen/art/room_art.h"
#include "tools/assetgen/catalog.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/house_preview.h"

namespace {

struct Options {
    std::string output_dir, contact_sheet, house_preview;
    std::map<const assetgen::art::RoomArt*, std::string> room_previews;
    unsigned threads = 0;
};

std::string preview_option(const assetgen::art::RoomArt& room) {
    return "--" + std::string(room.row->name) + "-preview";
}

// The room whose preview the option asks for, if any.
const assetgen::art::RoomArt* previewed_room(const std::string& option) {
    for (const assetgen::art::RoomArt* room : assetgen::art::room_arts())
        if (room->preview && option == preview_option(*room)) return room;
    return nullptr;
}

int usage() {
    std::string rooms;
    for (const assetgen::art::RoomArt* room : assetgen::art::room_arts())
        if (room->preview) rooms += " [" + preview_option(*room) + " FILE]";
    std::fprintf(stderr, "usage: assetgen [OUTPUT_DIR] [--contact-sheet FILE] [--house-preview FILE]%s [--threads N]\n",
                 rooms.c_str());
    return 2;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--contact-sheet" && has_value)
            options.contact_sheet = argv[++i];
        else if (arg == "--house-preview" && has_value)
            options.house_preview = argv[++i];
        else if (const assetgen::art::RoomArt* room = previewed_room(arg); room && has_value)
            options.room_previews[room] = argv[++i];
        else if (arg == "--threads" && has_value)
            options.threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (!arg.empty() && arg[0] != '-' && options.output_dir.empty())
            options.output_dir = arg;
        else
            return false;
    }
    return !(options.output_dir.empty() && options.contact_sheet.empty() && options.house_preview.empty() &&
             options.room_previews.empty());
}

// Replaces the file with the picture's PNG bytes.
void write_picture(const std::string& file, const assetgen::Canvas& picture) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = picture.png();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers both
    // opening and writing.
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return usage();
    try {
        const auto start = std::chrono::steady_clock::now();
        const assetgen::OutFiles files = assetgen::run_jobs(assetgen::all_jobs(), options.threads);
        if (!options.output_dir.empty()) assetgen::write_files(options.output_dir, files);
        if (!options.contact_sheet.empty()) write_picture(options.contact_sheet, assetgen::contact_sheet(files));
        if (!options.house_preview.empty()) write_picture(options.house_preview, assetgen::house_preview(files));
        for (const auto& [room, file] : options.room_previews) write_picture(file, room->preview());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        eng::log::line("assetgen: " + std::to_string(files.size()) + " files in " + std::to_string(seconds) + " s");
    } catch (const std::exception& e) {
        eng::log::error(std::string("assetgen: ") + e.what());
        return 1;
    }
    return 0;
}
