#pragma once
// Shared pieces of the drawing tests: a headless renderer, small test
// pictures and the comparison of screenshots with reference PNGs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/image.h"
#include "engine/gfx/renderer.h"
#include "tests/support/sanitizer.h"

namespace eng::gfx::test {

std::unique_ptr<Renderer> headless(int w, int h);

// w x h filled with one straight RGBA colour.
Image solid(int w, int h, std::uint32_t rgba);
void put(Image& image, int x, int y, std::uint32_t rgba);
std::uint32_t at(const Image& image, int x, int y);  // 0xRRGGBBAA

// 16 x 12 with four coloured quadrants (red, green / blue, white) inside a
// transparent one-pixel border, so that rotations and flips are easy to see.
Image quadrant_sprite();

// Compares with tests/engine/gfx/reference/<name>.png, each channel within
// `tolerance`. With BURROW_UPDATE_REFERENCES=1 the reference is rewritten.
::testing::AssertionResult matches_reference(const Image& actual, const std::string& name, int tolerance = 2);

std::string temp_dir();

}  // namespace eng::gfx::test
