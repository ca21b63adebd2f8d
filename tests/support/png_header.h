#pragma once
// A PNG file of any declared size with no pixels: its signature, its header
// chunk and its end chunk, each whole and of the right checksum. What a
// reader makes of the size shows before a byte of pixels is needed.
#include <cstdint>
#include <vector>

namespace testing_support {

std::vector<char> png_header_only(std::uint32_t width, std::uint32_t height);

}  // namespace testing_support
