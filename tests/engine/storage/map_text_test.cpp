/*
 * Checks the text form of a map in both directions: what map_to_text writes must come back equal
 * from map_from_text, and malformed text or strings that are not UTF-8 must give nullopt. Each
 * entry is an array of a type letter and a payload, such as ["n",1].
 */
#include "engine/storage/map_text.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/sample_maps.h"

namespace eng::storage {
namespace {

TEST(MapText, EveryValueTypeRoundTrips) {
    const ValueMap map = testing::every_value_type();
    const auto text = map_to_text(map);
    ASSERT_TRUE(text);
    const auto back = map_from_text(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
    // Map equality cannot see this, since -0.0 == 0.0.
    EXPECT_TRUE(std::signbit(back->number("minus_zero")));
    EXPECT_EQ(back->datetime("last_showFlex")->civil().second, 15);
}

TEST(MapText, NotANumberRoundTrips) {
    const auto back = map_from_text(*map_to_text(ValueMap{{"x", std::nan("")}}));
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::isnan(back->number("x", 0)));
}

TEST(MapText, TypesStayApart) {
    const auto back = map_from_text(R"({"a":["n",1],"b":["b",true],"c":["s","1"],"d":["d",1]})");
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::holds_alternative<double>(*back->find("a")));
    EXPECT_TRUE(std::holds_alternative<bool>(*back->find("b")));
    EXPECT_TRUE(std::holds_alternative<std::string>(*back->find("c")));
    // The payload is the same 1 as for "a"; the letter d alone makes it a DateTime.
    EXPECT_EQ(back->datetime("d"), DateTime{1});
}

TEST(MapText, EmptyMapRoundTrips) { EXPECT_EQ(map_from_text(*map_to_text(ValueMap{})), ValueMap{}); }

TEST(MapText, TextThatIsNotAMapIsRefused) {
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds. The "q" entry
    // follows a good one: a single bad entry refuses the whole map.
    const char* refused[] = {
        "",
        "   ",
        "null",
        "[]",
        "\"text\"",
        "{",
        R"({"a":["n",1]} trailing)",
        R"({"a":1})",
        R"({"a":[]})",
        R"({"a":["n"]})",
        R"({"a":["n",1,2]})",
        R"({"a":[1,1]})",
        R"({"a":["x",1]})",
        R"({"a":["n","1"]})",
        R"({"a":["n",null]})",
        R"({"a":["n","NaN"]})",
        R"({"a":["b",1]})",
        R"({"a":["s",1]})",
        R"({"a":["d",1.5]})",
        R"({"a":["d","0"]})",
        R"({"a":["d",9223372036854775808]})",
        R"({"a":["n",1],"b":["q",1]})",
        "{\"a\":[\"s\",\"\xff\"]}",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(map_from_text(text), std::nullopt);
    }
}

// The byte FF never occurs in UTF-8, and C3 opens a two-byte sequence that is not completed; one
// is tried as a value, the other as a key.
TEST(MapText, TextThatIsNotUtf8CannotBeWritten) {
    EXPECT_EQ(map_to_text(ValueMap{{"lang", std::string("\xff")}}), std::nullopt);
    EXPECT_EQ(map_to_text(ValueMap{{"\xc3", 1.0}}), std::nullopt);
}

}  // namespace
}  // namespace eng::storage
