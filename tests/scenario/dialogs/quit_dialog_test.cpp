// The quit dialog of the house screen, played through the executable: the
// back key opens it, "Yes" ends the game at once and cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("burrow-dialogs-" + std::to_string(std::random_device{}()))) {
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

// Runs the script; the exit status, with the output in `out`.
int play(const TempDir& dir, const std::string& script, std::string& out) {
    const fs::path file = dir.path() / "play.txt", log = dir.path() / "out.txt";
    std::ofstream(file) << script;
    const std::string cmd = std::string(BURROWLAND_EXE) + " --headless --device-lang en --data-dir " +
                            (dir.path() / "data").string() + " --assets " +
                            (fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets").string() + " --script " +
                            file.string() + " > " + log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    out = text.str();
    return status;
}

TEST(QuitDialogScenario, YesEndsTheGameWithTheSettingsOnDisk) {
    TempDir dir;
    std::string out;
    // "Yes" stands at the quit dialog's button slot; the dump after it is never reached.
    ASSERT_EQ(play(dir,
                   "wait 30\nexpect room rm_menu\nback\nwait 3\ntap 508 354.5\nwait 30\ndump " +
                       (dir.path() / "after.json").string() + "\n",
                   out),
              0)
        << out;
    EXPECT_FALSE(fs::exists(dir.path() / "after.json")) << out;
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "setting.json"));
}

TEST(QuitDialogScenario, BackKeyTwiceLeavesTheGameRunning) {
    TempDir dir;
    std::string out;
    ASSERT_EQ(play(dir,
                   "wait 30\nback\nwait 3\nback\nwait 3\ntap 508 354.5\nwait 12\nexpect room rm_menu\ndump " +
                       (dir.path() / "after.json").string() + "\n",
                   out),
              0)
        << out;
    EXPECT_TRUE(fs::exists(dir.path() / "after.json")) << out;
}

}  // namespace
