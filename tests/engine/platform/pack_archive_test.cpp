/*
 * Builds tar archives in memory and checks that unpack_pack and check_pack_archive accept an
 * archive only if it holds the listed Ogg files, flat and once each. Both return an error text
 * that is empty on success. unpack_pack reads the archive from disk and writes into a staging
 * folder made beforehand, while check_pack_archive takes the bytes alone. The table of bad
 * archives goes through both, so that they keep to the same rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/platform/pack_archive.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::platform::TarEntry;
using testing_support::fake_ogg;

// Lists folders and links as well as files, relative to dir. It sorts them because a directory is
// read in no fixed order.
std::vector<std::string> files_in(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) out.push_back(fs::relative(e.path(), dir).string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(PackArchive, UnpacksTheListedSoundFiles) {
    testing_support::TempDir dir;
    // The space before the dot belongs to the name and has to survive packing and unpacking.
    const auto pack = testing_support::sound_pack("de", {"a.ogg", "tablet_sport_hamster_fitball .ogg"}, "x");
    const fs::path archive = dir / "de.tar", staging = dir / "staging";
    fs::create_directories(staging);
    std::ofstream(archive, std::ios::binary) << pack.bytes;
    EXPECT_EQ(eng::platform::unpack_pack(archive, staging, pack.entry.files), "");
    EXPECT_EQ(files_in(staging), (std::vector<std::string>{"a.ogg", "tablet_sport_hamster_fitball .ogg"}));
    EXPECT_EQ(fs::file_size(staging / "a.ogg"), 2000u);
    EXPECT_EQ(eng::platform::check_pack_archive(pack.bytes, pack.entry.files), "");
}

TEST(PackArchive, RefusesWhatIsNoListedSoundFile) {
    struct Case {
        const char* what;
        std::vector<TarEntry> entries;
        std::vector<std::string> listed;
    };
    const std::string ogg = fake_ogg("a");
    // Some cases aim at one shortcut each. "../../b.ogg" is refused although b.ogg is listed, so
    // comparing the last part of the path is not enough. The hard link has a listed name and
    // points to a good file, yet only plain files count. The large file is one byte over 16 MiB.
    const Case cases[] = {
        {"a path out of the folder", {{"../a.ogg", ogg}}, {"a.ogg"}},
        {"a path out, listed", {{"a.ogg", ogg}, {"../../b.ogg", ogg}}, {"a.ogg", "b.ogg"}},
        {"an absolute path", {{"/tmp/a.ogg", ogg}}, {"a.ogg"}},
        {"a folder", {{"sub", "", TarEntry::Kind::folder}}, {"a.ogg"}},
        {"a file in a folder", {{"sub/a.ogg", ogg}}, {"a.ogg"}},
        {"a symbolic link", {{"a.ogg", "", TarEntry::Kind::symlink, "/etc/passwd"}}, {"a.ogg"}},
        {"a hard link", {{"b.ogg", ogg}, {"a.ogg", "", TarEntry::Kind::hardlink, "b.ogg"}}, {"a.ogg", "b.ogg"}},
        {"a file that is not Ogg", {{"a.ogg", "#!/bin/sh\nrm -rf ~\n"}}, {"a.ogg"}},
        {"an empty file", {{"a.ogg", ""}}, {"a.ogg"}},
        {"a file not listed", {{"a.ogg", ogg}, {"b.ogg", ogg}}, {"a.ogg"}},
        {"a listed file missing", {{"a.ogg", ogg}}, {"a.ogg", "b.ogg"}},
        {"a file twice", {{"a.ogg", ogg}, {"a.ogg", ogg}}, {"a.ogg"}},
        {"a file too large", {{"a.ogg", fake_ogg("a", (16 << 20) + 1)}}, {"a.ogg"}},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        // Staging lies two levels down so that an escape stays inside the temporary folder, where
        // files_in can see it: "../a.ogg" would land in "in", "../../b.ogg" beside p.tar.
        const fs::path archive = dir / "p.tar", staging = dir / "in" / "staging";
        fs::create_directories(staging);
        const std::string bytes = eng::platform::write_tar(c.entries);
        std::ofstream(archive, std::ios::binary) << bytes;
        EXPECT_NE(eng::platform::unpack_pack(archive, staging, c.listed), "") << c.what;
        EXPECT_NE(eng::platform::check_pack_archive(bytes, c.listed), "") << c.what;
        // Nothing reached outside the staging folder, and nothing in it is a link.
        for (const std::string& rel : files_in(dir.path())) {
            // Files under staging are allowed here, as a refusal may come after some entries were
            // already written.
            EXPECT_TRUE(rel == "p.tar" || rel == "in" || rel.starts_with("in/staging")) << c.what << ": " << rel;
            EXPECT_FALSE(fs::is_symlink(dir / rel)) << c.what << ": " << rel;
        }
    }
}

TEST(PackArchive, RefusesGarbageAndTruncatedArchives) {
    const auto pack = testing_support::sound_pack("de", {"a.ogg", "b.ogg"}, "x");
    EXPECT_NE(eng::platform::check_pack_archive("not an archive at all", pack.entry.files), "");
    // Half of the archive cannot hold both listed files whole, so it must be refused even if its
    // first entry reads well.
    EXPECT_NE(eng::platform::check_pack_archive(pack.bytes.substr(0, pack.bytes.size() / 2), pack.entry.files), "");
}

TEST(PackArchive, WritesTheSameBytesEveryTime) {
    const std::vector<TarEntry> entries{{"a.ogg", fake_ogg("a")}, {"b.ogg", fake_ogg("b")}};
    // Equal entries have to give equal bytes, so a checksum taken of one archive also fits the
    // other.
    EXPECT_EQ(eng::platform::write_tar(entries), eng::platform::write_tar(entries));
}

}  // namespace
