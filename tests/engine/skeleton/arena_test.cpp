#include "engine/skeleton/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace eng::skel {
namespace {

TEST(Arena, RunsStayWhereTheyAreZeroedAndAligned) {
    Arena arena;
    std::vector<std::span<float>> floats;
    std::vector<std::span<std::uint8_t>> bytes;
    // Odd byte runs between the floats misalign the next take unless it pads;
    // one run is larger than a chunk.
    for (int i = 0; i < 2000; ++i) {
        bytes.push_back(arena.take<std::uint8_t>(static_cast<size_t>(i % 7 + 1)));
        const size_t count = i == 1000 ? 100000 : static_cast<size_t>(i % 50 + 1);
        floats.push_back(arena.take<float>(count));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(floats.back().data()) % alignof(float), 0u);
        for (const float f : floats.back()) ASSERT_EQ(f, 0.0f);
        std::iota(floats.back().begin(), floats.back().end(), static_cast<float>(i));
        std::fill(bytes.back().begin(), bytes.back().end(), static_cast<std::uint8_t>(i));
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        for (size_t k = 0; k < floats[i].size(); ++k) ASSERT_EQ(floats[i][k], static_cast<float>(i + k)) << i;
        for (const std::uint8_t b : bytes[i]) ASSERT_EQ(b, static_cast<std::uint8_t>(i));
    }
    EXPECT_TRUE(arena.take<double>(0).empty());
}

TEST(Arena, RunsToOverwriteShareTheChunksAndStayAligned) {
    Arena arena;
    std::vector<std::span<double>> runs;
    for (int i = 0; i < 500; ++i) {
        // An odd byte before each run misaligns the next one unless it pads.
        arena.take<std::uint8_t>(1)[0] = 0xff;
        runs.push_back(arena.take_for_overwrite<double>(static_cast<size_t>(i % 40 + 1)));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(runs.back().data()) % alignof(double), 0u);
        std::iota(runs.back().begin(), runs.back().end(), static_cast<double>(i));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        for (size_t k = 0; k < runs[i].size(); ++k) ASSERT_EQ(runs[i][k], static_cast<double>(i + k)) << i;
    }
    EXPECT_TRUE(arena.take_for_overwrite<float>(0).empty());
}

TEST(Arena, KeepsACopyOfText) {
    Arena arena;
    std::string name = "mouth_open";
    const std::string_view kept = arena.keep(name);
    name = "something else entirely";
    EXPECT_EQ(kept, "mouth_open");
    EXPECT_TRUE(arena.keep("").empty());
}

}  // namespace
}  // namespace eng::skel
