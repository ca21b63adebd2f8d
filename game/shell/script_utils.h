#pragma once
// Small free functions shared by every subsystem.
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace game {

// Numbers compare with this tolerance throughout the game.
constexpr double value_epsilon = 0.00001;

namespace detail {
template <class T>
std::string to_text(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "1" : "0";
    } else {
        std::ostringstream s;
        s << v;
        return s.str();
    }
}

template <class A, class B>
bool same_value(const A& a, const B& b) {
    constexpr bool a_text = std::is_convertible_v<const A&, std::string_view>;
    constexpr bool b_text = std::is_convertible_v<const B&, std::string_view>;
    if constexpr (a_text && b_text) {
        return std::string_view(a) == std::string_view(b);
    } else if constexpr (!a_text && !b_text) {
        return std::abs(static_cast<double>(a) - static_cast<double>(b)) <= value_epsilon;
    } else {
        return false;
    }
}
}  // namespace detail

// Writes each value as one debug line (which also reaches the crash log).
template <class... Ts>
void dlog(const Ts&... values) {
    (eng::log::line(detail::to_text(values)), ...);
}

// True if the value equals at least one candidate: numbers within the
// tolerance, texts exactly; false without candidates.
template <class T, class... Cs>
bool equals_to_oneof(const T& value, const Cs&... candidates) {
    return (detail::same_value(value, candidates) || ...);
}

// `count` different integers from lo to hi inclusive, in the order drawn.
std::vector<int> irandom_arr(eng::Random& rnd, int lo, int hi, int count);

// An integer from 0 to n inclusive that is none of the excluded values.
int irandom_ex_(eng::Random& rnd, int n, const std::vector<int>& excluded, std::size_t count);
template <class... Ex>
int irandom_ex(eng::Random& rnd, int n, Ex... excluded) {
    const std::vector<int> ex{static_cast<int>(excluded)...};
    return irandom_ex_(rnd, n, ex, ex.size());
}

// Where v lies between a and b: 0 below a, 1 above b.
double lecf(double a, double b, double v);

// Wrap-around bound: lo above hi, hi below lo, else v.
double round_clamp(double v, double lo, double hi);

// The elements that equal none of the values, in order; nullopt when none is
// left. Without values the array comes back as it is.
template <class T, class... Vs>
std::optional<std::vector<T>> array_remVals(const std::vector<T>& arr, const Vs&... values) {
    if constexpr (sizeof...(Vs) == 0) {
        return arr;
    } else {
        std::vector<T> out;
        for (const T& e : arr)
            if (!equals_to_oneof(e, values...)) out.push_back(e);
        if (out.empty()) return std::nullopt;
        return out;
    }
}

// A value handed to safe_real: nothing, a number or a text.
using LooseValue = std::variant<std::monostate, double, std::string>;
// A number from anything, never an error: texts are filtered down to digits
// and one sign, point or exponent mark between digits.
double safe_real(const LooseValue& v);

// For v >= 0, v mod (m + 1); below 0, m + (v mod (m + 1)) with the sign of v.
double wrap(double v, double m);

// The usual way of creating service instances, dialogs and their parts: at depth -1.
template <class T>
T& instance_create(eng::Runtime& rt, double x, double y) {
    return rt.create<T>(x, y, -1);
}

// The first live instance that is also a T (an interface beside its object
// type, such as a room's exit); null where there is none.
template <class T>
T* first_instance_as(const eng::Runtime& rt) {
    T* found = nullptr;
    rt.each<eng::Instance>([&](eng::Instance& inst) {
        if (!found) found = dynamic_cast<T*>(&inst);
    });
    return found;
}

}  // namespace game
