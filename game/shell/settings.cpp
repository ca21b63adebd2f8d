#include "game/shell/settings.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/file_area.h"
#include "engine/storage/secure_store.h"
#include "game/shell/game.h"

namespace game {

const eng::ValueMap& setting_defaults() {
    static const eng::ValueMap m{{"rate", 0.0}, {"music", 1.0},     {"sound", 1.0}, {"lang", std::string("XX")},
                                 {"run", 0.0},  {"play_limit", 0.0}};
    return m;
}

const eng::ValueMap& metrica_defaults() {
    static const eng::ValueMap m{
        {"first_enter_pc", false},     {"first_enter_lang", false}, {"first_press_lang", false},
        {"first_success_lang", false}, {"first_enter_menu", false}, {"first_action_menu", false},
        {"first_spent_menu", false},   {"first_no_inet", false},    {"first_auto", false}};
    return m;
}

const eng::ValueMap& upd_map_defaults() {
    static const eng::ValueMap m{{"flexible_start", 0.0},
                                 {"immediate_start", 0.0},
                                 {"last_showFlex", eng::DateTime::from_civil(2001, 6, 12, 10, 49, 15)}};
    return m;
}

namespace {

// A map file as loaded, with missing keys completed from the defaults; nullopt
// when it is absent. A file that was there but does not read back as a map is
// reported (the store has kept it aside).
std::optional<eng::ValueMap> load_completed(Game& game, std::string_view file, const eng::ValueMap& defaults) {
    // Asked before the load, because a damaged file is put aside by the store and could look
    // absent afterwards.
    const bool present = game.files.exists(file);
    auto loaded = game.store.load_map(file);
    if (loaded) {
        loaded->complete_with(defaults);
    } else if (present) {
        eng::log::line(std::string(file) + " is damaged or foreign: defaults restored");
    }
    // Still empty for an absent or damaged file; the caller puts the defaults in with value_or.
    return loaded;
}

}  // namespace

void save_map(Game& game, std::string_view file, const eng::ValueMap& map) {
    // Each save is tried even after a failure, but only the first failure is logged, so a
    // read-only folder does not fill the log.
    if (game.store.save_map(file, map) || game.write_failure_logged) return;
    game.write_failure_logged = true;
    eng::log::line("the data folder cannot be written (" + std::string(file) +
                   "): the game goes on with its values in memory");
}

void get_setting(Game& game) {
    Globals& g = game.g;
    g.setting = load_completed(game, files::setting, setting_defaults()).value_or(setting_defaults());
    g.metrica = load_completed(game, files::metrica, metrica_defaults()).value_or(metrica_defaults());

    const auto upd = load_completed(game, files::upd_map, upd_map_defaults());
    g.updMap = upd.value_or(upd_map_defaults());
    if (upd) g.updMap.set("immediate_start", 0.0);
    save_map(game, files::upd_map, g.updMap);

    g.visiting = load_completed(game, files::visiting, {}).value_or(eng::ValueMap{});
    g.playtime = load_completed(game, files::playtime, {}).value_or(eng::ValueMap{});

    g.auto_lang = false;
    g.music = static_cast<int>(g.setting.number("music"));
    g.sound = static_cast<int>(g.setting.number("sound"));
    g.current_mod = g.setting.text("lang", "XX");
    g.run_count = static_cast<int>(g.setting.number("run")) + 1;
    g.setting.set("run", static_cast<double>(g.run_count));

    save_map(game, files::setting, g.setting);
    save_map(game, files::metrica, g.metrica);
    save_map(game, files::visiting, g.visiting);
    save_map(game, files::playtime, g.playtime);
}

void save_settings(Game& game) {
    Globals& g = game.g;
    // The map is not updated when these globals change, so saving it without these copies would
    // write old values. The run count is already in it from get_setting().
    g.setting.set("music", static_cast<double>(g.music));
    g.setting.set("sound", static_cast<double>(g.sound));
    g.setting.set("lang", g.current_mod);
    save_map(game, files::setting, g.setting);
}

void set_milestone(Game& game, const char* key) {
    // A milestone that is already set returns here, which makes repeated calls cost no write.
    if (game.g.metrica.boolean(key)) return;
    game.g.metrica.set(key, true);
    save_map(game, files::metrica, game.g.metrica);
}

}  // namespace game
