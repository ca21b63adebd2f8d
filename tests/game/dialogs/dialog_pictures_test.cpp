// The four dialogs as a player sees them, with the generated art, in five
// languages of different scripts: each text and each label lies within the
// panel. The screenshots are written to the build folder
// ("dialogs/<kind>_<language>.png") for a look.
#include <gtest/gtest.h>

#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "game/dialogs/dialog_kinds.h"
#include "game/lang/spr_text.h"
#include "game/services/obj_services.h"
#include "game/shell/bounding_box.h"
#include "tests/game/dialogs/dialog_fixture.h"

namespace {

using namespace dialog_testing;

// Box of a sprite drawn at (x, y): the origin lands on that point, so the left edge lies origin_x
// * scale before x and the right edge width - origin_x, scaled, beyond it. A sprite 100 wide with
// its origin at 50, drawn at x = 512 with scale 1, spans 462 to 562.
game::Box drawn_box(Harness& h, int sprite, double x, double y, double scale) {
    const auto size = h.rt().graphics().sprite_size(sprite);
    return {x - size.origin_x * scale, y - size.origin_y * scale, x + (size.width - size.origin_x) * scale,
            y + (size.height - size.origin_y) * scale};
}

// Touching edges count as inside. The four checks are not fatal, so one run names each side that
// sticks out.
void expect_inside(const game::Box& inner, const game::Box& outer) {
    EXPECT_GE(inner.left, outer.left);
    EXPECT_GE(inner.top, outer.top);
    EXPECT_LE(inner.right, outer.right);
    EXPECT_LE(inner.bottom, outer.bottom);
}

TEST(DialogPictures, TextsFitTheirBoxesInEveryScript) {
    const fs::path build = std::getenv("BURROW_BINARY_DIR");
    const fs::path out = build / "dialogs";
    fs::create_directories(out);
    for (const char* lang : {"en", "ar", "th", "zh", "ru"}) {
        Harness h{drawn()};
        fs::copy(build / "assets", h.assets(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        enter_house(h);
        // The language is switched after the boot, so the text sprites are rebuilt for it before
        // the first dialog opens.
        h.g().current_mod = lang;
        game::rebuild_spr_text(h.game(), h.rt().first<game::obj_services>()->lang);
        for (std::string_view kind : game::dialog_kind_cycle()) {
            SCOPED_TRACE(std::string(kind) + " " + lang);
            game::open_dialog(h.game(), kind);
            // The pieces exist only from the second step; after one there would be no text to look
            // up.
            h.steps(2);
            eng::gfx::write_png(h.game().renderer->read_window_pixels(),
                                (out / (std::string(kind) + "_" + lang + ".png")).string());
            const auto panel = game::bounding_box(*first<game::obj_dlg>(h));
            ASSERT_TRUE(panel);
            auto* text = first<game::obj_dlg_text>(h);
            ASSERT_TRUE(h.rt().graphics().sprite_exists(text->spr_text));
            expect_inside(drawn_box(h, text->spr_text, text->x, text->y, 1), *panel);
            h.rt().each<game::obj_dlg_btn>([&](const game::obj_dlg_btn& b) {
                // A failed ASSERT returns from the lambda alone, so the remaining buttons are
                // still checked.
                ASSERT_TRUE(h.rt().graphics().sprite_exists(b.spr));
                expect_inside(drawn_box(h, b.spr, b.x, b.y, 1), *panel);
            });
            // The frame has to be gone before the next kind opens, or first<> could return this
            // dialog again.
            game::close_dialogs(h.game());
            h.steps(1);
        }
    }
}

}  // namespace
