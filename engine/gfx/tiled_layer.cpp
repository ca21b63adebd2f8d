#include "engine/gfx/tiled_layer.h"

#include <algorithm>

namespace eng::gfx {

void TiledLayer::reset(int w, int h, std::size_t most) {
    release();
    w_ = std::max(w, 0);
    h_ = std::max(h, 0);
    columns_ = (w_ + tile_side - 1) / tile_side;
    const std::size_t tiles = static_cast<std::size_t>(columns_) * ((h_ + tile_side - 1) / tile_side);
    most_slots_ = std::min(tiles, most / tile_pixels);
    slot_of_.assign(tiles, -1);
    used_.assign(tiles, 0);
}

void TiledLayer::release() {
    w_ = h_ = columns_ = 0;
    most_slots_ = 0;
    std::vector<int>().swap(slot_of_);
    std::vector<std::uint64_t>().swap(used_);
    std::vector<std::uint32_t*>().swap(slots_);
    std::vector<int>().swap(tile_in_);
    std::vector<int>().swap(free_);
    std::vector<std::vector<std::uint32_t>>().swap(slabs_);
}

bool TiledLayer::make(const Damage& damage, std::vector<int>& made) {
    const std::uint64_t now = ++calls_;
    wanted_.clear();
    for (int y = 0; y < std::min(damage.height(), h_); ++y) {
        const int first = (y / tile_side) * columns_;
        for (const Interval& s : damage.row(y)) {
            for (int c = s.begin / tile_side; c <= (std::min(s.end, w_) - 1) / tile_side; ++c) {
                const auto t = static_cast<std::size_t>(first + c);
                if (used_[t] == now) continue;
                used_[t] = now;
                wanted_.push_back(first + c);
            }
        }
    }
    if (wanted_.size() > most_slots_) return false;
    std::size_t missing = 0;
    for (const int t : wanted_) missing += slot_of_[static_cast<std::size_t>(t)] < 0;
    // Room for them: new slots while it may make more, then the tiles wanted longest ago.
    const std::size_t room = free_.size() + (most_slots_ - slots_.size());
    if (missing > room) {
        old_.clear();
        for (const int slot_tile : tile_in_)
            if (slot_tile >= 0 && used_[static_cast<std::size_t>(slot_tile)] != now) old_.push_back(slot_tile);
        const auto oldest = old_.begin() + static_cast<std::ptrdiff_t>(missing - room);
        std::nth_element(old_.begin(), oldest, old_.end(), [&](int a, int b) {
            return used_[static_cast<std::size_t>(a)] < used_[static_cast<std::size_t>(b)];
        });
        for (auto it = old_.begin(); it != oldest; ++it) {
            int& slot = slot_of_[static_cast<std::size_t>(*it)];
            tile_in_[static_cast<std::size_t>(slot)] = -1;
            free_.push_back(slot);
            slot = -1;
        }
    }
    for (const int t : wanted_) {
        int& slot = slot_of_[static_cast<std::size_t>(t)];
        if (slot >= 0) continue;
        if (free_.empty()) {
            if (slots_.size() % slots_per_slab == 0) slabs_.emplace_back(slots_per_slab * tile_pixels);
            slots_.push_back(slabs_.back().data() + (slots_.size() % slots_per_slab) * tile_pixels);
            tile_in_.push_back(-1);
            free_.push_back(static_cast<int>(slots_.size()) - 1);
        }
        slot = free_.back();
        free_.pop_back();
        tile_in_[static_cast<std::size_t>(slot)] = t;
        made.push_back(t);
    }
    return true;
}

PixelView TiledLayer::tile(int number) {
    const int x0 = (number % columns_) * tile_side, y0 = (number / columns_) * tile_side;
    return {slots_[static_cast<std::size_t>(slot_of_[static_cast<std::size_t>(number)])],
            std::min(tile_side, w_ - x0),
            std::min(tile_side, h_ - y0),
            tile_side,
            x0,
            y0};
}

void TiledLayer::copy_row(int y, int x0, int x1, std::uint32_t* to) const {
    const std::size_t first = static_cast<std::size_t>(y / tile_side) * columns_;
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y % tile_side) * tile_side;
    for (int x = x0; x < x1;) {
        const int c = x / tile_side, end = std::min(x1, (c + 1) * tile_side);
        const std::uint32_t* tile = slots_[static_cast<std::size_t>(slot_of_[first + static_cast<std::size_t>(c)])];
        std::copy_n(tile + row + (x - c * tile_side), end - x, to + (x - x0));
        x = end;
    }
}

}  // namespace eng::gfx
