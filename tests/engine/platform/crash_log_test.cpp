// The bounded log of the latest debug lines (the analytics log is one too):
// dropping its older half never leaves it empty or cut, whenever the process
// is killed, and nothing but a file in its place keeps it from being written.
#include "engine/platform/crash_log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/move_aside.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr std::size_t cap = 2048;

// Appends numbered lines for ever, so that the log drops its older half many
// times a second.
[[noreturn]] void write_for_ever(const fs::path& file) {
    eng::platform::CrashLog log(file, cap, eng::platform::CrashLog::Start::append);
    for (long n = 0;; ++n) log.append("line " + std::to_string(n) + " of the log of a run that will be killed");
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(CrashLog, AKillWhileTheOlderHalfIsDroppedLosesNothingKept) {
    eng::log::set_quiet(true);
    TempDir dir;
    const fs::path file = dir / "crash.log";
    {
        eng::platform::CrashLog before(file, cap);
        for (int n = 0; n < 100; ++n) before.append("line written before the first kill");
    }
    std::mt19937 random(19);
    for (int kill = 0; kill < 80; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) write_for_ever(file);
        ::usleep(std::uniform_int_distribution<useconds_t>(5000, 25000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string text = eng::read_regular_file(file).value_or("");
        // The log held more than its half before the first kill, so the kept half is there.
        EXPECT_GE(text.size(), cap / 4);
        const auto lines = lines_of(text);
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("line ")) << line;
    }
}

// A crash's lines are what a report needs, and the next start must not wipe
// them: each start keeps the run before as crash.log.1, and a run that wrote
// nothing pushes nothing out.
TEST(CrashLog, EachStartKeepsTheLinesOfTheRunBefore) {
    TempDir dir;
    const fs::path file = dir / "crash.log", kept = dir / "crash.log.1";
    const auto run = [&](const std::vector<std::string>& lines) {
        eng::platform::CrashLog log(file, cap);
        for (const std::string& line : lines) log.append(line);
    };
    run({"first run", "it crashed here"});
    run({"second run"});
    EXPECT_EQ(eng::read_regular_file(file), "second run\n");
    EXPECT_EQ(eng::read_regular_file(kept), "first run\nit crashed here\n");
    run({});
    run({});
    EXPECT_EQ(eng::read_regular_file(file), "");
    EXPECT_EQ(eng::read_regular_file(kept), "second run\n");
    run({"third run"});
    run({std::string(cap * 3, 'x')});
    EXPECT_EQ(eng::read_regular_file(kept), "third run\n") << "only one run before is kept";
    EXPECT_LE(eng::read_regular_file(file)->size(), cap + 1) << "each within its bound";
}

TEST(CrashLog, SomethingElseInItsPlaceIsMovedAside) {
    TempDir dir;
    const fs::path file = dir / "crash.log";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // opening it to write would wait for a reader
    {
        eng::platform::CrashLog log(file);
        log.append("written");
    }
    EXPECT_EQ(eng::read_regular_file(file), "written\n");
    ASSERT_EQ(eng::storage::moved_aside(file).size(), 1u);
    EXPECT_TRUE(fs::is_fifo(eng::storage::moved_aside(file).front()));
    // So is something else where the run before is kept.
    fs::create_directory(dir / "crash.log.1");
    eng::platform::CrashLog{file}.append("again");
    EXPECT_EQ(eng::read_regular_file(dir / "crash.log.1"), "written\n");
    EXPECT_EQ(eng::storage::moved_aside(dir / "crash.log.1").size(), 1u);
}

}  // namespace
