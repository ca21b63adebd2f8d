#include "game/shell/dump.h"

#include <cstdio>

#include "game/shell/game.h"

namespace game {
namespace {

std::string datetime_text(eng::DateTime t) {
    const auto c = t.civil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return buf;
}

nlohmann::json room_json(const eng::Runtime& rt, eng::RoomId id) {
    return id == eng::no_room ? nlohmann::json(nullptr) : nlohmann::json(rt.room_def(id).name);
}

}  // namespace

nlohmann::json to_json(const eng::ValueMap& map) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : map.entries()) {
        const std::string& key = name;  // a lambda may not capture a structured binding (clang 14)
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, eng::DateTime>)
                    out[key] = datetime_text(v);
                else
                    out[key] = v;
            },
            value);
    }
    return out;
}

nlohmann::json dump_state(const Game& game) {
    const eng::Runtime& rt = game.rt;
    const Globals& g = game.g;
    nlohmann::json globals{
        {"game_width", g.game_width},
        {"game_height", g.game_height},
        {"view_x", g.view_x},
        {"view_y", g.view_y},
        {"display_w", g.display_w},
        {"display_h", g.display_h},
        {"music", g.music},
        {"sound", g.sound},
        {"current_mod", g.current_mod},
        {"run_count", g.run_count},
        {"room_pre", room_json(rt, g.room_pre)},
        {"is_zooming", g.is_zooming},
        {"sound_manager", g.sound_manager},
        {"auto_lang", g.auto_lang},
        {"update_lang", g.update_lang},
        {"show_age_window", g.show_age_window},
        {"remote_init", g.remote_init},
    };
    nlohmann::json instances = nlohmann::json::array();
    for (const eng::Instance* inst : rt.all_instances()) {
        auto path = g.sprite_paths.find(inst->sprite_index);
        instances.push_back({
            {"object", inst->object().name},
            {"id", inst->id()},
            {"x", inst->x},
            {"y", inst->y},
            {"depth", inst->depth},
            {"sprite", path == g.sprite_paths.end() ? nlohmann::json(nullptr) : nlohmann::json(path->second)},
            {"animation", nullptr},
            {"visible", inst->visible},
        });
    }
    return {
        {"room", room_json(rt, rt.room())}, {"step", rt.step_number()},      {"globals", globals},
        {"setting", to_json(g.setting)},    {"metrica", to_json(g.metrica)}, {"visiting", to_json(g.visiting)},
        {"updMap", to_json(g.updMap)},      {"instances", instances},
    };
}

}  // namespace game
