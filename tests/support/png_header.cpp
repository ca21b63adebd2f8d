#include "tests/support/png_header.h"

#include <zlib.h>

namespace testing_support {

std::vector<char> png_header_only(std::uint32_t width, std::uint32_t height) {
    std::vector<char> png{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    const auto be32 = [](std::vector<char>& out, std::uint32_t v) {
        for (int k = 24; k >= 0; k -= 8) out.push_back(static_cast<char>(v >> k));
    };
    const auto chunk = [&](const char* type, const std::vector<char>& data) {
        be32(png, static_cast<std::uint32_t>(data.size()));
        const std::size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        be32(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + start),
                                                   static_cast<uInt>(png.size() - start))));
    };
    std::vector<char> header;
    be32(header, width);
    be32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
    chunk("IHDR", header);
    chunk("IEND", {});
    return png;
}

}  // namespace testing_support
