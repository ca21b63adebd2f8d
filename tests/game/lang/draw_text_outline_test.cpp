#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/lang/draw_text_outline.h"
#include "game/start/rooms.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::TempDir;

// Keeps the images the game makes and records every sprite drawn.
class RecordingGraphics : public eng::NullGraphics {
public:
    // Ids count up from 1 and are not reused after a free. The made counter isn't lowered by a
    // free either, so it tells renderings ever made, while the size of images tells those still
    // alive.
    int image_from_pixels(const eng::Image& image) override {
        images[next_] = image;
        ++made;
        return next_++;
    }
    eng::SpriteSize sprite_size(int sprite) const override {
        auto it = images.find(sprite);
        return it == images.end() ? eng::SpriteSize{} : eng::SpriteSize{it->second.width, it->second.height, 0, 0};
    }
    void draw_sprite(const eng::SpriteDraw& d) override { draws.push_back(d); }

    std::map<int, eng::Image> images;
    std::vector<eng::SpriteDraw> draws;
    int made = 0;

protected:
    bool image_exists(int sprite) const override { return images.count(sprite) != 0; }
    void free_image(int sprite) override { images.erase(sprite); }

private:
    int next_ = 1;
};

struct RecordedGame {
    RecordedGame() {
        eng::log::set_quiet(true);
        game.start();
    }
    // Members are constructed in this order and destroyed in reverse, so what the runtime and the
    // game are given by pointer or reference exists before them and outlives them.
    RecordingGraphics gfx;
    TempDir data, assets;
    eng::platform::TestDevice device;
    eng::platform::TestRemoteAssets remote_assets;
    eng::platform::TestConsent consent;
    eng::platform::TestAssetCopy asset_copy;
    eng::audio::Mixer mixer{eng::audio::MixerOptions{eng::audio::Backend::test}};
    eng::Runtime rt{&gfx};
    eng::storage::FileArea files{data.path(), assets.path()};
    game::Game game{rt, files,
                    game::RunConfig{{eng::platform::Os::desktop, &device, &remote_assets, &consent, &asset_copy},
                                    nullptr,
                                    &mixer,
                                    "/src",
                                    &game::register_rooms}};
};

TEST(DrawTextOutline, FourOutlineCopiesAtTheDiagonalsThenTheText) {
    RecordedGame rg;
    rg.gfx.draws.clear();
    game::draw_text_outline_t(rg.game, 100, 50, "Hello", 14651441, 255, 1.5, 30);
    ASSERT_EQ(rg.gfx.draws.size(), 5u);
    // One unit off (100, 50) on both axes, whatever the scale of 1.5 and the angle of 30. The text
    // comes last so that it covers the outline.
    const double expected[5][3] = {{99, 49, 255}, {99, 51, 255}, {101, 51, 255}, {101, 49, 255}, {100, 50, 14651441}};
    for (int i = 0; i < 5; ++i) {
        const eng::SpriteDraw& d = rg.gfx.draws[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.x, expected[i][0]) << i;
        EXPECT_EQ(d.y, expected[i][1]) << i;
        EXPECT_EQ(d.colour, expected[i][2]) << i;
        EXPECT_EQ(d.xscale, 1.5) << i;
        EXPECT_EQ(d.yscale, 1.5) << i;
        EXPECT_EQ(d.angle, 30) << i;
        // One rendering serves all five draws; only position and colour differ.
        EXPECT_EQ(d.sprite, rg.gfx.draws[0].sprite) << i;
    }
}

TEST(DrawTextOutline, AHashBreaksTheLine) {
    RecordedGame rg;
    game::draw_text_outline_t(rg.game, 0, 0, "Rate", 0, 0, 1, 0);
    game::draw_text_outline_t(rg.game, 0, 0, "Rate#Rate", 0, 0, 1, 0);
    const auto& one = rg.gfx.images.at(rg.gfx.draws[0].sprite);
    // Each call makes five draws, so index 5 is the first of the second call.
    const auto& two = rg.gfx.images.at(rg.gfx.draws[5].sprite);
    EXPECT_EQ(two.width, one.width);
    EXPECT_GT(two.height, one.height * 3 / 2);
}

// Drawn every frame, rendered once per text in a room; the renderings are
// freed when the room ends.
TEST(DrawTextOutline, RendersEachTextOncePerRoom) {
    RecordedGame rg;
    const int before = rg.gfx.made;
    for (int frame = 0; frame < 3; ++frame) {
        game::draw_text_outline_t(rg.game, 10, 10, "1 + 2 = ?", 16777215, 0, 1, 0);
        game::draw_text_outline_t(rg.game, 10, 40, "1 + 2 = ?", 255, 16777215, 2, 0);  // other colours and scale
        game::draw_text_outline_t(rg.game, 10, 80, "3", 16777215, 0, 1, 0);
    }
    // Nine calls but two different texts: colour, scale and position don't cause another
    // rendering.
    EXPECT_EQ(rg.gfx.made - before, 2);
    const std::size_t live = rg.gfx.images.size();

    rg.rt.room_goto(rg.game.rooms.rm_menu);
    // The old room ends during this step, not in room_goto alone, and its two renderings go with
    // it.
    rg.game.step();
    EXPECT_EQ(rg.gfx.images.size(), live - 2);
    game::draw_text_outline_t(rg.game, 10, 10, "1 + 2 = ?", 16777215, 0, 1, 0);
    EXPECT_EQ(rg.gfx.made - before, 3);
}

}  // namespace
