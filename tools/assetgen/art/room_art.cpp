#include "tools/assetgen/art/room_art.h"

#include <algorithm>

namespace assetgen::art {
namespace {

// Filled before main, kept in the buttons' order whatever order the rooms' files start in.
std::vector<const RoomArt*>& registry() {
    static std::vector<const RoomArt*> arts;
    return arts;
}

}  // namespace

RoomArtRegistration::RoomArtRegistration(const RoomArt& art) {
    auto& arts = registry();
    arts.insert(std::upper_bound(
                    arts.begin(), arts.end(), &art,
                    [](const RoomArt* a, const RoomArt* b) { return game::house::reads_before(*a->row, *b->row); }),
                &art);
}

std::span<const RoomArt* const> room_arts() { return registry(); }

}  // namespace assetgen::art
