/*
 * Derives extra pictures from a flag's PNG by rewriting its colour bytes, and enters the result in
 * the sprite cache and resource lists of the globals. A later request is answered from the cache
 * while the sprite still exists.
 */
#include "game/lang/flag_looks.h"

#include "engine/gfx/png.h"
#include "engine/storage/file_area.h"
#include "game/shell/game.h"
#include "game/shell/load_sprite.h"

namespace game {
namespace {

std::string flag_path(const std::string& code) { return "lang/spr_lang_" + code + ".png"; }

// The alpha byte p[3] is left alone, so the flag keeps its outline in both looks.
void recolour(eng::Image& img, FlagLook look) {
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        std::uint8_t* p = &img.rgba[i];
        if (look == FlagLook::silhouette) {
            p[0] = p[1] = p[2] = 255;
        } else {
            // Luma, a little lightened so that a grey flag still reads as a flag.
            const int y = (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
            // The result stays within 90 to 230: black gives 90, white gives 90 + 255 * 140 / 255
            // = 230.
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(90 + y * 140 / 255);
        }
    }
}

}  // namespace

int flag_sprite(Game& game, const std::string& code) { return loadSprite(game, flag_path(code), "spr_lang_" + code); }

int flag_look(Game& game, const std::string& code, FlagLook look) {
    const std::string name = std::string(look == FlagLook::grey ? "spr_lang_grey_" : "spr_lang_glow_") + code;
    eng::Graphics& gfx = game.rt.graphics();
    if (auto it = game.g.sprite_cache.find(name); it != game.g.sprite_cache.end() && gfx.sprite_exists(it->second))
        return it->second;
    const auto file = game.files.find(flag_path(code));
    auto img = file ? eng::gfx::read_png(file->string()) : std::nullopt;
    // A failure is not cached, so the next call tries the file again.
    if (!img) return -1;
    recolour(*img, look);
    const int sprite = gfx.image_from_pixels(*img);
    if (sprite < 0) return -1;
    gfx.set_sprite_origin(sprite, img->width / 2.0, img->height / 2.0);
    game.g.sprite_cache[name] = sprite;
    // Both lists grow together, which keeps a sprite and its name at the same index.
    game.g.load_res.push_back(sprite);
    game.g.load_res_name.push_back(name);
    return sprite;
}

}  // namespace game
