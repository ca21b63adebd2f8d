/*
 * Draws random integers that avoid given values, places or wraps numbers in a range, and reads a
 * number out of loose text. The functions keep no state of their own; the random ones advance the
 * generator they are given and draw again until a value fits.
 */
#include "game/shell/script_utils.h"

#include <algorithm>
#include <cstdlib>

namespace game {

// The range must hold at least count different integers, or the inner loop finds no new one: 1 to
// 3 can serve a count of 3 but not 4.
std::vector<int> irandom_arr(eng::Random& rnd, int lo, int hi, int count) {
    std::vector<int> out;
    while (static_cast<int>(out.size()) < count) {
        int v = 0;
        do {
            v = rnd.irandom_range(lo, hi);
        } while (std::find(out.begin(), out.end(), v) != out.end());
        out.push_back(v);
    }
    return out;
}

int irandom_ex_(eng::Random& rnd, int n, const std::vector<int>& excluded, std::size_t count) {
    // Only the first count entries are excluded, capped at the size of the list. At least one
    // integer from 0 to n must stay free for the loop to end.
    const auto end = excluded.begin() + static_cast<std::ptrdiff_t>(std::min(count, excluded.size()));
    int v = 0;
    do {
        v = rnd.irandom(n);
    } while (std::find(excluded.begin(), end, v) != end);
    return v;
}

double lecf(double a, double b, double v) {
    if (v < a) return 0;
    if (v > b) return 1;
    // Needs a below b; from 10 to 20, the value 15 gives 0.5.
    return (v - a) / (b - a);
}

double round_clamp(double v, double lo, double hi) {
    // The excess is not carried over: in 0 to 5, both 6 and 9 give 0.
    if (v > hi) return lo;
    if (v < lo) return hi;
    return v;
}

namespace {

// The longest well-formed decimal number at the start of the filtered text.
double leading_number(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? 0.0 : v;
}

}  // namespace

double safe_real(const LooseValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return 0;
    if (auto* d = std::get_if<double>(&value)) return *d;
    const std::string& text = std::get<std::string>(value);
    std::string filtered;
    bool may_take_symbol = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            filtered += c;
            may_take_symbol = true;
        } else if (c == '+' || c == '-' || c == '.' || c == 'e') {
            // After one symbol, others are dropped until a digit comes, so "--5" becomes "-5".
            // Other characters vanish without ending the number: "1,200.50" is read as 1200.5.
            if (!may_take_symbol) continue;
            may_take_symbol = false;
            if (!(c == 'e' && i == 0)) filtered += c;
        }
    }
    return leading_number(filtered);
}

double wrap(double v, double m) {
    // fmod keeps the sign of v: with m 9, 12 gives 2 and -1 gives 8.
    const double r = std::fmod(v, m + 1);
    return v >= 0 ? r : m + r;
}

}  // namespace game
