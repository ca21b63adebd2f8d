// A process killed at any moment of an install leaves the old pack or the new
// one, whole, and the next start tidies what it left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/pack_install.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

std::vector<std::string> names(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("line_" + std::to_string(i) + ".ogg");
    return out;
}

// The tag of the pack whose files fill the folder, or "" when it is a mix or incomplete.
std::string whole_pack(const fs::path& folder, const std::vector<std::string>& files) {
    std::string tag;
    std::size_t count = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name == ".pack") continue;
        ++count;
        std::ifstream in(e.path(), std::ios::binary);
        std::string head(5, '\0');
        in.read(head.data(), 5);
        const std::string t = head.substr(4, 1);
        if (!tag.empty() && t != tag) return "";
        tag = t;
    }
    return count == files.size() ? tag : "";
}

TEST(PackInstall, AKillDuringAnInstallLeavesTheOldPackOrTheNewOne) {
    TempDir dir;
    const auto files = names(60);
    const MadePack a = sound_pack("de", files, "A", 1, 30000), b = sound_pack("de", files, "B", 2, 30000);
    std::ofstream(dir / "A.tar", std::ios::binary) << a.bytes;
    std::ofstream(dir / "B.tar", std::ios::binary) << b.bytes;
    const fs::path root = dir / "data";
    ASSERT_EQ(eng::platform::install_pack(root, a.entry, dir / "A.tar"), "");

    std::mt19937 random(20);
    int killed_midway = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Installs the two packs in turn until it is killed.
            for (int i = 0;; ++i) {
                const bool second = i % 2 == 0;
                eng::platform::install_pack(root, second ? b.entry : a.entry, dir / (second ? "B.tar" : "A.tar"));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (fs::exists(root / "sound" / ".staging-de")) ++killed_midway;

        eng::platform::recover_pack_installs(root);
        const std::string tag = whole_pack(root / "sound" / "de", files);
        ASSERT_TRUE(tag == "A" || tag == "B") << "round " << round;
        const auto marker = eng::platform::installed_pack(root, "de").marker;
        EXPECT_EQ(marker.sha256, tag == "A" ? a.entry.sha256 : b.entry.sha256) << "round " << round;
        for (const auto& e : fs::directory_iterator(root / "sound"))
            EXPECT_EQ(e.path().filename(), "de") << "round " << round;
    }
    EXPECT_GT(killed_midway, 0);  // the kills did land inside installs
}

}  // namespace
