/*
 * Loads sprites at run time, binds each to a name in sprite_cache and queues it for release.
 * loadSprite answers from the cache while the bound sprite still exists; FreeRes empties both
 * queues, after which a freed name loads anew. A failed load binds a placeholder without queueing
 * it, so that name keeps it across releases.
 */
#include "game/shell/load_sprite.h"

#include "engine/core/log.h"
#include "engine/storage/file_area.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/game.h"
#include "game/shell/notice.h"

namespace game {

int spr_gear(Game& game) { return builtin_sprite(game, "spr_gear"); }
int skeleton_fake(Game& game) { return builtin_sprite(game, "skeleton_fake"); }

namespace {

// A placeholder that is missing itself is -1, which a name then stays bound to.
bool is_placeholder(Game& game, int sprite) { return sprite == spr_gear(game) || sprite == skeleton_fake(game); }

// Returns the first success of two attempts, or -1 after logging the error.
int load_skeleton_twice(Game& game, const std::string& path) {
    eng::Graphics& gfx = game.rt.graphics();
    std::string error;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int id = gfx.load_skeleton(path, file_finder(game), &error);
        if (id >= 0) return id;
    }
    eng::log::line("skeleton load error: " + path + ": " + error);
    return -1;
}

}  // namespace

int loadSprite(Game& game, const std::string& path, const std::string& name) {
    Globals& g = game.g;
    eng::Graphics& gfx = game.rt.graphics();
    // A name bound to a placeholder keeps it for the run: the file is not tried again.
    if (auto it = g.sprite_cache.find(name);
        it != g.sprite_cache.end() && (gfx.sprite_exists(it->second) || is_placeholder(game, it->second)))
        return it->second;

    int sprite = -1;
    // The test matches anywhere in the path, so "a.json.png" also goes to the skeleton loader.
    if (path.find(".json") != std::string::npos) {
        sprite = load_skeleton_twice(game, path);
        if (sprite < 0) return g.sprite_cache[name] = skeleton_fake(game);
    } else {
        const auto file = game.files.find(path);
        sprite = file ? gfx.load_image(file->string(), 1) : -1;
        if (sprite < 0) {
            show_message(game, "sprite load error: " + path);
            return g.sprite_cache[name] = spr_gear(game);
        }
        // Only images get their origin set here, at the centre: (50, 30) for one of 100 x 60.
        const eng::SpriteSize size = gfx.sprite_size(sprite);
        gfx.set_sprite_origin(sprite, size.width / 2.0, size.height / 2.0);
    }
    g.sprite_cache[name] = sprite;
    g.sprite_paths[sprite] = path;
    g.load_res.push_back(sprite);
    g.load_res_name.push_back(name);
    return sprite;
}

void queue_for_release(Game& game, int sprite) {
    if (sprite >= 0) game.g.load_res.push_back(sprite);
}

void FreeRes(Game& game) {
    Globals& g = game.g;
    eng::Graphics& gfx = game.rt.graphics();
    while (!g.load_res.empty()) {
        const int sprite = g.load_res.front();
        g.load_res.pop_front();
        // A queued id may already be freed, as when the cross-fade frees its own capture; it is
        // skipped here.
        if (is_placeholder(game, sprite) || !gfx.sprite_exists(sprite)) continue;
        gfx.free_sprite(sprite);
        g.sprite_paths.erase(sprite);
    }
    // Names of freed sprites no longer count as loaded.
    while (!g.load_res_name.empty()) {
        // This loop must follow the freeing, since a name is dropped only once its sprite is gone;
        // a name bound to a living sprite stays.
        const std::string name = g.load_res_name.front();
        g.load_res_name.pop_front();
        auto it = g.sprite_cache.find(name);
        if (it != g.sprite_cache.end() && !gfx.sprite_exists(it->second)) g.sprite_cache.erase(it);
    }
}

}  // namespace game
