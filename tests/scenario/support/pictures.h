#pragma once
// What a scenario test reads off its screenshots and its audio trace.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/image.h"

namespace scenario {

// The share of pixels in [x0, x1) x [y0, y1) whose colour differs by more than a few levels.
inline double share_differing(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1) {
    int differing = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::size_t i = static_cast<std::size_t>((y * a.width + x) * 4);
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 6) {
                    ++differing;
                    break;
                }
        }
    return all ? double(differing) / all : 0;
}

// The mean brightness (0 to 255, red, green and blue alike) of [x0, x1) x [y0, y1).
inline double brightness(const eng::Image& a, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::size_t i = static_cast<std::size_t>((y * a.width + x) * 4);
            sum += (a.rgba[i] + a.rgba[i + 1] + a.rgba[i + 2]) / 3.0;
        }
    return all ? sum / all : 0;
}

// The mean red, green and blue (0 to 255) of [x0, x1) x [y0, y1).
struct Colour {
    double r, g, b;
};
inline Colour mean_colour(const eng::Image& a, int x0, int y0, int x1, int y1) {
    Colour sum{0, 0, 0};
    int all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::size_t i = static_cast<std::size_t>((y * a.width + x) * 4);
            sum.r += a.rgba[i];
            sum.g += a.rgba[i + 1];
            sum.b += a.rgba[i + 2];
        }
    return all ? Colour{sum.r / all, sum.g / all, sum.b / all} : sum;
}

// How many times a sound was started.
inline int count(const std::vector<std::string>& heard, const std::string& name) {
    return static_cast<int>(std::count(heard.begin(), heard.end(), name));
}

}  // namespace scenario
