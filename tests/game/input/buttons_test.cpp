#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/storage/secure_store.h"
#include "game/audio/snd.h"
#include "game/input/obj_bg.h"
#include "game/input/obj_btnBack.h"
#include "game/input/obj_btnMusic.h"
#include "game/input/obj_btnSound.h"
#include "game/input/obj_btn_close.h"
#include "game/input/obj_btn_text.h"
#include "game/shell/settings.h"
#include "tests/engine/audio/ogg_fixture.h"
#include "tests/game/input/input_fixture.h"

namespace {

using namespace input_testing;
namespace fixture = eng::audio::fixture;

// A button that counts its actions and notes the step each one ran in.
template <class Base>
class counting : public Base {
public:
    int actions = 0;
    std::vector<double> scales;  // image_xscale after each step
    void on_create() override {
        // The base goes first, so that the probe sprite replaces whatever sprite it may have set.
        Base::on_create();
        this->sprite_index = game::builtin_sprite(this->game(), "spr_probe");
    }
    void on_step() override {
        Base::on_step();
        // Recorded after the base's step, so scales[0] is the size at the end of the button's
        // first step and scales[3] that of its fourth.
        scales.push_back(this->image_xscale);
    }
    // The base's handler is not called, so a counted button does nothing else when its action
    // comes.
    void on_user_event(int n) override {
        if (n == game::button_action) ++actions;
    }
};

class counting_btn : public counting<game::obj_btn> {
    ENG_OBJECT(counting_btn, game::obj_btn)
};
class counting_btn_text : public counting<game::obj_btn_text> {
    ENG_OBJECT(counting_btn_text, game::obj_btn_text)
};

void write_sound(const fs::path& root, const std::string& rel, double seconds) {
    constexpr int rate = 22050;
    fs::create_directories((root / rel).parent_path());
    // The tone and the encoder must get the same rate and channel count, or the file would not
    // last the given number of seconds.
    fixture::write_file(root / rel, fixture::encode_ogg(fixture::sine(seconds, rate, 1, 440, 0.2f), 1, rate));
}

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        // A click long enough to still play when a second tap comes.
        write_sound(h.assets(), "menu/snd_click.ogg", 2);
        write_sound(h.assets(), "builtin/menu_snd.ogg", 2);
        write_sound(h.assets(), "menu/snd_menu_bg.ogg", 2);
        enter_test_room(h);
    }
    int playing(const std::string& name) {
        int n = 0;
        for (const auto& s : h.mixer().playing()) n += s.name == name;
        return n;
    }
    Harness h{drawn()};
};

TEST_F(Buttons, ActionRunsEightStepsAfterThePressSmallestAtTheFourth) {
    auto& b = h.rt().create<counting_btn>(300, 300, 0);
    h.down(300, 300);
    h.steps(8);  // the press step and seven more
    EXPECT_EQ(b.actions, 0);
    h.steps(1);
    EXPECT_EQ(b.actions, 1);  // the ninth step, eight after the press
    ASSERT_EQ(b.scales.size(), 9u);
    const auto smallest = std::min_element(b.scales.begin(), b.scales.end()) - b.scales.begin();
    EXPECT_EQ(smallest, 3);  // the fourth step
    EXPECT_NEAR(b.scales[3], 0.95, 1e-9);
    EXPECT_NEAR(b.scales[8], 1, 1e-9);
    EXPECT_EQ(b.btn_pos, 0);
    EXPECT_FALSE(b.btn_frozen);
    // The finger was down all along: the action waits for the dip to end, not for the release, and
    // the release does not run it a second time.
    h.up();
    h.steps(20);
    EXPECT_EQ(b.actions, 1);
}

TEST_F(Buttons, TwoQuickTapsGiveOneClickAndOneAction) {
    auto& b = h.rt().create<counting_btn>(300, 300, 0);
    h.tap(300, 300);
    h.steps(1);
    h.tap(300, 300);
    h.steps(15);
    EXPECT_EQ(b.actions, 1);
    // The click lasts two seconds, so both would still be sounding here had the second tap started
    // another.
    EXPECT_EQ(playing("snd_click"), 1);
}

TEST_F(Buttons, OtherButtonsWaitWhileOneDips) {
    auto& a = h.rt().create<counting_btn>(300, 300, 0);
    auto& b = h.rt().create<counting_btn>(600, 300, 0);
    auto& text = h.rt().create<counting_btn_text>(800, 300, 0);
    h.tap(300, 300);
    EXPECT_FALSE(b.mt_enable);
    EXPECT_TRUE(a.mt_enable);
    EXPECT_TRUE(text.mt_enable);  // not a button that holds back
    // This tap is dropped, not kept for later: b has still not acted after 15 steps, although it
    // is enabled again by then.
    h.tap(600, 300);
    h.steps(15);
    EXPECT_EQ(a.actions, 1);
    EXPECT_EQ(b.actions, 0);
    EXPECT_TRUE(b.mt_enable);
}

TEST_F(Buttons, AButtonDestroyedWhileDippingReenablesTheOthers) {
    auto& a = h.rt().create<counting_btn>(300, 300, 0);
    auto& b = h.rt().create<counting_btn>(600, 300, 0);
    h.tap(300, 300);
    h.steps(2);
    ASSERT_FALSE(b.mt_enable);
    a.destroy();
    // Checked before any further step: destroying the button must release the others itself, since
    // its dip will never reach the end that normally does so.
    EXPECT_TRUE(b.mt_enable);
    h.steps(1);
    h.tap(600, 300);
    h.steps(10);
    EXPECT_EQ(b.actions, 1);
}

TEST_F(Buttons, SilentButtonDipsAndActsWithoutClickOrHold) {
    auto& t = h.rt().create<counting_btn_text>(300, 300, 0);
    h.tap(300, 300);
    h.tap(300, 300);  // pressed again in the middle of its dip: ignored
    h.steps(10);
    EXPECT_EQ(t.actions, 1);
    EXPECT_NEAR(*std::min_element(t.scales.begin(), t.scales.end()), 0.95, 1e-9);
    EXPECT_EQ(playing("snd_click"), 0);
}

TEST_F(Buttons, CloseButtonRunsTheUserEventOfItsInstance) {
    // Keeps every event number it gets, so the final comparison with {3} proves both the number
    // and that it came just once.
    struct closable : game::Object {
        std::vector<int> events;
        void on_user_event(int n) override { events.push_back(n); }
    };
    auto& target = h.rt().create<closable>(0, 0, 0);
    auto& close = h.rt().create<game::obj_btn_close>(400, 200, 0);
    EXPECT_FALSE(close.btn_auto_align);
    close.sprite_index = game::builtin_sprite(h.game(), "spr_probe");
    close.obj = target.id();
    close.ev = 3;
    h.tap(400, 200);
    h.steps(10);
    EXPECT_EQ(target.events, std::vector<int>{3});
}

std::optional<eng::ValueMap> stored_settings(Harness& h) {
    // Opens the data folder through a store of its own, so that the tests see what was written and
    // not what the running game holds in memory.
    eng::storage::FileArea area(h.data(), h.assets());
    return eng::storage::SecureStore(area).load_map(game::files::setting);
}

TEST_F(Buttons, SoundButtonFlipsTheSwitchAndSavesIt) {
    auto& b = h.rt().create<game::obj_btnSound>(300, 300, 0);
    b.sprite_index = game::builtin_sprite(h.game(), "spr_probe");
    EXPECT_EQ(b.image_index, 1);
    EXPECT_EQ(b.image_speed, 0);
    // The switch starts on, so the first tap gives 0 and the second 1. The picture's frame follows
    // the switch, and its speed of 0 keeps it from animating away.
    for (const int expected : {0, 1}) {
        h.tap(300, 300);
        h.steps(10);
        EXPECT_EQ(h.g().sound, expected);
        EXPECT_EQ(b.image_index, expected);
        const auto stored = stored_settings(h);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->number("sound"), expected);
    }
}

TEST_F(Buttons, MusicButtonStopsEveryMusicAndOnAgainStartsOnlyTheScreensOwn) {
    auto& b = h.rt().create<game::obj_btnMusic>(300, 300, 0);
    b.sprite_index = game::builtin_sprite(h.game(), "spr_probe");
    game::snd(h.game(), game::builtin_sound::menu_snd, true, 1);
    game::sound_manager(h.game()).play_file_snd("snd_menu_bg", {.loop = true});
    ASSERT_EQ(playing("menu_snd") + playing("snd_menu_bg"), 2);
    h.tap(300, 300);
    h.steps(10);
    EXPECT_EQ(h.g().music, 0);
    EXPECT_EQ(b.image_index, 0);
    EXPECT_EQ(playing("menu_snd") + playing("snd_menu_bg"), 0);
    EXPECT_EQ(stored_settings(h)->number("music"), 0);
    h.tap(300, 300);
    h.steps(10);
    EXPECT_EQ(h.g().music, 1);
    // This screen has no music of its own; the house screen's starts there.
    EXPECT_EQ(playing("menu_snd") + playing("snd_menu_bg"), 0);
}

TEST_F(Buttons, SoundOffSilencesEverySoundMusicIncluded) {
    auto& b = h.rt().create<game::obj_btnSound>(300, 300, 0);
    b.sprite_index = game::builtin_sprite(h.game(), "spr_probe");
    game::snd(h.game(), game::builtin_sound::menu_snd, true, 1);
    auto& manager = game::sound_manager(h.game());
    manager.play_file_snd("snd_menu_bg", {.loop = true});
    manager.play_file_snd("snd_menu_bg", {.voice = true, .loop = true});  // as a voice line
    h.tap(300, 300);
    h.steps(10);
    EXPECT_EQ(h.g().sound, 0);
    EXPECT_TRUE(h.mixer().playing().empty());  // the switch's own click too
}

TEST_F(Buttons, BackKeyRunsTheBackButtonAtOnceAndLeavesForTheHouse) {
    auto& b = h.rt().create<game::obj_btnBack>(h.g().view_x + 48, h.g().view_y + h.g().game_height - 40, -10000);
    EXPECT_TRUE(b.track_back_key);
    EXPECT_EQ(b.btn_align_type, -1);
    h.back();
    // One step is enough here, where a touch would need nine to reach the action.
    h.steps(1);
    // The room is left in this very step, without a dip or a click.
    EXPECT_NE(h.room(), "rm_input_test");
    EXPECT_EQ(playing("snd_click"), 0);
    h.steps_until_room("rm_menu", 10);
    EXPECT_EQ(h.room(), "rm_menu");
}

}  // namespace
