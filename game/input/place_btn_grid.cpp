#include "game/input/place_btn_grid.h"

#include "game/input/mtObj.h"
#include "game/shell/bounding_box.h"

namespace game {
namespace {

bool covered(const eng::Runtime& rt, double px, double py, const eng::ObjectType& type) {
    bool hit = false;
    rt.each<eng::Instance>([&](const eng::Instance& i) {
        if (hit || !i.is_a(type)) return;
        // An mtObj is measured by its mask_index; for other types no separate mask is passed.
        const int mask = i.is_a(mtObj::object_type()) ? static_cast<const mtObj&>(i).mask_index : eng::no_sprite;
        const auto box = bounding_box(i, mask);
        hit = box && box->contains(px, py);
    });
    return hit;
}

}  // namespace

GridCell place_btn_grid(const eng::Runtime& rt, double start_x, double start_y, double dx, double dy, int columns,
                        int rows, const eng::ObjectType& type) {
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const double px = start_x + c * dx, py = start_y + r * dy;
            if (!covered(rt, px, py, type)) return {true, px, py};
        }
    }
    return {};
}

}  // namespace game
