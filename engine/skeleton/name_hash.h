#pragma once
// The hash of names (bones, slots, regions...) for the lookups by name:
// FNV-1a, inline, as names are short and loading a file looks up thousands.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng::skel {

struct NameHash {
    using is_transparent = void;  // searched with a string_view
    std::size_t operator()(std::string_view s) const {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : s) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(hash);
    }
};

}  // namespace eng::skel
