#include "tools/assetgen/rooms/kitchen/kitchen_preview.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/rooms/kitchen/foods.h"
#include "tools/assetgen/rooms/kitchen/kitchen.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"
#include "tools/assetgen/rooms/kitchen/kitchen_pieces.h"

namespace assetgen {

namespace {

// A piece of every kind, open; the cupboard with its boxes and one box inside it.
const std::set<int> kOpen = {0, 3, 4, 6, 7, 14, 15, 17, 20, 26, 18, 2, 12};

}  // namespace

Canvas kitchen_preview() {
    using namespace kitchen;
    Canvas room = art::kitchen_backdrop();
    std::vector<std::pair<std::string, double>> poses;
    for (int i = 0; i < kSlotCount; ++i)
        poses.emplace_back(art::PieceAnimations{i}.name(kOpen.count(i) ? "_open_idle" : "_close_idle"), 0.0);
    const auto draw_food = [&room](int food) {
        const Food& f = kFoods[std::size_t(food)];
        const Canvas picture = art::lying_food_picture(food);
        const double size = picture.width() * f.full_scale;
        const double x = kOriginX + f.dx - size / 2, y = kOriginY + f.dy - size / 2;
        room.draw(art::food_glow(picture), x, y, f.full_scale);
        room.draw(picture, x, y, f.full_scale);
    };
    // Foods behind their pieces first, as the game's depths have it.
    for (int i : kOpen)
        if (kSlots[std::size_t(i)].food >= 0 && kSlots[std::size_t(i)].need_already_create)
            draw_food(kSlots[std::size_t(i)].food);
    room.draw(art::kitchen_skeleton().render_pose(room.width(), room.height(), kOriginX, kOriginY, poses), 0, 0);
    for (int i : kOpen)
        if (kSlots[std::size_t(i)].food >= 0 && !kSlots[std::size_t(i)].need_already_create)
            draw_food(kSlots[std::size_t(i)].food);
    // The hamster where the game puts it, at its size.
    constexpr double k = game::kitchen::hamster_scale;
    const Canvas hamster = art::eating_hamster().render_pose(800, 800, 400, 500, {{"ham_idle_0", 0.0}});
    room.draw(hamster, kHamsterX - 400 * k, kHamsterY - 500 * k, k);
    return room;
}

}  // namespace assetgen
