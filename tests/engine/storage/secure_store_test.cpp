#include "engine/storage/secure_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/move_aside.h"
#include "tests/engine/storage/sample_maps.h"
#include "tests/engine/storage/temp_folder.h"

namespace eng::storage {
namespace {

using testing::TempFolder;

// Sizes of the file layout: magic and version, nonce, ciphertext, tag.
constexpr std::size_t header_size = 5;
// With the header before it, the nonce takes bytes 5 to 28 and the ciphertext starts at byte 29.
constexpr std::size_t nonce_size = 24;
// The tag ends the file, so the last ciphertext byte is at size - 17.
constexpr std::size_t tag_size = 16;

const ValueMap settings{{"rate", 0.0}, {"music", 1.0}, {"sound", 1.0}, {"lang", std::string("XX")}, {"run", 1.0}};

class SecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override { log::set_quiet(true); }

    // Each call gives a new FileArea over the same two folders, so a second store made from it
    // stands for the next run of the program.
    FileArea area() const { return FileArea(temp / "data", temp / "assets"); }
    std::filesystem::path file(std::string_view rel) const { return temp / "data" / rel; }
    // value() throws if nothing could be read, so a missing file fails the test and is not taken
    // for an empty one.
    std::string bytes_of(std::string_view rel) const { return read_regular_file(file(rel)).value(); }
    // A failed ASSERT leaves only this helper: the test is marked as failed, but its next lines
    // still run.
    void put(std::string_view rel, std::string_view bytes) const { ASSERT_TRUE(write_file_atomic(file(rel), bytes)); }

    TempFolder temp;
};

TEST_F(SecureStoreTest, EveryValueTypeRoundTripsThroughTheFile) {
    const ValueMap map = testing::every_value_type();
    ASSERT_TRUE(SecureStore(area()).save_map("upd.map", map));
    EXPECT_EQ(SecureStore(area()).load_map("upd.map"), map) << "a new store, as in the next run";
    const auto civil = SecureStore(area()).load_map("upd.map")->datetime("last_showFlex")->civil();
    EXPECT_EQ(civil.year, 2001);
    EXPECT_EQ(civil.hour, 10);
}

TEST_F(SecureStoreTest, TheFileIsNotReadableText) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    const std::string bytes = bytes_of("setting.json");
    // One key and one string value are searched for, so names and contents must both be hidden.
    EXPECT_EQ(bytes.find("lang"), std::string::npos);
    EXPECT_EQ(bytes.find("XX"), std::string::npos);
}

TEST_F(SecureStoreTest, EachWriteUsesAFreshNonce) {
    SecureStore store(area());
    ASSERT_TRUE(store.save_map("setting.json", settings));
    const std::string first = bytes_of("setting.json");
    ASSERT_TRUE(store.save_map("setting.json", settings));
    // Map, name and key are the same for both writes, so these 24 bytes differ only if a new nonce
    // was drawn.
    EXPECT_NE(first.substr(header_size, nonce_size), bytes_of("setting.json").substr(header_size, nonce_size));
}

TEST_F(SecureStoreTest, MissingFileIsAbsent) { EXPECT_EQ(SecureStore(area()).load_map("visiting.json"), std::nullopt); }

TEST_F(SecureStoreTest, AFlippedByteAnywhereMakesTheFileAbsent) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    const std::string good = bytes_of("setting.json");
    // Each part of the layout is hit, with its edges: bytes 0, 3 and 4 of the header, 5 and 28 of
    // the nonce, 29 as the first ciphertext byte, then the middle of the file, the last ciphertext
    // byte and both ends of the tag.
    const std::size_t offsets[] = {0,
                                   3,
                                   4,
                                   header_size,
                                   header_size + nonce_size - 1,
                                   header_size + nonce_size,
                                   good.size() / 2,
                                   good.size() - tag_size - 1,
                                   good.size() - tag_size,
                                   good.size() - 1};
    for (std::size_t offset : offsets) {
        SCOPED_TRACE(offset);
        std::string bad = good;
        // Flipping a bit changes the byte whatever it was; writing a fixed value could leave it as
        // it is.
        bad[offset] = static_cast<char>(bad[offset] ^ 0x01);
        put("setting.json", bad);
        log::Capture capture;
        EXPECT_EQ(SecureStore(area()).load_map("setting.json"), std::nullopt);
        EXPECT_EQ(capture.count("setting.json cannot be read"), 1);
    }
    // With the good bytes back the map opens, so the refusals came from the flipped bit and the
    // key is still in use.
    put("setting.json", good);
    EXPECT_EQ(SecureStore(area()).load_map("setting.json"), settings);
}

TEST_F(SecureStoreTest, ATruncatedFileIsAbsent) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    const std::string good = bytes_of("setting.json");
    // The cuts fall on the borders of the layout and inside its parts. The fifth, 45 bytes, is
    // long enough for header, nonce and tag but lacks the full ciphertext.
    const std::size_t lengths[] = {0,
                                   1,
                                   header_size,
                                   header_size + nonce_size,
                                   header_size + nonce_size + tag_size,
                                   good.size() / 2,
                                   good.size() - 1};
    for (std::size_t length : lengths) {
        SCOPED_TRACE(length);
        put("setting.json", good.substr(0, length));
        EXPECT_EQ(SecureStore(area()).load_map("setting.json"), std::nullopt);
    }
    put("setting.json", good + "x");
    EXPECT_EQ(SecureStore(area()).load_map("setting.json"), std::nullopt) << "a byte appended";
}

TEST_F(SecureStoreTest, AFileOfAnotherInstallationIsAbsent) {
    TempFolder other;
    const FileArea other_area(other.path(), {});
    ASSERT_TRUE(SecureStore(other_area).save_map("setting.json", settings));
    // This save gives area() a key file of its own, so the load below fails because the key is a
    // different one and not because there is none.
    ASSERT_TRUE(SecureStore(area()).save_map("metrica.json", ValueMap{{"first_auto", false}}));
    put("setting.json", read_regular_file(other.path() / "setting.json").value());
    EXPECT_EQ(SecureStore(area()).load_map("setting.json"), std::nullopt);
}

TEST_F(SecureStoreTest, AFileCopiedOverAnotherNameIsAbsent) {
    SecureStore store(area());
    ASSERT_TRUE(store.save_map("metrica.json", ValueMap{{"first_enter_pc", true}}));
    ASSERT_TRUE(store.save_map("sub/metrica.json", ValueMap{{"first_enter_pc", true}}));
    // The key is the right one here, so the refusal shows that the file's name is bound into the
    // seal.
    put("visiting.json", bytes_of("metrica.json"));
    EXPECT_EQ(store.load_map("visiting.json"), std::nullopt);
    // These two differ only in their folder, so the seal has to cover the whole relative path and
    // not just the last part.
    put("metrica.json", bytes_of("sub/metrica.json"));
    EXPECT_EQ(store.load_map("metrica.json"), std::nullopt) << "same file name in another folder";
    EXPECT_TRUE(store.load_map("sub/metrica.json"));
}

TEST_F(SecureStoreTest, SameNameWrittenDifferentlyIsTheSameFile) {
    // The file system takes both spellings to the same file by itself. The load succeeds only if
    // the name bound into the seal is brought to one form as well.
    ASSERT_TRUE(SecureStore(area()).save_map("sub//./metrica.json", settings));
    EXPECT_EQ(SecureStore(area()).load_map("sub/metrica.json"), settings);
}

TEST_F(SecureStoreTest, ValidCipherWithTextThatIsNotAMapIsAbsent) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    // The key file holds the raw key bytes, so a test can copy them into a Key and seal a text of
    // its own.
    const auto key_bytes = bytes_of(key_file_name);
    Key key;
    std::copy(key_bytes.begin(), key_bytes.end(), key.begin());
    // These texts pass the integrity check, so it is the map parser that refuses them: nothing at
    // all, no JSON, JSON that is not an object, and an unknown type letter.
    for (const char* text : {"", "not json", "[1,2]", R"({"a":["q",1]})"}) {
        SCOPED_TRACE(text);
        put("setting.json", seal(key, "setting.json", text));
        EXPECT_EQ(SecureStore(area()).load_map("setting.json"), std::nullopt);
    }
    put("setting.json", seal(key, "setting.json", R"({"lang":["s","en"]})"));
    EXPECT_EQ(SecureStore(area()).load_map("setting.json"), (ValueMap{{"lang", std::string("en")}}))
        << "the hand-sealed file does open, so the refusals above are about the text";
}

TEST_F(SecureStoreTest, KeyFileIsOwnerOnly) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    struct stat info {};
    ASSERT_EQ(::stat(file(key_file_name).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
}

TEST_F(SecureStoreTest, AMissingKeyFileMeansANewKeyAndOldFilesAbsent) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    const std::string old_key = bytes_of(key_file_name);
    std::filesystem::remove(file(key_file_name));
    SecureStore store(area());
    EXPECT_EQ(store.load_map("setting.json"), std::nullopt);
    // The load alone has already written the new key file; no save is needed for that.
    EXPECT_NE(bytes_of(key_file_name), old_key);
    ASSERT_TRUE(store.save_map("setting.json", settings));
    EXPECT_EQ(SecureStore(area()).load_map("setting.json"), settings);
}

TEST_F(SecureStoreTest, AKeyFileReadableByOthersIsNarrowedAndKept) {
    // The modes cover reading by the group, reading by all, writing by others and a file the owner
    // cannot write. Only 0400 gives nothing to group or others.
    for (const mode_t mode : {0640, 0644, 0602, 0444, 0400}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
        const std::string key = bytes_of(key_file_name);
        ASSERT_EQ(::chmod(file(key_file_name).c_str(), mode), 0);
        log::Capture capture;
        EXPECT_EQ(SecureStore(area()).load_map("setting.json"), settings) << "every record stays";
        EXPECT_EQ(bytes_of(key_file_name), key);
        struct stat info {};
        ASSERT_EQ(::stat(file(key_file_name).c_str(), &info), 0);
        // 0602 & 077 is 02, so 0600 and one log line are expected. 0400 & 077 is 0, so the mode
        // stays and nothing is logged. 0444 also ends as 0600, which gives the owner write access.
        EXPECT_EQ(info.st_mode & 0777, (mode & 077) ? 0600u : mode) << "an owner-only mode is left as it is";
        EXPECT_EQ(capture.count("now owner-only"), (mode & 077) ? 1 : 0);
    }
}

// What stands in the key file's place, made from the key it held.
struct UnusableKey {
    const char* what;
    // Called after the real key file is removed, so the path is free for a folder or a FIFO.
    void (*make)(const std::filesystem::path& path, const std::string& key);
};

// The first two are 31 and 33 bytes long, one byte to either side of the 32 that a key file has.
const UnusableKey unusable_keys[] = {
    {"too short", [](const auto& p, const auto& key) { ASSERT_TRUE(write_file_atomic(p, key.substr(0, 31))); }},
    {"too long", [](const auto& p, const auto& key) { ASSERT_TRUE(write_file_atomic(p, key + "x")); }},
    {"empty", [](const auto& p, const auto&) { ASSERT_TRUE(write_file_atomic(p, "")); }},
    {"a folder", [](const auto& p, const auto&) { std::filesystem::create_directories(p / "inside"); }},
    {"a FIFO", [](const auto& p, const auto&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
};

TEST_F(SecureStoreTest, AnUnusableKeyFileIsMovedAsideAndReplacedOnce) {
    for (const auto& c : unusable_keys) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, because moved_aside would otherwise also count what
        // earlier cases left there.
        TempFolder fresh;
        const FileArea here(fresh.path(), {});
        ASSERT_TRUE(SecureStore(here).save_map("setting.json", settings));
        const auto key_path = fresh.path() / key_file_name;
        const std::string key = read_regular_file(key_path).value();
        std::filesystem::remove(key_path);
        c.make(key_path, key);
        {
            log::Capture capture;
            SecureStore store(here);
            // This load meets the bad key file, moves it aside and makes a new key, under which
            // the old map no longer opens.
            EXPECT_EQ(store.load_map("setting.json"), std::nullopt);
            EXPECT_EQ(capture.count("key file unusable"), 1);
            EXPECT_TRUE(store.save_map("setting.json", settings));
        }
        EXPECT_EQ(read_regular_file(key_path).value_or("").size(), 32u);
        EXPECT_EQ(moved_aside(key_path).size(), 1u) << "the old key file is kept, not deleted";
        EXPECT_EQ(moved_aside(fresh.path() / "setting.json").size(), 1u) << "and so is what it sealed";
        // This capture sees only the next start. No line at all means that the new key file and
        // the new map were both accepted as they are.
        log::Capture next_start;
        EXPECT_EQ(SecureStore(here).load_map("setting.json"), settings) << "afresh once, not on every start";
        EXPECT_EQ(next_start.lines().size(), 0u);
    }
}

TEST_F(SecureStoreTest, AnotherUsersKeyFileIsNotTrusted) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    // Root can still read the file after this, so the nullopt comes from a check of the owner and
    // not from a failed open.
    ASSERT_EQ(::chown(file(key_file_name).c_str(), 12345, 12345), 0);
    EXPECT_EQ(SecureStore(area()).load_map("setting.json"), std::nullopt);
    EXPECT_EQ(moved_aside(file(key_file_name)).size(), 1u);
}

TEST_F(SecureStoreTest, AMapThatIsNotAFileIsMovedAsideWithoutWaiting) {
    for (const char* what : {"a folder", "a FIFO"}) {
        SCOPED_TRACE(what);
        TempFolder fresh;
        const FileArea here(fresh.path(), {});
        const auto path = fresh.path() / "setting.json";
        // The std::string makes this compare characters and not addresses. The folder gets a
        // child, so it cannot be removed the way an empty one could.
        if (std::string(what) == "a folder")
            std::filesystem::create_directories(path / "inside");
        else
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        SecureStore store(here);
        // A plain open of a FIFO for reading blocks until a writer comes, and none does here, so a
        // store that opened it that way would hang the test.
        EXPECT_EQ(store.load_map("setting.json"), std::nullopt);
        EXPECT_TRUE(store.save_map("setting.json", settings));
        EXPECT_EQ(SecureStore(here).load_map("setting.json"), settings);
        EXPECT_EQ(moved_aside(path).size(), 1u);
    }
}

TEST_F(SecureStoreTest, AMapKeptAsideOpensAgainOnceItsKeyIsBack) {
    ASSERT_TRUE(SecureStore(area()).save_map("setting.json", settings));
    const std::string key = bytes_of(key_file_name);
    put(key_file_name, "a short file");  // a broken key: the map cannot be opened
    {
        // The load moves the map aside, and the save then puts another map, sealed with a new key,
        // under the same name.
        SecureStore store(area());
        EXPECT_EQ(store.load_map("setting.json"), std::nullopt);
        ASSERT_TRUE(store.save_map("setting.json", ValueMap{{"run", 1.0}}));  // the defaults of a fresh start
    }
    ASSERT_TRUE(write_file_atomic(file(key_file_name), key, FileAccess::private_));  // the key is restored
    log::Capture capture;
    // The file now at setting.json was sealed with the replacement key and does not open under the
    // restored one, so these settings can only come from the copy kept aside.
    EXPECT_EQ(SecureStore(area()).load_map("setting.json"), settings);
    EXPECT_EQ(capture.count("recovered"), 1);
}

// Dotfile managers keep a file as a link to their own copy: the key is read
// through a link to this user's owner-only file, and the link stays as it is.
// Any other link is moved aside like any unusable key, its target untouched.
TEST_F(SecureStoreTest, AKeyReachedThroughASymlinkIsUsedWhenItIsTheUsersOwn) {
    struct Case {
        const char* what;
        mode_t mode;
        bool another_users, dangling, used;
    };
    const Case cases[] = {
        {"owner-only", 0600, false, false, true},          {"read-only for its owner", 0400, false, false, true},
        {"readable by others", 0644, false, false, false}, {"another user's", 0600, true, false, false},
        {"leading nowhere", 0600, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.another_users && ::geteuid() != 0) continue;  // only root can give a file to another user
        TempFolder fresh;
        const FileArea here(fresh / "data", {});
        ASSERT_TRUE(SecureStore(here).save_map("setting.json", settings));
        const auto key_path = fresh / "data" / key_file_name, target = fresh / "dotfiles/burrowland.key";
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::rename(key_path, target);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        if (c.another_users) {
            ASSERT_EQ(::chown(target.c_str(), 12345, 12345), 0);
        }
        if (c.dangling) std::filesystem::rename(target, target.string() + ".elsewhere");
        std::filesystem::create_symlink(target, key_path);

        SecureStore store(here);
        EXPECT_EQ(store.load_map("setting.json"), c.used ? std::optional(settings) : std::nullopt);
        EXPECT_TRUE(store.save_map("setting.json", settings));
        EXPECT_EQ(std::filesystem::is_symlink(key_path), c.used);
        EXPECT_EQ(moved_aside(key_path).size(), c.used ? 0u : 1u);
        if (!c.dangling) {
            struct stat info {};
            ASSERT_EQ(::stat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, c.mode) << "the target is not changed";
        } else {
            EXPECT_FALSE(std::filesystem::exists(target)) << "nor made";
        }
        EXPECT_EQ(SecureStore(here).load_map("setting.json"), settings) << "the next start reads what this one saved";
    }
}

TEST_F(SecureStoreTest, WithoutAKeyFileMapsLiveInMemoryForThisRun) {
    ASSERT_TRUE(write_file_atomic(temp / "plain", "a file, not a folder"));
    // A folder cannot be created below a plain file, even by root, while taking away permissions
    // would not stop root.
    const FileArea broken(temp / "plain/data", temp / "assets");
    SecureStore store(broken);
    EXPECT_EQ(store.load_map("setting.json"), std::nullopt);
    EXPECT_FALSE(store.save_map("setting.json", settings)) << "not on disk";
    // The save returned false, yet this store keeps the map in memory and answers from there.
    EXPECT_EQ(store.load_map("setting.json"), settings);
    EXPECT_EQ(SecureStore(broken).load_map("setting.json"), std::nullopt) << "the next run starts from defaults";
}

TEST_F(SecureStoreTest, RefusedNamesNeitherLoadNorSave) {
    SecureStore store(area());
    for (const char* rel : {"", "../setting.json", "/tmp/setting.json"}) {
        SCOPED_TRACE(rel);
        EXPECT_FALSE(store.save_map(rel, settings));
        // Unlike a map whose write failed, a map under a refused name is not kept in memory
        // either.
        EXPECT_EQ(store.load_map(rel), std::nullopt);
    }
    // The area's root is temp / "data", so this is where "../setting.json" would have landed.
    EXPECT_FALSE(std::filesystem::exists(temp / "setting.json"));
}

TEST_F(SecureStoreTest, ThreadsShareOneKeyFromTheFirstUse) {
    // Nothing is saved before the threads start, so there is no key file yet and their first calls
    // compete to create it.
    SecureStore store(area());
    constexpr int thread_count = 8;
    // Given its full size before the threads start: each thread then writes only its own element,
    // which needs no lock.
    std::vector<std::optional<ValueMap>> loaded(thread_count);
    std::vector<std::thread> threads;
    for (int i = 0; i < thread_count; ++i) {
        // i is captured by value, because the loop goes on changing it while the threads run.
        threads.emplace_back([&, i] {
            const std::string name = "map" + std::to_string(i) + ".json";
            for (int round = 0; round < 20; ++round) {
                store.save_map(name, ValueMap{{"thread", double(i)}, {"round", double(round)}});
                store.save_map("shared.json", ValueMap{{"thread", double(i)}});
                store.load_map("shared.json");
            }
            loaded[i] = store.load_map(name);
        });
    }
    for (auto& t : threads) t.join();
    for (int i = 0; i < thread_count; ++i) {
        // The rounds run from 0 to 19, so the last save of each thread leaves 19.
        EXPECT_EQ(loaded[i], (ValueMap{{"thread", double(i)}, {"round", 19.0}}));
    }
    // Which thread wrote last is not fixed, so only the presence of the entry is checked. A new
    // store has to open the file with the key on disk, which fails if a thread sealed it with
    // another.
    const auto shared = SecureStore(area()).load_map("shared.json");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->has("thread"));
}

}  // namespace
}  // namespace eng::storage
