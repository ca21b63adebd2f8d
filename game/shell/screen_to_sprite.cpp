/*
 * Captures the render surface as a sprite with a centred origin and queues it for FreeRes, so
 * callers need not free it; -1 means the capture failed.
 */
#include "game/shell/screen_to_sprite.h"

#include "game/shell/game.h"
#include "game/shell/load_sprite.h"

namespace game {

int screen_to_sprite(Game& game) {
    eng::Graphics& gfx = game.rt.graphics();
    const int sprite = gfx.capture_surface();
    if (sprite < 0) return -1;
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    gfx.set_sprite_origin(sprite, size.width / 2.0, size.height / 2.0);
    queue_for_release(game, sprite);
    return sprite;
}

}  // namespace game
