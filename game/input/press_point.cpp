#include "game/input/press_point.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/input/mtObj.h"
#include "game/input/numbered_points.h"
#include "game/shell/touch_area.h"

namespace game {
namespace {

constexpr int grid_steps = 32;  // the places tried across the instance's bounds, each way

struct Touchable {
    mtObj* obj;
    TouchArea area;
};

// Every enabled touchable instance with its area now, in creation order.
std::vector<Touchable> touchables(eng::Runtime& rt) {
    std::vector<Touchable> all;
    rt.each<mtObj>([&](mtObj& o) {
        if (o.mt_enable) all.push_back({&o, TouchArea::of(o, o.mask_index)});
    });
    return all;
}

mtObj* front_most(const std::vector<Touchable>& all, double x, double y) {
    mtObj* front = nullptr;
    for (const Touchable& t : all)
        if ((!front || t.obj->depth < front->depth) && t.area.contains(x, y)) front = t.obj;
    return front;
}

}  // namespace

mtObj* front_most_at(eng::Runtime& rt, double x, double y) { return front_most(touchables(rt), x, y); }

std::optional<RoomPoint> press_point(eng::Runtime& rt, std::string_view object, int index) {
    std::vector<eng::Instance*> of_type;
    for (eng::Instance* inst : rt.all_instances())
        if (inst->object().name == object) of_type.push_back(inst);
    if (of_type.empty() || index < 0) return std::nullopt;
    if (const auto* points = dynamic_cast<const NumberedPoints*>(of_type.front())) return points->numbered_point(index);
    if (static_cast<std::size_t>(index) >= of_type.size()) return std::nullopt;
    auto* target = dynamic_cast<mtObj*>(of_type[static_cast<std::size_t>(index)]);
    if (!target || !target->mt_enable) return std::nullopt;
    const std::vector<Touchable> all = touchables(rt);
    const auto mine = std::find_if(all.begin(), all.end(), [&](const Touchable& t) { return t.obj == target; });
    const std::optional<Box> box = mine->area.bounds();
    if (!box) return std::nullopt;
    // The places on a grid over its bounds, nearest the middle first.
    const double cx = (box->left + box->right) / 2, cy = (box->top + box->bottom) / 2;
    const double sx = (box->right - box->left) / grid_steps, sy = (box->bottom - box->top) / grid_steps;
    std::vector<std::pair<double, RoomPoint>> places;
    for (int i = 0; i <= grid_steps; ++i)
        for (int j = 0; j <= grid_steps; ++j) {
            const RoomPoint p{box->left + sx * i, box->top + sy * j};
            places.push_back({std::hypot(p.x - cx, p.y - cy), p});
        }
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, p] : places)
        if (front_most(all, p.x, p.y) == target) return p;
    return std::nullopt;
}

}  // namespace game
