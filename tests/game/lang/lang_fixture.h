#pragma once
// A drawing game whose stored language is chosen before it boots.
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/secure_store.h"
#include "game/lang/lang_state.h"
#include "game/lang/spr_text.h"
#include "game/lang/ui_text_table.h"
#include "game/shell/settings.h"
#include "tests/game/support/harness.h"

namespace lang_test {

using testing_support::fs::path;

// Entries of the text sprite array that are in use.
inline constexpr int used_entries[] = {3, 6, 7, 8, 10, 11, 12, 14, 17, 18, 19, 20};

// The codes of every language with texts of its own, in the grid's order.
inline std::vector<std::string> language_codes() {
    std::vector<std::string> out;
    for (const game::LanguageTexts& l : game::ui_text_table()) out.emplace_back(l.code);
    return out;
}

inline void store_language(const path& data, const std::string& code) {
    eng::storage::FileArea area(data, data / "none");
    eng::storage::SecureStore(area).save_map(
        game::files::setting, {{"rate", 0.0}, {"music", 1.0}, {"sound", 1.0}, {"lang", code}, {"run", 1.0}});
}

// A booted game with a headless renderer, its text sprites built; "" leaves
// the language unchosen ("XX").
struct LangGame {
    explicit LangGame(const std::string& code, eng::platform::Os os = eng::platform::Os::desktop) {
        if (!code.empty()) store_language(data.path(), code);
        harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{os, true}, &data.path());
        harness->boot();
        // A phone's start makes the long-lived instances after its logo (and on
        // Android the copy of the assets).
        if (os == eng::platform::Os::android) harness->asset_copy.finish();
        for (int i = 0; i < 100 && !game::lang_state(game()); ++i) harness->steps(1);
    }
    game::Game& game() { return harness->game(); }
    eng::Graphics& gfx() { return harness->rt().graphics(); }
    int sprite(int index) { return game::spr_text(game(), index); }
    std::vector<int> sprites() {
        std::vector<int> out;
        for (int index : used_entries) out.push_back(sprite(index));
        return out;
    }
    std::pair<int, int> size(int index) {
        const eng::SpriteSize s = gfx().sprite_size(sprite(index));
        return {s.width, s.height};
    }

    testing_support::TempDir data;
    std::unique_ptr<testing_support::Harness> harness;
};

}  // namespace lang_test
