/*
 * Checks how FileArea maps relative names onto two roots: reads look in the writable root and then
 * in the assets, writes go only to the writable root, and names that could lead outside are
 * refused. The fixture fills both roots and a folder beside them with differing content, so what
 * is read tells where it came from.
 */
#include "engine/storage/file_area.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/text_file.h"
#include "tests/engine/storage/temp_folder.h"

namespace eng::storage {
namespace {

using testing::TempFolder;

class FileAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::set_quiet(true);
        ASSERT_TRUE(write_file_atomic(assets / "both.txt", "asset"));
        ASSERT_TRUE(write_file_atomic(assets / "sound/en/hello.ogg", "asset voice"));
        ASSERT_TRUE(write_file_atomic(data / "both.txt", "data"));
        ASSERT_TRUE(write_file_atomic(data / "sound/de/hallo.ogg", "pack voice"));
        ASSERT_TRUE(write_file_atomic(outside / "secret.txt", "outside"));
    }

    // Declared first because the three paths below are built from it, and members are initialised
    // in order of declaration.
    TempFolder temp;
    std::filesystem::path data = temp / "data";
    std::filesystem::path assets = temp / "assets";
    std::filesystem::path outside = temp / "outside";
};

TEST_F(FileAreaTest, FindsTheWritableRootFirstThenTheAssets) {
    const FileArea area(data, assets);
    EXPECT_EQ(area.find("both.txt"), data / "both.txt");
    EXPECT_EQ(area.find("sound/en/hello.ogg"), assets / "sound/en/hello.ogg");
    EXPECT_EQ(area.find("sound/de/hallo.ogg"), data / "sound/de/hallo.ogg");
    // The dot and the doubled slash are harmless and are normalised, not refused.
    EXPECT_EQ(area.find("./sound//de/hallo.ogg"), data / "sound/de/hallo.ogg");
    EXPECT_EQ(area.find("missing.txt"), std::nullopt);
    EXPECT_TRUE(area.exists("sound/en/hello.ogg"));
    EXPECT_FALSE(area.exists("sound/fr/bonjour.ogg"));
    EXPECT_EQ(read_text(area, "both.txt"), "data");
    EXPECT_EQ(read_text(area, "missing.txt"), std::nullopt);
}

TEST_F(FileAreaTest, WritesGoToTheWritableRoot) {
    const FileArea area(data, assets);
    EXPECT_EQ(area.writable("first_start.txt"), data / "first_start.txt");
    ASSERT_TRUE(write_text(area, "sound/en/hello.ogg", "replaced"));
    EXPECT_EQ(read_text(area, "sound/en/hello.ogg"), "replaced");
    // The asset is only shadowed: reads now meet the copy in the writable root first.
    EXPECT_EQ(read_regular_file(assets / "sound/en/hello.ogg"), "asset voice");
}

TEST_F(FileAreaTest, RefusesPathsThatCouldLeaveTheArea) {
    // One level deeper than the fixture's data folder, so that ../escaped.txt names the real file
    // written next; a missed refusal would find or overwrite it.
    const FileArea area(data / "inner", assets);
    ASSERT_TRUE(write_file_atomic(data / "escaped.txt", "one level up"));
    // Covers names for the root itself, climbing paths, absolute paths and an embedded NUL. The
    // last has 14 bytes, but a C call would stop after both.txt, which exists in the assets.
    const std::string refused[] = {
        "",
        ".",
        "./",
        "..",
        "../escaped.txt",
        "../outside/secret.txt",
        "sound/../../escaped.txt",
        "sound/..",
        "a/b/../../../escaped.txt",
        (outside / "secret.txt").string(),
        "/etc/passwd",
        std::string("both.txt\0/../x", 14),
    };
    for (const auto& rel : refused) {
        SCOPED_TRACE("\"" + rel + "\"");
        // A fresh capture for each operation demands exactly one message, so an operation built on
        // another must not report the same refusal twice.
        const auto refuses = [](auto&& operation) {
            log::Capture capture;
            operation();
            return capture.count("refused path") == 1;
        };
        EXPECT_TRUE(refuses([&] { EXPECT_EQ(area.find(rel), std::nullopt); }));
        EXPECT_TRUE(refuses([&] { EXPECT_FALSE(area.exists(rel)); }));
        // An empty path is how writable signals refusal.
        EXPECT_TRUE(refuses([&] { EXPECT_TRUE(area.writable(rel).empty()); }));
        EXPECT_TRUE(refuses([&] { EXPECT_FALSE(write_text(area, rel, "x")); }));
    }
    EXPECT_EQ(read_regular_file(outside / "secret.txt"), "outside");
    EXPECT_EQ(read_regular_file(data / "escaped.txt"), "one level up");
}

TEST_F(FileAreaTest, CreatesAMissingWritableRoot) {
    const FileArea area(temp / "new/deeper/data", assets);
    EXPECT_TRUE(area.writable_ok());
    EXPECT_TRUE(std::filesystem::is_directory(temp / "new/deeper/data"));
}

TEST_F(FileAreaTest, WritableRootBelowARegularFileIsNotUsable) {
    ASSERT_TRUE(write_file_atomic(temp / "plain", "a file, not a folder"));
    const FileArea area(temp / "plain/data", assets);
    EXPECT_FALSE(area.writable_ok());
    EXPECT_FALSE(write_text(area, "first_start.txt", "kek"));
    // Assets stay readable although the writable root could not be made.
    EXPECT_EQ(read_text(area, "both.txt"), "asset");
}

}  // namespace
}  // namespace eng::storage
