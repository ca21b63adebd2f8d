/*
 * Finds, loads and caches the built-in sprites by name. builtin_sprite prefers a skeleton file,
 * then a single image, then a strip, and records the result in two maps: name to id, and id to
 * path for the state dump. free_builtin_sprite clears both, so the next request loads the file
 * anew.
 */
#include "game/shell/builtin_sprites.h"

#include <charconv>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/file_area.h"
#include "game/shell/game.h"

namespace game {

bool find_builtin_file(const Game& game, const std::string& name, BuiltinFile& out) {
    if (auto single = game.files.find("builtin/" + name + ".png")) {
        out = BuiltinFile{single->string(), 1};
        return true;
    }
    const std::string prefix = name + "_strip";
    std::error_code ec;
    // The writable folder is searched before the assets, so its strip wins. A folder that cannot
    // be opened sets ec and yields an empty loop instead of an exception.
    for (const auto& root : {game.files.writable_root(), game.files.asset_root()}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / "builtin", ec)) {
            const std::string file = entry.path().filename().string();
            if (!file.starts_with(prefix) || !file.ends_with(".png")) continue;
            int frames = 0;
            const char* first = file.data() + prefix.size();
            const char* last = file.data() + file.size() - 4;
            auto [end, err] = std::from_chars(first, last, frames);
            // The whole text between prefix and extension must be a positive number:
            // spr_logo_strip24.png gives 24 frames, while an empty count, 0 or 8b is rejected.
            if (err == std::errc{} && end == last && frames > 0) {
                out = BuiltinFile{entry.path().string(), frames};
                return true;
            }
        }
    }
    return false;
}

int builtin_sprite(Game& game, const std::string& name) {
    auto& cache = game.g.builtin_sprites;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    eng::Graphics& gfx = game.rt.graphics();
    int id = -1;
    BuiltinFile file;
    if (game.files.exists("builtin/" + name + ".json")) {
        std::string error;
        id = gfx.load_skeleton("builtin/" + name + ".json", file_finder(game), &error);
        if (id < 0) eng::log::line("built-in skeleton " + name + ": " + error);
    } else if (find_builtin_file(game, name, file)) {
        id = gfx.load_image(file.path, file.frames);
        const eng::SpriteSize size = gfx.sprite_size(id);
        gfx.set_sprite_origin(id, size.width / 2.0, size.height / 2.0);  // built-in images are centred
    } else {
        eng::log::line("built-in sprite missing: " + name);
    }
    if (id >= 0) game.g.sprite_paths[id] = "builtin/" + name;
    // Failures are cached as -1 too, so a missing sprite is searched for and logged only once.
    cache.emplace(name, id);
    return id;
}

void free_builtin_sprite(Game& game, const std::string& name) {
    auto& cache = game.g.builtin_sprites;
    auto it = cache.find(name);
    if (it == cache.end()) return;
    game.rt.graphics().free_sprite(it->second);
    game.g.sprite_paths.erase(it->second);
    // The cache entry goes last because the iterator supplies the id for the two steps before it.
    cache.erase(it);
}

}  // namespace game
