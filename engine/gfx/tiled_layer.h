#pragma once
// A picture of a target's size kept in square tiles, each made only when one
// of its pixels is first needed: the picture of what stays still under a
// target's frames takes the memory of the parts of the target that change,
// not of the whole target. At most a set number of pixels are held: when
// more are needed, the tiles used longest ago make room.
#include <cstdint>
#include <vector>

#include "engine/gfx/damage.h"
#include "engine/gfx/raster.h"

namespace eng::gfx {

class TiledLayer {
public:
    static constexpr int tile_side = 64;

    // No tile made yet, for a target of w x h pixels, holding at most `most` pixels.
    void reset(int w, int h, std::size_t most);
    // No tile, and no memory held.
    void release();
    bool fits(int w, int h) const { return w == w_ && h == h_ && w > 0; }
    // Pixels of the memory it holds.
    std::size_t pixels() const { return slots_.size() * tile_pixels; }

    // Readies the tiles under the damage: those it did not hold yet are made
    // (their numbers added to `made`; their pixels are still to be drawn).
    // False, with nothing made, when they are more than it may hold.
    bool make(const Damage& damage, std::vector<int>& made);
    // The pixels of a tile held, with its place in the target.
    PixelView tile(int number);
    // Copies columns [x0, x1) of row y, all in tiles held, to `to`.
    void copy_row(int y, int x0, int x1, std::uint32_t* to) const;

private:
    static constexpr std::size_t tile_pixels = std::size_t{tile_side} * tile_side;
    // Tiles live in slots handed out of slabs of several, so that their memory
    // goes back to the system in large pieces when the layer lets it go.
    static constexpr std::size_t slots_per_slab = 16;
    int w_ = 0, h_ = 0, columns_ = 0;
    std::size_t most_slots_ = 0;
    std::vector<int> slot_of_;           // by tile; -1: not held
    std::vector<std::uint64_t> used_;    // by tile: the call of make that last wanted it
    std::vector<std::uint32_t*> slots_;  // every slot made
    std::vector<int> tile_in_;           // by slot; -1: free
    std::vector<int> free_;              // free slots
    std::vector<std::vector<std::uint32_t>> slabs_;
    std::uint64_t calls_ = 0;
    std::vector<int> wanted_, old_;  // reused from call to call
};

}  // namespace eng::gfx
