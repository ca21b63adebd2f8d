#include "tests/engine/skeleton/fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/skeleton/loader.h"

namespace eng::skel::test {

std::string fixture_text(const std::string& file_name) {
    const char* root = std::getenv("BURROW_SOURCE_DIR");
    const std::string path = std::string(root ? root : ".") + "/tests/engine/skeleton/fixtures/" + file_name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const SkeletonData> fixture_data() {
    static const auto data = [] {
        LoadResult result = load_skeleton(fixture_text("parts.json"), fixture_text("parts.atlas"), "parts");
        if (!result) throw std::runtime_error(result.error);
        return result.data;
    }();
    return data;
}

}  // namespace eng::skel::test
