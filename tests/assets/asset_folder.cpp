#include "tests/assets/asset_folder.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/platform/pack_archive.h"
#include "engine/platform/pack_index.h"

namespace asset_check {

namespace {

std::string build_path(const std::string& rel) {
    const char* build = std::getenv("BURROW_BINARY_DIR");
    return std::string(build ? build : ".") + "/" + rel;
}

}  // namespace

std::string asset_path(const std::string& rel) { return build_path("assets/" + rel); }

std::string packs_path(const std::string& rel) { return build_path("packs/" + rel); }

void unpack_voice_pack(const std::string& code, const std::filesystem::path& folder) {
    std::ifstream in(packs_path("index.json"));
    const auto index = eng::platform::parse_pack_index(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(index);
    const eng::platform::PackEntry* pack = index->find(code);
    ASSERT_NE(pack, nullptr) << code;
    ASSERT_EQ(eng::platform::unpack_pack(packs_path(pack->archive), folder, pack->files), "") << code;
}

eng::skel::FileAccess asset_files() {
    return {
        [](const std::string& rel) -> std::optional<std::string> {
            std::ifstream in(asset_path(rel), std::ios::binary);
            if (!in) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(in), {});
        },
        [](const std::string& rel) { return std::filesystem::is_regular_file(asset_path(rel)); },
    };
}

std::string test_name(const std::string& path) {
    std::string name = path;
    // The cast keeps bytes above 127 from reaching isalnum as negative values, which is undefined.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// GoogleTest finds these by argument-dependent lookup, so they must stay in the rows' namespace.
void PrintTo(const Picture& row, std::ostream* out) { *out << row.path; }
void PrintTo(const Skeleton& row, std::ostream* out) { *out << row.path; }
void PrintTo(const Sound& row, std::ostream* out) { *out << row.path; }

}  // namespace asset_check
