#pragma once
// Storage for the many short runs a loaded skeleton keeps (each timeline's key
// times, values and curves, its attachment names): taken from chunks and
// freed all at once with the arena. A run never moves, so the data holds spans
// into it. A file of a thousand timelines made some five thousand allocations
// of their own, and freeing them took as long again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng::skel {

class Arena {
public:
    Arena() = default;
    // Spans point into it: no copies. A move takes the chunks along, where the
    // spans still point, and leaves the other arena empty.
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    Arena(Arena&& other) noexcept { *this = std::move(other); }
    Arena& operator=(Arena&& other) noexcept {
        if (this == &other) return *this;
        chunks_ = std::move(other.chunks_);
        next_ = std::exchange(other.next_, nullptr);
        left_ = std::exchange(other.left_, 0);
        other.chunks_.clear();
        return *this;
    }

    // `count` zeroed values that stay where they are for the arena's life.
    template <typename T>
    std::span<T> take(std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (count == 0) return {};
        void* bytes = take_bytes(count * sizeof(T), alignof(T));
        std::memset(bytes, 0, count * sizeof(T));
        return {static_cast<T*>(bytes), count};
    }
    // `count` values left as they are, for a run whose caller writes every
    // value it reads (a file's key times, values and curve samples are most
    // of what it takes, and zeroing them first was work done twice).
    template <typename T>
    std::span<T> take_for_overwrite(std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (count == 0) return {};
        return {static_cast<T*>(take_bytes(count * sizeof(T), alignof(T))), count};
    }
    // A copy of the text, kept as long as the arena.
    std::string_view keep(std::string_view text) {
        if (text.empty()) return {};
        const std::span<char> copy = take<char>(text.size());
        std::copy(text.begin(), text.end(), copy.begin());
        return {copy.data(), copy.size()};
    }

private:
    // Chunks double from the first, so that a small skeleton (or a map of a
    // few names) keeps little.
    static constexpr std::size_t first_chunk = 512, largest_chunk = 64 * 1024;

    void* take_bytes(std::size_t size, std::size_t align) {
        std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(next_) % align) % align;
        if (!next_ || pad + size > left_) {
            const std::size_t chunk = std::min(largest_chunk, first_chunk << std::min<std::size_t>(chunks_.size(), 16));
            // A run larger than a chunk gets a chunk of its own.
            const std::size_t bytes = std::max(chunk, size + align);
            chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
            next_ = chunks_.back().get();
            left_ = bytes;
            pad = (align - reinterpret_cast<std::uintptr_t>(next_) % align) % align;
        }
        std::byte* at = next_ + pad;
        next_ = at + size;
        left_ -= pad + size;
        return at;
    }

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

}  // namespace eng::skel
