/*
 * Builds one map of numbers, booleans, strings and dates, many at the edge of their range, for
 * tests that compare it whole after a round trip.
 */
#pragma once
// Maps with every kind of value, shared by the map tests.
#include <cmath>
#include <limits>

#include "engine/core/value.h"

namespace eng::storage::testing {

// A NaN is left out, because it would make the map unequal to itself. 5e-324 is the smallest
// positive double.
inline ValueMap every_value_type() {
    return ValueMap{
        {"rate", 0.0},
        {"run", 41.0},
        {"fraction", -0.1},
        {"tiny", 5e-324},
        {"huge", 1.7976931348623157e308},
        {"minus_zero", -0.0},
        {"infinite", std::numeric_limits<double>::infinity()},
        {"minus_infinite", -std::numeric_limits<double>::infinity()},
        {"first_enter_pc", true},
        {"first_auto", false},
        {"lang", std::string("XX")},
        {"empty", std::string()},
        {"words", std::string("Привет, 你好 \"quoted\" \\ \n\t\x01")},
        {"last_showFlex", DateTime::from_civil(2001, 6, 12, 10, 49, 15)},
        {"before_1970", DateTime::from_civil(1960, 2, 29, 6, 30, 0)},
        {"", std::string("the empty key")},
    };
}

}  // namespace eng::storage::testing
