#include "game/house/render_cover.h"

#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "game/house/evening_layout.h"
#include "game/house/house_openings.h"
#include "game/house/obj_hamster_camera.h"
#include "game/input/obj_btnBack.h"
#include "game/shell/house_rooms.h"
#include "game/shell/load_sprite.h"
#include "game/shell/obj_notice.h"

namespace game {
namespace {

// Between the frame's steps and its drawing: the room's entry has just put the
// view on the house, so the view goes back to the room's own frame, and the
// camera, the back button and any notices stay out of the picture: the room
// shows its own back button over the fading cover. At night (the game asleep)
// the hamster is not there either: it sleeps in its bed on the evening house.
class obj_cover_shot : public Object {
    ENG_OBJECT(obj_cover_shot, Object)
public:
    void on_end_step() override {
        eng::View& v = runtime().view();
        v.x = g().view_x, v.y = g().view_y, v.width = g().game_width, v.height = g().game_height;
        const bool night = g().bedtime == Bedtime::asleep;
        runtime().each<obj_hamster_camera>([&](obj_hamster_camera& c) {
            c.visible = false;
            if (eng::Instance* hamster = runtime().find(c.hamster); hamster && night) hamster->visible = false;
        });
        runtime().each<obj_btnBack>([](obj_btnBack& b) { b.visible = false; });
        runtime().each<obj_notice>([](obj_notice& n) { n.visible = false; });
    }
    void on_draw() override {}
};

}  // namespace

bool render_cover(Game& game, eng::RoomId room, const std::string& file, bool night) {
    if (!game.renderer) {
        eng::log::line("render_cover: no renderer");
        return false;
    }
    // At night the room is as the game leaves it asleep.
    const Bedtime by_day = game.g.bedtime;
    if (night) game.g.bedtime = Bedtime::asleep;
    game.rt.room_goto(room);
    game.step();  // enters the room at the end of this frame
    game.rt.create<obj_cover_shot>(0, 0);
    game.step();  // the room's first frame, in which its entry starts
    game.g.bedtime = by_day;
    if (!eng::gfx::write_png(game.renderer->read_window_pixels(), file)) {
        eng::log::line("render_cover: cannot write " + file);
        return false;
    }
    return true;
}

bool render_covers(Game& game, const std::string& folder) {
    bool ok = true;
    for (const house::HouseRoom* r : house::house_rooms()) {
        for (const bool night : {false, true}) {
            // Each room starts from an empty sprite cache, as after a releasing room change.
            FreeRes(game);
            const std::string file = night ? house::night_file(r->cover) : std::string(r->cover);
            ok = render_cover(game, house::room_of(game, *r), folder + "/" + file, night) && ok;
        }
    }
    return ok;
}

}  // namespace game
