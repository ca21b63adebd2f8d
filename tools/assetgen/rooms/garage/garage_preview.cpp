/*
 * Poses the garage's skeletons and composes them into one contact sheet. The pieces and the
 * hamster are built once; room() then borrows them by pointer for each picture, so they must
 * outlive the call, and a picture differs from the next only in animation names, time and frame.
 * Two full rooms fill the top of the sheet, with the action close-ups scaled into a grid below.
 */
#include "tools/assetgen/rooms/garage/garage_preview.h"

#include <string>
#include <vector>

#include "tools/assetgen/rooms/garage/garage.h"
#include "tools/assetgen/rooms/garage/garage_art.h"

namespace assetgen {

namespace {

constexpr art::RoomRect kFrame{0, 0, 1024, 575};
// Around the hamster, for its actions.
constexpr art::RoomRect kStage{172, 150, 852, 560};

// The room with each piece in `furniture` (rest or open) and the hamster in `hamster` at `time`.
Canvas room(const std::vector<spine::Skeleton>& pieces, const spine::Skeleton& hamster, const char* furniture,
            const std::string& action, double time, const art::RoomRect& frame = kFrame) {
    std::vector<art::PlacedPiece> placed;
    for (int i = 0; i < garage::kPieceCount; ++i) {
        const auto& row = game::garage::pieces[std::size_t(i)];
        // Pieces that start in another animation, and the background (piece 0), keep their own
        // first animation, so they are not asked for "open_idle".
        const bool rests_as_furniture = std::string(row.first_animation) == "close_idle" && i != 0;
        placed.push_back({&pieces[std::size_t(i)], art::kRoomCentreX, garage::origin_y(i), row.depth,
                          rests_as_furniture ? furniture : row.first_animation, 0});
    }
    placed.push_back({&hamster, art::kRoomCentreX, art::kRoomCentreY, game::garage::hamster_depth, action, time});
    return art::compose_room(std::move(placed), frame);
}

}  // namespace

Canvas garage_preview() {
    std::vector<spine::Skeleton> pieces;
    for (int i = 0; i < garage::kPieceCount; ++i) pieces.push_back(art::garage_piece(i));
    const spine::Skeleton hamster = art::garage_hamster();
    const int w = int(kFrame.width()), h = int(kFrame.height());
    // Each action at a quarter, a half and three quarters of its length, two actions a row.
    const double scale = 2.0 * w / (6 * kStage.width());
    // Six stages of 680 units fill the 2048 pixel width: the scale is about 0.502, so a cell is
    // about 341 by 206.
    const double sw = kStage.width() * scale, sh = kStage.height() * scale;
    Canvas sheet(w * 2, int(h + sh * garage::kItemCount / 2));
    sheet.draw(room(pieces, hamster, "close_idle", "idle_0", 0), 0, 0);
    sheet.draw(room(pieces, hamster, "open_idle", "idle_11", 0.3), w, 0);
    for (int item = 0; item < garage::kItemCount; ++item)
        for (int k = 1; k <= 3; ++k) {
            const double t = garage::kActionSeconds[std::size_t(item)] * k / 4;
            const Canvas acting = room(pieces, hamster, "close_idle", "action_" + std::to_string(item), t, kStage);
            // Item 3 at k = 2 lands in column 4, row 1: x is about 1365 and y about 781.
            sheet.draw(acting, ((item % 2) * 3 + k - 1) * sw, h + (item / 2) * sh, scale);
        }
    return sheet;
}

}  // namespace assetgen
