#pragma once
// Items painted on a room's background have no piece of their own: the
// hamster catches a touch on them with its own hit rectangles, each a left,
// top, right and bottom with the item it stands for.
namespace game {

// The item of the first rectangle that holds the point (edges included), or -1.
template <class Rects>
int first_item_at(const Rects& rects, double x, double y) {
    for (const auto& r : rects)
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return r.item;
    return -1;
}

}  // namespace game
