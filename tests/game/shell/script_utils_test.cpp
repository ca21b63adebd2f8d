/*
 * Pins down the results of small helper functions: comparison, random draws, number ranges, list
 * filtering, lenient number parsing, logging and instance creation. Most are plain calls checked
 * against fixed values. The random ones take a seeded generator and are checked by the set of
 * values they may return, while logging needs a live Capture and instance creation a started room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/shell/script_utils.h"

namespace {

using namespace game;

TEST(ScriptUtils, EqualsToOneOf) {
    EXPECT_FALSE(equals_to_oneof(3));
    EXPECT_TRUE(equals_to_oneof(3, 1, 2, 3));
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, so an exact comparison would
    // fail.
    EXPECT_TRUE(equals_to_oneof(0.1 + 0.2, 0.3));  // within the tolerance
    EXPECT_FALSE(equals_to_oneof(1.0, 1.001));
    EXPECT_TRUE(equals_to_oneof(std::string("rm_menu"), "rm_start", "rm_menu"));
    EXPECT_FALSE(equals_to_oneof(std::string("1"), 1));  // a text is never a number
}

TEST(ScriptUtils, RandomDrawsWithExclusions) {
    eng::Random rnd(3);
    for (int round = 0; round < 50; ++round) {
        // Three draws from 1 to 3 have to be distinct, so sorting them gives the whole range.
        auto all = irandom_arr(rnd, 1, 3, 3);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(irandom_ex(rnd, 1, 0), 1);
        // The range runs from 0 to 5 with both ends included; taking out 0, 2 and 4 leaves 1, 3
        // and 5.
        const int v = irandom_ex(rnd, 5, 0, 2, 4);
        EXPECT_TRUE(v == 1 || v == 3 || v == 5) << v;
        EXPECT_EQ(irandom_ex_(rnd, 3, {0, 1, 2, 3}, 3), 3);  // only the first three entries count
    }
    EXPECT_TRUE(irandom_arr(rnd, 1, 3, 0).empty());
}

TEST(ScriptUtils, NumberHelpers) {
    struct Case {
        double got, want;
    };
    // lecf gives the position between two bounds, held to 0 and 1: 15 between 10 and 20 is 0.5.
    // round_clamp jumps to the opposite bound when the value is outside. wrap differs from a plain
    // modulo below zero: -1 gives 4 and -6 gives 5.
    for (auto [got, want] :
         {Case{lecf(10, 20, 25), 1}, Case{lecf(10, 20, 5), 0}, Case{lecf(10, 20, 15), 0.5},
          Case{round_clamp(0, 1, 3), 3}, Case{round_clamp(4, 1, 3), 1}, Case{round_clamp(2, 1, 3), 2},
          Case{wrap(7, 5), 1}, Case{wrap(-1, 5), 4}, Case{wrap(-6, 5), 5}, Case{wrap(0, 5), 0}}) {
        EXPECT_DOUBLE_EQ(got, want);
    }
}

TEST(ScriptUtils, ArrayRemVals) {
    EXPECT_EQ(array_remVals(std::vector<int>{1, 2, 1}, 1), (std::vector<int>{2}));
    // Removing the last element gives no value, not an empty vector, so callers have to test the
    // result first.
    EXPECT_FALSE(array_remVals(std::vector<int>{1, 1}, 1).has_value());
    EXPECT_EQ(array_remVals(std::vector<int>{4, 5}), (std::vector<int>{4, 5}));
    EXPECT_EQ(array_remVals(std::vector<int>{1, 2, 3, 4}, 2, 4), (std::vector<int>{1, 3}));
}

TEST(ScriptUtils, SafeReal) {
    struct Case {
        LooseValue in;
        double want;
    };
    // Characters that do not fit a number are dropped, not treated as errors. A minus counts only
    // in front, so "1e-5" reads like "1e5" and gives 100000, and a second decimal point ends the
    // number. Text without digits gives 0.
    const Case cases[] = {
        {std::monostate{}, 0},         {7.0, 7},
        {std::string(""), 0},          {std::string("1 000"), 1000},
        {std::string("12abc"), 12},    {std::string("--5"), -5},
        {std::string("e5"), 5},        {std::string("1e5"), 100000},
        {std::string("1e-5"), 100000}, {std::string("$ 3.25"), 3.25},
        {std::string("-"), 0},         {std::string("3.5.6"), 3.5},
        {std::string("abc"), 0},       {std::string("+4"), 4},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(safe_real(c.in), c.want)
            << (std::holds_alternative<std::string>(c.in) ? std::get<std::string>(c.in) : "(not text)");
    }
}

TEST(ScriptUtils, DlogWritesEachValueAsALine) {
    eng::log::Capture capture;
    dlog("sprite", 3, 1.5, true);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"sprite", "3", "1.5", "1"}));
}

TEST(ScriptUtils, InstanceCreateUsesDepthMinusOne) {
    eng::Runtime rt;
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    auto& inst = instance_create<eng::Instance>(rt, 5, 6);
    EXPECT_EQ(inst.depth, -1);
    EXPECT_EQ(inst.x, 5);
    EXPECT_EQ(inst.y, 6);
}

}  // namespace
