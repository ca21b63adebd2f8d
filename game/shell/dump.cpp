#include "game/shell/dump.h"

#include <cstdio>

#include "game/shell/dump_fields.h"
#include "game/shell/game.h"

namespace game {
namespace {

// Zero padding keeps the columns fixed, so hour 7 prints as 07. With a four-digit year the text
// takes 19 characters and a terminator, well within the buffer.
std::string datetime_text(eng::DateTime t) {
    const auto c = t.civil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return buf;
}

// The no_room id becomes null and is never looked up in room_def.
nlohmann::json room_json(const eng::Runtime& rt, eng::RoomId id) {
    return id == eng::no_room ? nlohmann::json(nullptr) : nlohmann::json(rt.room_def(id).name);
}

// The sprite's frame, and for a skeleton the animation and frame of every track.
void add_animation(const eng::Instance& inst, bool skeleton, nlohmann::json& entry) {
    // Plain sprites keep these two values and get no "tracks" key. For a skeleton both are
    // replaced by those of track 0.
    entry["animation"] = nullptr;
    entry["frame"] = inst.image_index;
    if (!skeleton) return;
    entry["animation"] = inst.skeleton_animation_get(0);
    entry["frame"] = inst.skeleton_animation_get_frame(0);
    nlohmann::json tracks = nlohmann::json::array();
    // The cast is only for calling skeleton_tracks on a const instance; the state is just read
    // here. A null state ends the loop at once and leaves an empty array.
    const eng::skel::AnimationState* state = const_cast<eng::Instance&>(inst).skeleton_tracks();
    for (int t = 0; state && t < state->track_count(); ++t) {
        // Empty tracks are left out, but the others keep their real number: with tracks 0 and 2
        // playing, the entries say 0 and 2.
        if (state->current_name(t).empty()) continue;
        tracks.push_back({{"track", t},
                          {"animation", std::string(state->current_name(t))},
                          {"frame", state->current_frame(t)},
                          {"frames", state->frame_count(t)}});
    }
    entry["tracks"] = tracks;
}

nlohmann::json fields_json(const eng::Instance& inst) {
    nlohmann::json out = nlohmann::json::object();
    // An instance that does not derive from Object has no dump_fields and gets an empty object.
    const auto* object = dynamic_cast<const Object*>(&inst);
    if (!object) return out;
    DumpFields fields;
    object->dump_fields(fields);
    // Each value is stored with its own type. Should a name occur twice among the entries, the
    // later value replaces the earlier one.
    for (const DumpFields::Entry& e : fields.entries()) std::visit([&](const auto& v) { out[e.name] = v; }, e.value);
    return out;
}

}  // namespace

nlohmann::json to_json(const eng::ValueMap& map) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : map.entries()) {
        const std::string& key = name;  // a lambda may not capture a structured binding (clang 14)
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The choice is made at compile time, so the plain assignment is never compiled
                // for DateTime, which goes in as text.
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
        nlohmann::json entry{
            {"object", inst->object().name},
            {"id", inst->id()},
            {"x", inst->x},
            {"y", inst->y},
            {"depth", inst->depth},
            {"sprite", path == g.sprite_paths.end() ? nlohmann::json(nullptr) : nlohmann::json(path->second)},
            {"visible", inst->visible},
        };
        add_animation(*inst, inst->sprite_index != eng::no_sprite && rt.graphics().is_skeleton(inst->sprite_index),
                      entry);
        entry["fields"] = fields_json(*inst);
        instances.push_back(std::move(entry));
    }
    return {
        {"room", room_json(rt, rt.room())}, {"step", rt.step_number()},        {"globals", globals},
        {"setting", to_json(g.setting)},    {"metrica", to_json(g.metrica)},   {"visiting", to_json(g.visiting)},
        {"updMap", to_json(g.updMap)},      {"playtime", to_json(g.playtime)}, {"instances", instances},
    };
}

}  // namespace game
