// What the rooms built of one skeleton per piece share: the close request of
// a piece of furniture, and the tiered hint controller's countdown, which
// pauses while the hamster acts.
#include <gtest/gtest.h>

#include <fstream>

#include "game/house/obj_gym_prompt.h"
#include "game/rooms/common/obj_hamster_item_prompt.h"
#include "game/rooms/common/obj_hamster_room_piece.h"
#include "game/shell/load_sprite.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
namespace fs = std::filesystem;

// A skeleton with one bone and the given animations, each `seconds` long, keying the bone's rotation.
void write_skeleton(const fs::path& file, const std::vector<std::pair<std::string, double>>& animations) {
    // The folder has to exist first, as an ofstream creates a file but not its parent folders.
    fs::create_directories(file.parent_path());
    // The skeleton draws nothing, so its atlas can be an empty file of the same name beside the
    // JSON.
    std::ofstream(fs::path(file).replace_extension(".atlas")) << "";
    std::string json = R"({"skeleton": {"spine": "4.1.24"}, "bones": [{"name": "root"}], "animations": {)";
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const auto& [name, seconds] = animations[i];
        // The last key's time sets how long the animation lasts, so the second key sits at
        // `seconds`. The comma goes before each entry but the first, which keeps the JSON valid.
        json += (i ? ", \"" : "\"") + name + R"(": {"bones": {"root": {"rotate": [{"value": 0}, {"time": )" +
                std::to_string(seconds) + R"(, "value": 10}]}}})";
    }
    std::ofstream(file) << json << "}}";
}

class test_piece : public game::obj_hamster_room_piece {
    ENG_OBJECT(test_piece, game::obj_hamster_room_piece)
public:
    bool furniture_piece = true;
    // A plain field decides this, so one test can turn the same piece from furniture into a loose
    // thing halfway through.
    bool is_furniture() const override { return furniture_piece; }
    std::string piece_sound(bool) const override { return ""; }
};

// Three items: one found at once, one in plain sight whose hand is mirrored, one inside furniture.
class test_prompt : public game::obj_hamster_item_prompt {
    ENG_OBJECT(test_prompt, game::obj_hamster_item_prompt)
public:
    test_prompt() {
        add_spot({game::HintTier::opened, 10, 10});
        add_spot({game::HintTier::opened, 300, 400, true, true});
        add_spot({game::HintTier::closed, 600, 100});
        found(0);
    }
    bool hold_back = false;

protected:
    bool paused() const override { return hold_back; }
};

class RoomPieces : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening and closing are equally long, so a frame of one has an exact counterpart in the
        // other when a piece is turned back.
        write_skeleton(h.assets() / "piece.json", {{"close_idle", 1}, {"open", 0.5}, {"open_idle", 1}, {"close", 0.5}});
        write_skeleton(h.assets() / "hamster.json", {{"idle_0", 1}, {"action_0", 2}});
        h.boot();
        h.steps_until_room("rm_menu");
        h.rt().room_goto(h.rt().add_room(game::fitted_room("rm_pieces_test")));
        // This step lets the room change go through before a test creates its instances.
        h.steps(1);
    }
    template <class T>
    T& skeleton(const char* file, const char* animation) {
        T& t = h.rt().create<T>(512, 288, -10);
        // The sprite comes before the animation, since the animation's name is looked up in that
        // sprite's skeleton.
        t.sprite_index = game::loadSprite(h.game(), file, file);
        t.skeleton_animation_set(animation);
        return t;
    }
    std::vector<game::obj_gym_prompt*> hands() {
        std::vector<game::obj_gym_prompt*> all;
        h.rt().each<game::obj_gym_prompt>([&](game::obj_gym_prompt& p) { all.push_back(&p); });
        return all;
    }
    Harness h;
};

TEST_F(RoomPieces, TheCloseRequestClosesAnOpenPieceAndTurnsAnOpeningOneBack) {
    test_piece& piece = skeleton<test_piece>("piece.json", "open_idle");
    h.steps(1);
    // The request is sent as a user event here and by a direct call further down, so both ways in
    // are covered.
    piece.event_user(game::obj_hamster_room_piece::close_request_event);
    EXPECT_EQ(piece.skeleton_animation_get(), "close");
    EXPECT_DOUBLE_EQ(piece.skeleton_animation_get_frame(), 0);

    piece.skeleton_animation_set("open", 0, false);
    // At 30 steps a second this is about 0.2 of the 0.5 seconds, so the piece is caught partly
    // open.
    h.steps(6);
    const double opened = piece.skeleton_animation_get_frame();
    ASSERT_GT(opened, 0);
    piece.close_request();
    EXPECT_EQ(piece.skeleton_animation_get(), "close");
    // Closing starts at the mirrored frame, so the piece does not jump: opened for about 0.2
    // seconds, it enters the closing animation about 0.3 seconds in and has 0.2 left to play.
    EXPECT_DOUBLE_EQ(piece.skeleton_animation_get_frame(), piece.skeleton_animation_get_frames() - opened);

    piece.skeleton_animation_set("close_idle");
    // A piece that is already closed ignores the request and does not play its closing again.
    piece.close_request();
    EXPECT_EQ(piece.skeleton_animation_get(), "close_idle");

    piece.furniture_piece = false;  // a loose thing, or a bag that only puffs
    piece.skeleton_animation_set("open", 0, false);
    piece.close_request();
    EXPECT_EQ(piece.skeleton_animation_get(), "open");
}

TEST_F(RoomPieces, HintsComeOnTheStepAfterTheWaitPauseWhileTheHamsterActsAndGoOnATouch) {
    auto& hamster = skeleton<game::Object>("hamster.json", "idle_0");
    auto& prompt = h.rt().create<test_prompt>(-1, -1, -1);
    prompt.anim_obj = hamster.id();
    EXPECT_EQ(prompt.item_status, (std::vector<std::string>{"found", "opened", "closed"}));
    prompt.start_prompt_counter = prompt.prompt_counter = 20;

    h.steps(20);
    EXPECT_TRUE(hands().empty());
    h.steps(1);
    ASSERT_EQ(hands().size(), 1u);
    EXPECT_DOUBLE_EQ(hands()[0]->x, 300);
    EXPECT_DOUBLE_EQ(hands()[0]->y, 400);
    EXPECT_LT(hands()[0]->image_xscale, 0);
    EXPECT_LT(hands()[0]->image_yscale, 0);
    EXPECT_EQ(prompt.prompt_counter, 20);

    prompt.reset();
    EXPECT_TRUE(hands().empty());
    h.steps(5);
    hamster.skeleton_animation_set("action_0", 0, false);
    h.steps(40);  // the hamster acts: the wait stands still
    EXPECT_EQ(prompt.prompt_counter, 15);
    prompt.hold_back = true;  // the room holds the hints back
    hamster.skeleton_animation_set("idle_0");
    h.steps(10);
    EXPECT_EQ(prompt.prompt_counter, 15);
    prompt.hold_back = false;
    prompt.found(1);
    h.steps(16);
    ASSERT_EQ(hands().size(), 1u);
    EXPECT_DOUBLE_EQ(hands()[0]->x, 600);  // the item inside furniture, not mirrored
    EXPECT_GT(hands()[0]->image_xscale, 0);

    prompt.found(2);
    prompt.reset();
    h.steps(100);
    EXPECT_TRUE(hands().empty());  // every item found: no hand, the wait goes round again
}

}  // namespace
