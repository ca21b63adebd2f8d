#pragma once
// A game that reaches the language selection, with the test's remote-asset
// service offering chosen packs and a device of chosen language and network.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/obj_dlg.h"
#include "game/dialogs/obj_dlg_btn.h"
#include "game/lang/lang_control.h"
#include "game/lang/obj_btn_lang.h"
#include "game/lang/obj_lang_menu.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/lang/lang_fixture.h"
#include "tests/game/support/harness.h"

namespace lang_test {

struct Selection {
    struct Setup {
        std::string stored = {};  // "" for a first start
        std::string device = "de";
        bool online = true;
        std::vector<std::string> listing{"ru", "de", "fr", "th"};
        std::vector<std::string> installed = {};  // packs that check ready
        // A real service instead of the test one, made for the game's data folder.
        std::function<eng::platform::RemoteAssets*(const std::filesystem::path& data)> service = {};
    };

    explicit Selection(const Setup& s) {
        if (!s.stored.empty()) store_language(data.path(), s.stored);
        // Drawn at the reference size with the generated art, so that touches find flags and buttons.
        testing_support::HarnessOptions o{.draw = true,
                                          .window_w = 1024,
                                          .window_h = 575,
                                          .remote_assets = s.service ? s.service(data.path()) : nullptr};
        h = std::make_unique<testing_support::Harness>(o, &data.path());
        const std::filesystem::path art = std::filesystem::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
        for (const char* folder : {"UI", "builtin", "lang", "menu", "background"})
            std::filesystem::copy(art / folder, h->assets() / folder, std::filesystem::copy_options::recursive);
        h->device.lang = s.device;
        h->device.online = s.online;
        h->remote_assets.listing = s.listing;
        for (const auto& code : s.installed) h->remote_assets.answers["sound/" + code] = R"({"r":"ready"})";
        h->boot();
    }

    game::Game& game() { return h->game(); }
    game::Globals& g() { return h->g(); }
    game::lang_control* control() { return game::the_lang_control(game()); }
    std::vector<game::obj_btn_lang*> buttons() {
        std::vector<game::obj_btn_lang*> out;
        h->rt().each<game::obj_btn_lang>([&](game::obj_btn_lang& b) { out.push_back(&b); });
        return out;
    }
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (auto* b : buttons()) out.push_back(b->locale);
        return out;
    }
    game::obj_btn_lang* button(const std::string& code) {
        for (auto* b : buttons())
            if (b->locale == code) return b;
        return nullptr;
    }
    // Taps and waits for the press animation and its action.
    void tap(const eng::Instance& inst) {
        h->tap(inst.x, inst.y);
        h->steps(12);
    }
    void choose(const std::string& code) {
        auto* b = button(code);
        ASSERT_NE(b, nullptr) << code;
        tap(*b);
    }
    game::obj_dlg_btn* dialog_button(const std::string& routine) {
        game::obj_dlg_btn* found = nullptr;
        h->rt().each<game::obj_dlg_btn>([&](game::obj_dlg_btn& b) {
            if (b.use == routine) found = &b;
        });
        return found;
    }
    std::string dialog() {
        auto* d = h->rt().first<game::obj_dlg>();
        return d ? d->name : "";
    }
    bool milestone(const char* key) { return g().metrica.boolean(key); }
    // Goes to the grown-ups' room and from there, by its language button, to the grid.
    void enter_from_parental() {
        h->steps_until_room("rm_menu");
        game::room_goto_ext(game(), game().rooms.rm_parental, 0, true);
        h->steps_until_room("rm_parental");
        h->steps(12);
        auto* menu = h->rt().first<game::obj_lang_menu>();
        ASSERT_NE(menu, nullptr);
        tap(*menu);
        h->steps_until_room("rm_langSel");
        h->steps(2);
    }

    testing_support::TempDir data;
    std::unique_ptr<testing_support::Harness> h;
};

}  // namespace lang_test
