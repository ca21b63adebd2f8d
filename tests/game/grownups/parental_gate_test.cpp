// The parental gate in front of the grown-ups' room: the sum and its four
// answers, and every way it closes without letting a child through.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "game/dialogs/obj_dlg.h"
#include "game/grownups/obj_btnParental.h"
#include "game/grownups/obj_capBtn.h"
#include "game/grownups/obj_captcha.h"
#include "game/house/obj_gym_prompt.h"
#include "game/house/obj_hamster_home_ctrl.h"
#include "game/input/obj_btn_close.h"
#include "game/input/obj_screen_locker.h"
#include "tests/game/grownups/grownups_fixture.h"

namespace {

using namespace grownups_testing;

// The buttons belong to the runtime, so the list holds only while their gate is open. The
// placement test relies on its order, which runs from left to right.
std::vector<game::obj_capBtn*> answers(Harness& h) {
    std::vector<game::obj_capBtn*> out;
    h.rt().each<game::obj_capBtn>([&](game::obj_capBtn& b) { out.push_back(&b); });
    return out;
}

game::obj_captcha& open_gate(Harness& h) {
    press_button(h, kLockX, kLockY);
    game::obj_captcha* gate = h.rt().first<game::obj_captcha>();
    if (!gate) throw std::runtime_error("the lock opened no gate");
    return *gate;
}

// A gate brings four kinds of object, and it counts as closed only when none of them is left in
// the room.
bool gate_gone(Harness& h) {
    return h.rt().count<game::obj_captcha>() == 0 && h.rt().count<game::obj_capBtn>() == 0 &&
           h.rt().count<game::obj_screen_locker>() == 0 && h.rt().count<game::obj_btn_close>() == 0;
}

TEST(ParentalGate, SumsStayWithinTenAndTheFourAnswersDifferAndHoldTheSum) {
    // Nothing is tapped here, so the game needs neither drawing nor art; the gates are opened by
    // call and have no requester.
    Harness h{testing_support::HarnessOptions{}};
    h.boot();
    h.steps_until_room("rm_menu");
    std::set<int> sums;
    // The numbers are drawn anew for each gate; 400 rounds give the rare sums, 0 and 10, room to
    // turn up.
    for (int i = 0; i < 400; ++i) {
        auto& gate = game::open_parental_gate(h.game(), eng::noone, 14);
        EXPECT_GE(gate.num1, 0);
        EXPECT_GE(gate.num2, 0);
        EXPECT_LE(gate.num1 + gate.num2, 10);
        EXPECT_EQ(gate.num3, gate.num1 + gate.num2);
        EXPECT_EQ(gate.task_string, std::to_string(gate.num1) + " + " + std::to_string(gate.num2) + " = ?");
        std::set<int> nums;
        for (auto* b : answers(h)) {
            EXPECT_GE(b->num, 0);
            EXPECT_LE(b->num, 10);
            EXPECT_EQ(b->ind, std::to_string(b->num));
            nums.insert(b->num);
        }
        // A set drops duplicates, so a size of four proves that there are four answers and that no
        // two are alike.
        EXPECT_EQ(nums.size(), 4u);
        EXPECT_TRUE(nums.count(gate.num3));
        sums.insert(gate.num3);
        // answers() gathers every button in the room, so this gate must be gone before the next
        // round, or the set would mix the numbers of two gates.
        game::close_parental_gates(h.game());
        h.steps(1);
    }
    EXPECT_TRUE(sums.count(0));  // 0 + 0 = ? comes up too
    EXPECT_TRUE(sums.count(10));
}

// A child who cannot read the sum does no better than a guess: the right
// answer is the smallest, the second, the third or the largest of the four
// about equally often, and ten is not the answer to learn.
TEST(ParentalGate, TheRightAnswersPlaceAmongTheFourGivesNothingAway) {
    Harness h{testing_support::HarnessOptions{}};
    h.boot();
    h.steps_until_room("rm_menu");
    constexpr int kGates = 1000;
    std::array<int, 4> rank{};
    int ten = 0;
    for (int i = 0; i < kGates; ++i) {
        auto& gate = game::open_parental_gate(h.game(), eng::noone, 14);
        int below = 0;
        for (auto* b : answers(h)) below += b->num < gate.num3;
        ++rank[static_cast<std::size_t>(below)];
        ten += gate.num3 == 10;
        game::close_parental_gates(h.game());
        h.steps(1);
    }
    for (int r = 0; r < 4; ++r) {
        EXPECT_GE(rank[static_cast<std::size_t>(r)], kGates * 20 / 100) << "rank " << r;
        EXPECT_LE(rank[static_cast<std::size_t>(r)], kGates * 30 / 100) << "rank " << r;
    }
    EXPECT_LE(ten, kGates * 15 / 100);
}

TEST(ParentalGate, TheLockOpensAGateWithItsPanelLockerCloseButtonAndAnswersInPlace) {
    Harness h{drawn()};
    enter_house(h);
    auto& gate = open_gate(h);
    EXPECT_EQ(h.g().metrica.boolean("first_action_menu"), true);
    // A lower depth is drawn further in front: the locker at -999 lies behind the panel at -1000,
    // and the close button at -1001 lies before it.
    EXPECT_EQ(gate.depth, -1000);
    EXPECT_DOUBLE_EQ(gate.image_xscale, 1.7);
    EXPECT_EQ(h.rt().first<game::obj_screen_locker>()->depth, -999);
    EXPECT_EQ(h.rt().first<game::obj_btn_close>()->depth, -1001);
    const auto buttons = answers(h);
    ASSERT_EQ(buttons.size(), 4u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The four answers stand at 285, 435, 585 and 735, in one row 60 below the panel's middle.
        EXPECT_DOUBLE_EQ(buttons[i]->x, 285 + 150.0 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(buttons[i]->y, gate.y + 60);
        EXPECT_DOUBLE_EQ(buttons[i]->image_xscale, 1.5);
    }
}

// Needs an open gate with the sum among its answers, since the search result is used unchecked;
// the first test makes sure that every gate has it.
game::obj_capBtn& right_answer(Harness& h, const game::obj_captcha& gate) {
    const auto buttons = answers(h);
    return **std::find_if(buttons.begin(), buttons.end(), [&](auto* b) { return b->num == gate.num3; });
}

// A requester that counts how often the gate lets it go on.
class Requester : public game::Object {
    ENG_OBJECT(Requester, game::Object)
public:
    int passed = 0;
    // Counts event 14 alone, the number the tests hand to open_parental_gate(), so another event
    // would not pass for the right answer.
    void on_user_event(int n) override { passed += n == 14; }
};

TEST(ParentalGate, TheRightAnswerRunsTheRequestersEventOnceAndCloses) {
    Harness h{drawn()};
    enter_house(h);
    auto& requester = h.rt().create<Requester>(0, 0);
    auto& gate = game::open_parental_gate(h.game(), requester.id(), 14);
    const auto& right = right_answer(h, gate);
    press_button(h, right.x, right.y);
    EXPECT_EQ(requester.passed, 1);
    EXPECT_TRUE(gate_gone(h));
    // More steps after the gate has closed, to show that the event does not come a second time.
    h.steps(30);
    EXPECT_EQ(requester.passed, 1);
}

TEST(ParentalGate, TheLocksGateLeadsToTheGrownUpsRoom) {
    Harness h{drawn()};
    enter_house(h);
    auto& gate = open_gate(h);
    const auto& right = right_answer(h, gate);
    press_button(h, right.x, right.y);
    EXPECT_LT(h.steps_until_room("rm_parental", 60), 60);
}

// Each way of leaving the gate without the right answer, by where it taps or what it presses.
struct Closing {
    const char* name;
    // A plain function pointer is enough, as none of the lambdas captures anything; each gets the
    // open gate and runs the steps its way of closing needs.
    void (*act)(Harness&, game::obj_captcha&);
};

const Closing closings[] = {
    {"a wrong answer",
     [](Harness& h, game::obj_captcha& gate) {
         // Stops at the first wrong answer: the press closes the gate and takes away the buttons
         // that the rest of the list points to.
         for (auto* b : answers(h))
             if (b->num != gate.num3) return press_button(h, b->x, b->y);
     }},
    {"a tap beside the panel", [](Harness& h, game::obj_captcha&) { press_button(h, 30, 540); }},
    {"the close button",
     [](Harness& h, game::obj_captcha&) {
         const auto* close = h.rt().first<game::obj_btn_close>();
         press_button(h, close->x, close->y);
     }},
    {"the back key",
     [](Harness& h, game::obj_captcha&) {
         // A key has no dip to wait for, so two steps do instead of the ten of press_button().
         h.back();
         h.steps(2);
     }},
};

class GateClosing : public ::testing::TestWithParam<Closing> {};

TEST_P(GateClosing, ClosesTheGateAndKeepsTheChildOnTheHouseScreen) {
    Harness h{drawn()};
    enter_house(h);
    GetParam().act(h, open_gate(h));
    EXPECT_TRUE(gate_gone(h));
    // Leaves time for a room change that starts late, so that a slow way into the grown-ups' room
    // would show up too.
    h.steps(40);
    EXPECT_EQ(h.room(), "rm_menu");
    EXPECT_EQ(h.rt().count<game::obj_dlg>(), 0) << "the back key stops at the gate, not at the quit dialog";
    // The lock opens a new gate with a new sum.
    EXPECT_NO_THROW(open_gate(h));
}

INSTANTIATE_TEST_SUITE_P(Ways, GateClosing, ::testing::ValuesIn(closings), [](const auto& info) {
    // GoogleTest allows only letters, digits and underscores in these names: "the back key"
    // becomes "the_back_key".
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ' ', '_');
    std::erase(n, '-');
    return n;
});

TEST(ParentalGate, ATapOnThePanelBetweenTheAnswersKeepsItOpen) {
    Harness h{drawn()};
    enter_house(h);
    auto& gate = open_gate(h);
    // On the panel, but 210 above the row of answers. `otvet` stays at -1 as long as no answer has
    // been pressed.
    press_button(h, gate.x, gate.y - 150);
    EXPECT_EQ(h.rt().count<game::obj_captcha>(), 1);
    EXPECT_EQ(gate.otvet, -1);
}

TEST(ParentalGate, TheHintHandStaysAwayWhileTheGateIsOpen) {
    Harness h{drawn()};
    enter_house(h);
    open_gate(h);
    // Twice the usual wait, so a hand that ignored the gate would have come by now. Once the gate
    // is closed, one wait and a step bring it.
    h.steps(game::obj_hamster_home_ctrl::hint_steps * 2);
    EXPECT_EQ(h.rt().count<game::obj_gym_prompt>(), 0);
    h.back();
    h.steps(game::obj_hamster_home_ctrl::hint_steps + 1);
    EXPECT_EQ(h.rt().count<game::obj_gym_prompt>(), 1);
}

TEST(ParentalGate, TheLocksUserEvent13ClosesAnOpenGate) {
    Harness h{drawn()};
    enter_house(h);
    open_gate(h);
    // Sent straight to the lock's object, without a tap, as other code would close the gate.
    h.rt().first<game::obj_btnParental>()->event_user(game::obj_btnParental::close_gate);
    h.steps(1);
    EXPECT_TRUE(gate_gone(h));
}

}  // namespace
