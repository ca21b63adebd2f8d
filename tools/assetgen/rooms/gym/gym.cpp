// The gym: the backdrop with the furniture's bodies and the lockers' insides
// (what lies behind a locker door shows when it opens), the skeleton of
// everything that opens or wiggles, the punching bag in front, the boxes'
// lifted pictures, the sixteen pieces of equipment and the sporty hamster.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/house/evening_layout.h"
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/room_art.h"
#include "tools/assetgen/rooms/gym/gym_art.h"
#include "tools/assetgen/rooms/gym/gym_items.h"
#include "tools/assetgen/rooms/gym/gym_jobs.h"
#include "tools/assetgen/rooms/gym/gym_pictures.h"

namespace assetgen::gym {

const game::gym::FurnitureSlot& slot(int index) { return game::gym::rectangle_bbox.at(std::size_t(index)); }

art::RoomRect slot_rect(int index) {
    const game::gym::FurnitureSlot& s = slot(index);
    return {kOriginX + s.left, kOriginY + s.top, kOriginX + s.right, kOriginY + s.bottom};
}

art::RoomRect box_rect(int index) {
    const art::RoomRect r = slot_rect(index);
    const game::gym::BoxPlacement& p = game::gym::box_placement(index);
    const double cx = kOriginX + p.dx, cy = kOriginY + p.dy;
    const double half_w = std::floor(std::min(cx - r.left, r.right - cx));
    const double half_h = std::floor(std::min(cy - r.top, r.bottom - cy));
    return {cx - half_w, cy - half_h, cx + half_w, cy + half_h};
}

ItemSpot item_spot(int item) {
    const game::gym::ItemPlacement& p = game::gym::position_gym.at(std::size_t(item));
    return {kOriginX + p.dx, kOriginY + p.dy};
}

}  // namespace assetgen::gym

namespace assetgen::art {

void add_gym_jobs(std::vector<Job>& jobs) {
    using namespace game::gym;
    const std::string folder = gym::kFolder;
    jobs.push_back(png_job(folder + backdrop_file, [] { return gym_backdrop(); }));
    jobs.push_back(png_job(folder + game::house::night_file(backdrop_file), [] { return gym_backdrop(true); }));
    const std::string environment = folder + environment_file, hamster = folder + hamster_file,
                      front = folder + front_file;
    jobs.push_back({environment, [environment] { return gym_skeleton().write(environment); }});
    jobs.push_back({hamster, [hamster] { return sport_hamster().write(hamster); }});
    jobs.push_back({front, [front] { return gym_front_skeleton().write(front); }});
    for (int slot = first_box; slot <= last_box; ++slot)
        jobs.push_back(png_job(folder + box_file_prefix + std::to_string(slot) + ".png",
                               [slot] { return gym_box_picture(slot); }));
    for (int item = 0; item < gym::kItemCount; ++item)
        jobs.push_back(png_job(folder + item_file_prefix + std::to_string(item) + ".png", [item] {
            return gym_item_picture(item, 1 / position_gym.at(std::size_t(item)).full_scale);
        }));
}

namespace {

// The line comes with the tap, a little before the exercise, which alone has to hold it.
void add_gym_line_windows(std::vector<voice::LineWindow>& windows) {
    for (int n = 0; n < gym::kItemCount; ++n)
        windows.push_back({std::string(game::gym::item_line_prefix) + game::gym::position_gym[std::size_t(n)].name,
                           voice::action_name(n), 0, gym::kActionSeconds[std::size_t(n)], true});
}

constexpr RoomArt gym_art{.row = &game::gym::house_row,
                          .colours = gym::kColours,
                          .add_sound_jobs = add_gym_sound_jobs,
                          .add_jobs = add_gym_jobs,
                          .add_line_windows = add_gym_line_windows};
const RoomArtRegistration registration{gym_art};

}  // namespace

}  // namespace assetgen::art
