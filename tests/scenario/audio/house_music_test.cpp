// The house screen's music, heard in the audio trace of a headless run with
// the generated assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("burrow-audio-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<nlohmann::json> trace_lines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(HouseMusicScenario, StartsLoopingOnTheHouseScreen) {
    const char* build = std::getenv("BURROW_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    TempDir dir;
    const fs::path data = dir.path() / "data", trace = dir.path() / "trace.jsonl", script = dir.path() / "play.txt";
    std::ofstream(script) << "wait 10\nexpect room rm_menu\nwait 20\n";
    const std::string cmd = std::string(BURROWLAND_EXE) + " --headless --device-lang en --data-dir " + data.string() +
                            " --assets " + (fs::path(build) / "assets").string() + " --audio-trace " +
                            trace.string() + " --script " + script.string() + " > " +
                            (dir.path() / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << std::ifstream(dir.path() / "out.txt").rdbuf();

    int plays = 0;
    for (const auto& line : trace_lines(trace)) {
        if (line.value("name", "") != "snd_menu_bg") continue;
        EXPECT_EQ(line["ev"], "play") << line.dump();  // neither stopped nor ended while on the house screen
        EXPECT_EQ(line.value("loop", false), true) << line.dump();
        ++plays;
    }
    EXPECT_EQ(plays, 1);
}

}  // namespace
