#include "engine/skeleton/name_map.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::skel {
namespace {

TEST(NameMap, FindsEveryNameAddedAsItGrowsAndRefusesATwin) {
    NameMap map;
    EXPECT_EQ(map.find("root"), -1);
    // Enough names for the table to grow several times; names sharing a start.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(map.add("bone" + std::to_string(i), i));
    EXPECT_TRUE(map.add("", 1000));
    EXPECT_FALSE(map.add("bone7", 99));
    EXPECT_EQ(map.size(), 1001u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(map.find("bone" + std::to_string(i)), i);
    EXPECT_EQ(map.find(""), 1000);
    EXPECT_EQ(map.find("bone1000"), -1);
    EXPECT_EQ(map.find("bone"), -1);
    map.set("bone7", 5);
    map.set("tail", 6);
    EXPECT_EQ(map.find("bone7"), 5);
    EXPECT_EQ(map.find("tail"), 6);
}

TEST(SameName, TellsNamesApartByAnyLetterAtAnyLength) {
    // Names are compared a word at a time with the last word overlapping:
    // every length up to three words, a difference at every place.
    for (size_t length = 0; length <= 24; ++length) {
        const std::string name(length, 'a');
        EXPECT_TRUE(same_name(name, std::string(length, 'a'))) << length;
        EXPECT_FALSE(same_name(name, name + "a")) << length;
        for (size_t at = 0; at < length; ++at) {
            std::string other = name;
            other[at] = 'b';
            EXPECT_FALSE(same_name(name, other)) << length << " " << at;
        }
    }
}

}  // namespace
}  // namespace eng::skel
