#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/regular_file.h"
#include "engine/storage/move_aside.h"
#include "engine/storage/secure_store.h"
#include "game/shell/settings.h"
#include "tests/game/support/harness.h"

namespace {

using namespace testing_support;
using game::files::metrica;
using game::files::setting;
using game::files::upd_map;
using game::files::visiting;

// Reads what is on disk through a fresh store, independent of the running game's memory. The
// result is empty when the record cannot be loaded, so tests assert it before use where that could
// happen.
std::optional<eng::ValueMap> stored(const fs::path& data, std::string_view file) {
    eng::storage::FileArea area(data, data / "no-assets");
    return eng::storage::SecureStore(area).load_map(file);
}

// A failed ASSERT in a helper leaves only the helper; the calling test carries on and fails at its
// own checks.
void store(const fs::path& data, std::string_view file, const eng::ValueMap& map) {
    eng::storage::FileArea area(data, data / "no-assets");
    ASSERT_TRUE(eng::storage::SecureStore(area).save_map(file, map));
}

TEST(Settings, FreshInstallationWritesTheDefaults) {
    Harness h;
    h.boot();
    EXPECT_EQ(h.g().run_count, 1);
    EXPECT_EQ(h.g().current_mod, "XX");
    auto s = stored(h.data(), setting);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (eng::ValueMap{{"rate", 0.0},
                                 {"music", 1.0},
                                 {"sound", 1.0},
                                 {"lang", std::string("XX")},
                                 {"run", 1.0},
                                 {"play_limit", 0.0}}));
    auto m = stored(h.data(), metrica);
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, game::metrica_defaults());
    EXPECT_EQ(m->size(), 9u);
    EXPECT_EQ(stored(h.data(), visiting)->size(), 0u);
    EXPECT_EQ(*stored(h.data(), upd_map), game::upd_map_defaults());
    EXPECT_TRUE(stored(h.data(), game::files::playtime));
}

TEST(Settings, LaterStartsCountAndKeepValues) {
    TempDir data;
    {
        // The inner scope destroys the first game before the second opens the same folder, as two
        // separate runs would.
        Harness first({}, &data.path());
        first.boot();
        first.g().sound = 0;
        // The change to sound is in memory only until this call writes it.
        game::save_settings(first.game());
    }
    Harness second({}, &data.path());
    second.boot();
    EXPECT_EQ(second.g().run_count, 2);
    EXPECT_EQ(second.g().sound, 0);  // from the first frame on
    EXPECT_EQ(stored(data.path(), setting)->number("run"), 2);
}

TEST(Settings, ImmediateUpdateFlagIsResetEveryStart) {
    TempDir data;
    const auto shown = eng::DateTime::from_civil(2026, 12, 1, 8, 0, 0);
    store(data.path(), upd_map, {{"flexible_start", 3.0}, {"immediate_start", 1.0}, {"last_showFlex", shown}});
    Harness h({}, &data.path());
    h.boot();
    // Only immediate_start is cleared, in memory and on disk. The count and the date stored beside
    // it have to come through unchanged.
    EXPECT_EQ(h.g().updMap.number("immediate_start"), 0);
    EXPECT_EQ(h.g().updMap.number("flexible_start"), 3);
    EXPECT_EQ(h.g().updMap.datetime("last_showFlex"), shown);
    EXPECT_EQ(stored(data.path(), upd_map)->number("immediate_start"), 0);
}

TEST(Settings, MissingKeysAreCompleted) {
    TempDir data;
    store(data.path(), setting, {{"lang", std::string("de")}, {"run", 4.0}});
    Harness h({}, &data.path());
    h.boot();
    EXPECT_EQ(h.g().current_mod, "de");
    // The stored 4 is counted up while the absent music takes its default, and the completed map
    // is written back, so rate is on disk too.
    EXPECT_EQ(h.g().run_count, 5);
    EXPECT_EQ(h.g().music, 1);
    EXPECT_EQ(stored(data.path(), setting)->number("rate"), 0);
}

TEST(Settings, DamagedOrForeignFilesHeal) {
    for (const char* damage : {"garbage", "truncate", "foreign"}) {
        TempDir data;
        // Run 9 and music 0 both differ from the defaults, so the values 1 and 1 after healing
        // prove that nothing of the old record was used.
        store(data.path(), setting, {{"lang", std::string("fr")}, {"run", 9.0}, {"music", 0.0}});
        const fs::path file = data.path() / "setting.json";
        if (std::string(damage) == "garbage") {
            // This is valid JSON, but not in the form SecureStore writes, so it has to count as
            // damage and not as settings.
            std::ofstream(file, std::ios::trunc) << "{\"lang\":\"fr\"}";
        } else if (std::string(damage) == "truncate") {
            fs::resize_file(file, fs::file_size(file) / 2);
        } else {
            TempDir other;  // another installation's file, under another key
            store(other.path(), setting, {{"lang", std::string("fr")}});
            fs::copy_file(other.path() / "setting.json", file, fs::copy_options::overwrite_existing);
        }
        // The capture has to exist before boot, because the message is logged while the settings
        // load.
        eng::log::Capture capture;
        Harness h({}, &data.path());
        h.boot();
        EXPECT_EQ(capture.count("setting.json is damaged"), 1) << damage;
        EXPECT_EQ(h.g().run_count, 1) << damage;
        EXPECT_EQ(h.g().music, 1) << damage;
        auto healed = stored(data.path(), setting);
        ASSERT_TRUE(healed) << damage;
        EXPECT_EQ(healed->number("run"), 1) << damage;
    }
}

TEST(Settings, AKeyFileWidenedByARestoreKeepsEveryRecord) {
    TempDir data;
    {
        Harness first({}, &data.path());
        first.boot();
        first.g().sound = 0;
        game::save_settings(first.game());
    }
    // Mode 0644 lets other users read the key file. The key still has to be accepted: with a new
    // one the records would be unreadable and the run count would fall back to 1.
    ASSERT_EQ(::chmod((data.path() / eng::storage::key_file_name).c_str(), 0644), 0);
    Harness second({}, &data.path());
    second.boot();
    EXPECT_EQ(second.g().run_count, 2);
    EXPECT_EQ(second.g().sound, 0);
}

// Something that is not a file where a record or the key should be: the
// game starts afresh once, keeps it aside, and the next start counts on.
TEST(Settings, AnUnusableFileStartsAfreshOnceAndIsKept) {
    struct Case {
        const char* what;
        std::string_view file;
        bool fifo;
    };
    for (const Case c :
         {Case{"the key is a folder", eng::storage::key_file_name, false},
          Case{"setting.json is a folder", setting, false}, Case{"setting.json is a FIFO", setting, true}}) {
        SCOPED_TRACE(c.what);
        TempDir data;
        {
            Harness first({}, &data.path());
            first.boot();
        }
        const fs::path path = data.path() / c.file;
        // The real file has to go first, since neither a folder nor a FIFO can be created under a
        // name in use.
        fs::remove(path);
        if (c.fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_directories(path / "inside");
        // The run made above is lost with its file, so counting begins at 1 again. Reaching 2 and
        // 3 shows that the replacement is readable, and the single file kept aside shows that only
        // the first of these starts had to move anything.
        for (const int expected_run : {1, 2, 3}) {
            Harness h({}, &data.path());
            h.boot();
            EXPECT_EQ(h.g().run_count, expected_run);
        }
        EXPECT_EQ(eng::storage::moved_aside(path).size(), 1u);
    }
}

// A setting.json that some tool puts back broken before every start: thirty
// starts keep one copy of it, and a copy that differs is kept beside it.
TEST(Settings, AFileBrokenTheSameWayOnEveryStartIsKeptOnce) {
    TempDir data;
    const fs::path path = data.path() / "setting.json";
    const auto start_with = [&](const std::string& broken) {
        std::ofstream(path, std::ios::trunc) << broken;
        Harness h({}, &data.path());
        h.boot();
    };
    for (int start = 0; start < 30; ++start) start_with("broken by a backup tool");
    EXPECT_EQ(eng::storage::moved_aside(path).size(), 1u);
    start_with("broken another way");
    ASSERT_EQ(eng::storage::moved_aside(path).size(), 2u);
    for (const fs::path& kept : eng::storage::moved_aside(path)) {
        const std::string text = eng::read_regular_file(kept).value_or("");
        EXPECT_TRUE(text == "broken by a backup tool" || text == "broken another way") << text;
    }
}

TEST(Settings, UnwritableDataFolderKeepsValuesInMemory) {
    TempDir parent;
    const fs::path blocked = parent.path() / "file";
    // A regular file in the parent's place makes creating the folder fail for every user, whereas
    // permission bits would not stop root.
    std::ofstream(blocked) << "a file where the data folder should be";
    const fs::path data = blocked / "burrowland";
    eng::log::Capture capture;
    Harness h({}, &data);
    h.boot();
    h.steps(3);
    game::save_settings(h.game());
    EXPECT_EQ(h.room(), "rm_menu");
    EXPECT_EQ(h.g().run_count, 1);
    EXPECT_EQ(h.g().current_mod, "en");
    // Boot, the steps and the explicit save all run without a usable folder, yet the message
    // appears only once.
    EXPECT_EQ(capture.count("cannot be written"), 1);
}

TEST(Settings, MilestonesAreWrittenOnce) {
    Harness h;
    h.boot();
    game::set_milestone(h.game(), "first_enter_pc");
    EXPECT_TRUE(stored(h.data(), metrica)->boolean("first_enter_pc"));
    // Once reached, the writer leaves the file alone.
    fs::remove(h.data() / "metrica.json");
    // The milestone is already set in memory, so nothing is written; a write would bring the
    // removed file back.
    game::set_milestone(h.game(), "first_enter_pc");
    EXPECT_FALSE(fs::exists(h.data() / "metrica.json"));
}

}  // namespace
