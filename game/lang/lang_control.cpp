#include "game/lang/lang_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/dialogs/obj_dlg.h"
#include "game/lang/device_language.h"
#include "game/lang/flag_looks.h"
#include "game/lang/grid_return.h"
#include "game/lang/obj_btn_lang.h"
#include "game/lang/switch_language.h"
#include "game/lang/ui_text_table.h"
#include "game/shell/load_sprite.h"
#include "game/shell/notice.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/settings.h"

namespace game {
namespace {

constexpr int build_grid_event = 0;
constexpr int network_watch = 0;  // alarm
constexpr int network_watch_period = 5 * eng::Runtime::game_speed;
constexpr int notice_pause = 3 * eng::Runtime::game_speed;

constexpr const char* ready = R"({"r":"ready"})";
constexpr const char* started_r = "start";

bool online(Game& game) { return game.services.device->network_available(); }

// The whole answer is compared with the ready text, so even different spacing counts as not
// installed.
bool installed(Game& game, const std::string& code) {
    return game.services.remote_assets->check("sound/" + code) == ready;
}

// Picks the value of "r" out of the answer by searching for quotes. In {"r":"start"} the key is at
// 1, the colon at 4 and the value's quotes at 5 and 11, so substr(6, 5) gives start. A failed
// search carries npos into the next one, hence the tests before substr.
bool download_started(const std::string& answer) {
    const auto r = answer.find("\"r\"");
    if (r == std::string::npos) return false;
    const auto colon = answer.find(':', r);
    const auto open = answer.find('"', colon);
    const auto close = answer.find('"', open + 1);
    return colon != std::string::npos && open != std::string::npos && close != std::string::npos &&
           answer.substr(open + 1, close - open - 1) == started_r;
}

}  // namespace

lang_control* the_lang_control(Game& game) { return game.rt.first<lang_control>(); }

void lang_control::on_create() {
    Game& gm = game();
    eng::platform::RemoteAssets& service = *gm.services.remote_assets;
    for (std::string code = service.list_start("./sound/"); !code.empty(); code = service.list_next()) {
        // A pack of a language the game has no texts or flag for is not offered.
        if (is_game_language(code))
            lang_list.push_back(code);
        else if (gm.unknown_pack_languages.insert(code).second)
            eng::log::line("voice pack " + code + " ignored: the game has no such language");
    }
    event_user(build_grid_event);

    spr_wifi_ = loadSprite(gm, "lang/spr_no_wifi.png", "wifi");
    spr_sel_ = loadSprite(gm, "lang/spr_check.png", "spr_sel");
    spr_download_ = loadSprite(gm, "lang/spr_download.png", "spr_download");
    spr_bar_ = loadSprite(gm, "lang/progress_full.png", "spr_bar");
    spr_back_ = loadSprite(gm, "lang/progress_empty.png", "spr_back");
    buttons_.each([&](obj_btn_lang& b) { b.marks = {spr_sel_, spr_download_, spr_wifi_}; });
    alarm[network_watch] = network_watch_period;

    Globals& gl = g();
    if (gl.current_mod == "XX") {
        const std::string device = device_lang_code(gm);
        if (online(gm)) {
            if (offers(device) && start_download(device)) {
                pending_loc = device;
                gl.auto_lang = true;
            }
        } else {
            pending_loc = device;
            if (offers(device)) {
                open_dialog(gm, "start_lang");
                set_milestone(gm, "first_no_inet");
            }
        }
    }
    if (gl.update_lang && start_download(gl.current_mod)) pending_loc = gl.current_mod;
}

bool lang_control::offers(const std::string& code) const {
    return std::find(lang_list.begin(), lang_list.end(), code) != lang_list.end();
}

// Leaves pending_loc to the caller. On success every flag button is destroyed, so a button calling
// this must not rely on its own fields afterwards.
bool lang_control::start_download(const std::string& code) {
    if (!download_started(game().services.remote_assets->download("sound/" + code))) return false;
    load = true;
    remove_buttons();
    return true;
}

void lang_control::remove_buttons() {
    buttons_.each([](obj_btn_lang& b) { b.destroy(); });
}

void lang_control::on_user_event(int n) {
    if (n == build_grid_event) build_grid();
}

void lang_control::build_grid() {
    Game& gm = game();
    Globals& gl = g();
    if (!offers("en")) lang_list.push_back("en");
    const std::string device = device_lang_code(gm);
    std::vector<std::string> order;
    const auto add = [&](const std::string& code) {
        if (std::find(order.begin(), order.end(), code) == order.end()) order.push_back(code);
    };
    add(gl.current_mod != "XX" ? gl.current_mod : offers(device) ? device : "en");
    std::vector<bool> have(lang_list.size());
    for (std::size_t i = 0; i < lang_list.size(); ++i) have[i] = lang_list[i] == "en" || installed(gm, lang_list[i]);
    for (std::size_t i = 0; i < lang_list.size(); ++i)
        if (have[i]) add(lang_list[i]);
    for (const std::string& code : lang_list) add(code);

    const bool connected = online(gm);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const double x = 145 + double(i / 5) * 245, y = 70 + double(i % 5) * 90;
        auto& b = runtime().create<obj_btn_lang>(x, y, -1);
        buttons_.add(b);
        b.locale = order[i];
        b.online = connected;
        b.sel = order[i] == gl.current_mod;
        b.blink = gl.current_mod == "XX" && order[i] == device;
        b.sprite_index = flag_sprite(gm, order[i]);
        const auto at = std::find(lang_list.begin(), lang_list.end(), order[i]) - lang_list.begin();
        b.download = !(std::size_t(at) < have.size() && have[std::size_t(at)]);
        b.marks = {spr_sel_, spr_download_, spr_wifi_};
    }
}

void lang_control::on_alarm(int n) {
    if (n != network_watch) return;
    const bool connected = online(game());
    buttons_.each([&](obj_btn_lang& b) { b.online = connected; });
    alarm[network_watch] = network_watch_period;
}

void lang_control::on_async(const eng::ValueMap& event) {
    // Events of other services are ignored, as is any status not named below.
    if (event.text("id") != "remote_assets") return;
    const std::string status = event.text("status");
    if (status == "download") {
        dl_size = event.number("total_size", 0);
        dl = event.number("downloaded_size", 0);
    } else if (status == "complete") {
        finish_download();
    } else if (status == "error") {
        download_failed();
    }
}

void lang_control::finish_download() {
    Game& gm = game();
    Globals& gl = g();
    if (gl.auto_lang) set_milestone(gm, "first_auto");
    set_milestone(gm, "first_success_lang");
    if (!load) return;
    gl.auto_lang = false;
    gl.update_lang = false;
    switch_language(gm, pending_loc);
    dl = 0;
    load = false;
    room_goto_ext(gm, grid_return_room(gm), 0, true);
}

void lang_control::download_failed() {
    Game& gm = game();
    Globals& gl = g();
    dl = 0;
    load = false;
    // Clears any buttons still present, so the rebuilt grid is not doubled.
    remove_buttons();
    build_grid();
    if (gl.current_mod == "XX" || gl.update_lang) {
        if (offers(device_language(gm))) {
            open_dialog(gm, "start_lang");
            if (gl.current_mod == "XX") set_milestone(gm, "first_no_inet");
            network_notice();
        }
    } else {
        open_dialog(gm, "no_inet");
    }
}

void lang_control::network_notice() {
    obj_dlg* dlg = runtime().first<obj_dlg>();
    if (!dlg || !dlg->toast) return;
    show_notice(game(), "Check your network connection");
    dlg->toast = false;
    dlg->alarm[2] = notice_pause;
}

void lang_control::on_draw() {
    if (!load) return;
    eng::Graphics& gfx = runtime().graphics();
    const eng::SpriteSize back = gfx.sprite_size(spr_back_), bar = gfx.sprite_size(spr_bar_);
    // Adding the origin cancels it out, which centres the picture on (512, 288) wherever its
    // origin lies.
    gfx.draw_sprite({spr_back_, 0, 512 - back.width / 2.0 + back.origin_x, 288 - back.height / 2.0 + back.origin_y});
    // Keeps the division below from a zero or negative total.
    if (dl_size <= 0 || !std::isfinite(dl)) return;
    // The filled width is the share of the empty bar's width, limited to the full bar's own: for a
    // width of 400, 25 of 100 gives 100 pixels.
    const double part = std::clamp(back.width * dl / dl_size, 0.0, double(bar.width));
    gfx.draw_sprite_part(spr_bar_, 0, 0, part, bar.height, 512 - bar.width / 2.0, 288 - bar.height / 2.0);
}

void lang_control::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add_list("lang_list", lang_list);
    f.add("pending_loc", pending_loc);
    f.add("load", load);
    f.add("dl", dl);
    f.add("dl_size", dl_size);
}

}  // namespace game
