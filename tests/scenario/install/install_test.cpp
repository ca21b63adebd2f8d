// Installed as a family would install it: the executable, its assets and
// voice packs, the launcher, the icons and the AppStream metadata under a
// prefix; the installed game finds its own files with no flag.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/temp_dir.h"

// Installs the built game into a temporary prefix with CMake's install step, then checks the
// result from outside, by the exit codes, output and files of real processes. A fixture repeats
// the install before each test, so no test sees another's prefix or data folder. Every process,
// the install included, goes through one helper that waits for it to end and hands back its exit
// code and combined output. The desktop files are checked for presence first, and by the system's
// validators only where both are found.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

struct Result {
    // Stays -1 when the program could not be started or was ended by a signal, so a check against
    // 0 fails in those cases too.
    int exit_code = -1;
    std::string output;
};

// Runs a program (found on PATH when not a path) with its output kept.
Result run(const std::vector<std::string>& words, const fs::path& dir) {
    // Each call truncates the same log, so the output has to be read back before the next run in
    // that folder.
    const fs::path log = dir / "out.txt";
    // A private copy, because argv wants writable char pointers; they point into these strings,
    // which must stay alive and unmoved until the spawn.
    std::vector<std::string> w = words;
    std::vector<char*> argv;
    for (std::string& s : w) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must come after the open: stderr becomes a copy of descriptor 1, which by then is the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    Result r;
    int status = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 && waitpid(pid, &status, 0) == pid &&
        WIFEXITED(status))
        r.exit_code = WEXITSTATUS(status);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(log);
    r.output.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // With "/bin:/usr/bin" (13 characters) the pieces are 0 to 4 and 5 to 13; then at is 14 and
    // the loop ends.
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        if (fs::exists(fs::path(dirs.substr(at, end - at)) / program)) return true;
        at = end + 1;
    }
    return false;
}

class Installed : public ::testing::Test {
protected:
    TempDir dir;
    // Declared after dir, since its initialiser uses it.
    fs::path prefix = dir / "prefix";

    void SetUp() override {
        const Result r =
            run({BURROW_CMAKE, "--install", std::getenv("BURROW_BINARY_DIR"), "--prefix", prefix.string()}, dir.path());
        ASSERT_EQ(r.exit_code, 0) << r.output;
    }
    fs::path game() const { return prefix / "bin/burrowland"; }
};

TEST_F(Installed, TheGameFindsItsAssetsAndRuns) {
    const Result paths = run({game().string(), "--print-paths"}, dir.path());
    ASSERT_EQ(paths.exit_code, 0) << paths.output;
    // The closing quote is part of the search, so a longer path that merely begins this way does
    // not match.
    EXPECT_NE(paths.output.find("\"assets\":\"" + (prefix / "share/burrowland/assets").string() + "\""),
              std::string::npos)
        << paths.output;
    const fs::path data = dir / "data";
    const Result played =
        run({game().string(), "--headless", "--frames", "60", "--data-dir", data.string()}, dir.path());
    EXPECT_EQ(played.exit_code, 0) << played.output;
    EXPECT_TRUE(fs::exists(data / "setting.json"));
    const Result version = run({game().string(), "--version"}, dir.path());
    EXPECT_EQ(version.exit_code, 0);
    // An exact match over stdout and stderr together: any extra line fails it.
    EXPECT_EQ(version.output, std::string("Burrowland ") + BURROW_VERSION + "\n");
}

// A first start on a German device takes the German voice pack from the packs installed beside the game.
TEST_F(Installed, AGermanDeviceGetsItsVoicePackFromTheInstalledPacks) {
    const fs::path data = dir / "data";
    const Result played =
        run({game().string(), "--headless", "--frames", "300", "--device-lang", "de", "--data-dir", data.string()},
            dir.path());
    EXPECT_EQ(played.exit_code, 0) << played.output;
    EXPECT_TRUE(fs::exists(data / "sound/de")) << played.output;
}

TEST_F(Installed, TheLauncherIconsAndMetadataAreWhereTheDesktopLooks) {
    const fs::path share = prefix / "share";
    const fs::path desktop = share / "applications" / (std::string(BURROW_APP_ID) + ".desktop");
    const fs::path metainfo = share / "metainfo" / (std::string(BURROW_APP_ID) + ".metainfo.xml");
    ASSERT_TRUE(fs::exists(desktop));
    ASSERT_TRUE(fs::exists(metainfo));
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256", "512x512"})
        EXPECT_TRUE(fs::exists(share / "icons/hicolor" / size / "apps" / (std::string(BURROW_APP_ID) + ".png")))
            << size;
    // Placed after the presence checks, so those count even where the validators are missing.
    if (!on_path("desktop-file-validate") || !on_path("appstreamcli")) GTEST_SKIP() << "no validators installed";
    const Result d = run({"desktop-file-validate", desktop.string()}, dir.path());
    EXPECT_EQ(d.exit_code, 0) << d.output;
    // A warning that leaves the exit code at 0 still fails here.
    EXPECT_EQ(d.output, "");
    const Result a = run({"appstreamcli", "validate", "--no-net", metainfo.string()}, dir.path());
    EXPECT_EQ(a.exit_code, 0) << a.output;
}

}  // namespace
