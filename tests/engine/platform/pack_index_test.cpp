#include <gtest/gtest.h>

#include "engine/platform/pack_index.h"
#include "tests/support/pack_fixture.h"

namespace {

using namespace eng::platform;

TEST(PackIndex, ReadsWhatItWrites) {
    const auto de = testing_support::sound_pack("de", {"hk_welcome_1.ogg", "tablet_sport_hamster_fitball .ogg"}, "a");
    const auto th = testing_support::sound_pack("th", {"g9_tea.ogg"}, "b", 3);
    const auto index = parse_pack_index(testing_support::index_of({de, th}));
    ASSERT_TRUE(index);
    ASSERT_EQ(index->packs.size(), 2u);
    EXPECT_EQ(index->packs[0], de.entry);
    EXPECT_EQ(index->packs[1].version, 3);
    EXPECT_EQ(index->find("th")->archive, "th.tar");
    EXPECT_EQ(index->find("fr"), nullptr);
}

TEST(PackIndex, RefusesMalformedIndexes) {
    const std::string sha(64, 'a');
    const auto pack = [&](const std::string& fields) { return R"({"packs":[{)" + fields + "}]}"; };
    const std::string good = R"("code":"de","version":1,"size":10,"sha256":")" + sha + R"(","archive":"de.tar")";
    ASSERT_TRUE(parse_pack_index(pack(good + R"(,"files":["a.ogg"])")));
    const std::string cases[] = {
        "", "[]", R"({"packs":{}})",
        pack(good),                                                          // no file list
        pack(good + R"(,"files":[])"),                                       // empty list
        pack(good + R"(,"files":["../a.ogg"])"),                             // a path out
        pack(good + R"(,"files":["sub/a.ogg"])"),                            // a folder
        pack(good + R"(,"files":["a.wav"])"),                                // no sound file
        pack(good + R"(,"files":[".ogg"])"),                                 // no name
        pack(good + R"(,"files":["a.ogg","a.ogg"])"),                        // twice
        pack(R"("code":"DE")" + good.substr(11) + R"(,"files":["a.ogg"])"),  // upper case
        pack(R"("code":"deu")" + good.substr(11) + R"(,"files":["a.ogg"])"),
        pack(R"("code":"de","version":1,"size":-5,"sha256":")" + sha + R"(","archive":"de.tar","files":["a.ogg"])"),
        pack(R"("code":"de","version":1,"size":10,"sha256":"abc","archive":"de.tar","files":["a.ogg"])"),
        pack(R"("code":"de","version":1,"size":10,"sha256":")" + sha + R"(","archive":"../de.tar","files":["a.ogg"])"),
        pack(R"("code":"de","version":1.5,"size":10,"sha256":")" + sha + R"(","archive":"de.tar","files":["a.ogg"])"),
        // Numbers beyond 64 bits, or that wrap into them, never read as versions or sizes.
        pack(R"("code":"de","version":18446744073709551615,"size":10,"sha256":")" + sha +
             R"(","archive":"de.tar","files":["a.ogg"])"),
        pack(R"("code":"de","version":9223372036854775808,"size":10,"sha256":")" + sha +
             R"(","archive":"de.tar","files":["a.ogg"])"),
        pack(R"("code":"de","version":1,"size":18446744073709551606,"sha256":")" + sha +
             R"(","archive":"de.tar","files":["a.ogg"])"),
        pack(R"("code":"de","version":1,"size":-9223372036854775808,"sha256":")" + sha +
             R"(","archive":"de.tar","files":["a.ogg"])"),
        pack(R"("code":"de","version":1e400,"size":10,"sha256":")" + sha + R"(","archive":"de.tar","files":["a.ogg"])"),
        R"({"packs":[{)" + good + R"(,"files":["a.ogg"]},{)" + good + R"(,"files":["b.ogg"]}]})",  // a code twice
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(parse_pack_index(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PackIndex, SoundFileNames) {
    for (const char* ok : {"hk_welcome_1.ogg", "tablet_sport_hamster_fitball .ogg", "item-3.ogg"})
        EXPECT_TRUE(is_pack_sound_name(ok)) << ok;
    // Position and case matter: a space or hyphen is fine inside a name but not at its start, and
    // the ending must be lower case and come last.
    for (const char* bad : {"", ".ogg", " a.ogg", "a.ogg/", "../a.ogg", "/a.ogg", "a/b.ogg", "a.OGG", "a.ogg.sh",
                            "-rf.ogg", "a\\b.ogg", "a\n.ogg"})
        EXPECT_FALSE(is_pack_sound_name(bad)) << bad;
}

}  // namespace
