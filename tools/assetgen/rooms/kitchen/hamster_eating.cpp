// The kitchen's hamster: the hamster of every room with the foods in its
// paws (the game flies the food to its mouth), its idle animations and a
// meal for each of the twenty foods. The game turns the pupils ("hamster36",
// "hamster39") to watch the food as it moves.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/art/hamster.h"
#include "tools/assetgen/rooms/kitchen/foods.h"
#include "tools/assetgen/rooms/kitchen/kitchen.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"

namespace assetgen::art {

namespace {

using spine::Ease;

constexpr std::uint32_t kWhite = 0xffffffff, kQueasy = 0xc8f0b4ff;

// The hamster sits low on the floor, below the ovens of the counter behind
// it, and hides none of them; its mouth sits straight below the point the
// game flies the food to (100 units right of the origin, at its height). When
// it notices a food it stands up tall, its mouth at that point, and it sits
// down again as it chews.
constexpr double kSittingScale = 0.8;
constexpr HamsterStance kSitting{100 * (1 - kSittingScale), -114, kSittingScale};
const double kStandingUp = stretch_to_origin(kSitting);
constexpr double kStandingSlim = 0.94;  // the body is a little narrower while it stretches

// Standing up: at each (time, share) the body is stretched by that share of
// the way to standing. The head and the paws on it keep their own shapes:
// they take the inverse of the body's stretch on their own axes (the head
// lies a quarter turn round from the body, the paws not).
void stand(spine::Animation& a, const std::vector<std::pair<double, double>>& keys) {
    for (const auto& [time, share] : keys) {
        const double along = 1 + share * (kStandingUp - 1), across = 1 + share * (kStandingSlim - 1);
        a.bones["body"].scale.push_back({time, along, across});
        a.bones["head"].scale.push_back({time, 1 / across, 1 / along});
        for (const char* paw : {"paw_l", "paw_r"}) a.bones[paw].scale.push_back({time, 1 / along, 1 / across});
    }
}

// The side of a food's picture in the paws; each food is scaled from it so
// that the hamster takes it at the size it was carried at (its size where it
// lay), and not a smaller one.
constexpr int kHeldPicture = 134;
double held_scale(int food) {
    return kitchen::food_display_size(food) / (kHeldPicture * kSittingScale * game::kitchen::hamster_scale);
}

HamsterOutfit kitchen_outfit() {
    HamsterOutfit outfit;
    outfit.held = "food";
    for (int food = 0; food < kitchen::kFoodCount; ++food)
        outfit.held_items.push_back({"food_" + std::to_string(food), food_picture(food, kHeldPicture), 0, 0, 0});
    return outfit;
}

void idle_animations(spine::Skeleton& s) {
    spine::Animation& idle = s.animation(kitchen::idle_animation(0));
    breathe(idle, 3.0, 0.035);
    blink(idle, 2.1);
    idle.bones["ear_l"].rotate = {{0, 0}, {1.5, 6}, {3.0, 0}};
    idle.bones["ear_r"].rotate = {{0, 0}, {1.5, -6}, {3.0, 0}};

    spine::Animation& react = s.animation(kitchen::idle_animation(1));
    react.bones["body"].translate = {{0, 0, 0}, {0.25, 0, 36}, {0.5, 0, 0}, {0.7, 0, 14}, {0.9, 0, 0}, {1.2, 0, 0}};
    react.bones["body"].scale = {{0, 1, 1},         {0.1, 0.92, 1.06}, {0.25, 1.05, 0.96},
                                 {0.5, 0.94, 1.05}, {0.7, 1, 1},       {1.2, 1, 1}};
    eyes(react, 0.15, "happy");
    eyes(react, 1.0, nullptr);
    react.slots["mouth"].attachment = {{0, "smile"}, {0.15, "mouth_open"}, {1.0, "smile"}};

    spine::Animation& notice = s.animation(kitchen::idle_animation(2));
    notice.bones["head"].rotate = {{0, 0}, {0.3, 8}, {0.8, 4}};
    notice.bones["ear_l"].scale = {{0, 1, 1}, {0.2, 1.2, 1.2}, {0.8, 1.1, 1.1}};
    notice.bones["ear_r"].scale = {{0, 1, 1}, {0.2, 1.2, 1.2}, {0.8, 1.1, 1.1}};
    notice.slots["mouth"].attachment = {{0, "smile"}, {0.25, "mouth_open"}};
    stand(notice, {{0, 0}, {0.35, 1}, {0.8, 1}});
    paws_up(notice, 0.4, 0.8);
    blink(notice, 0.05);

    // Standing up tall, breathing, with its mouth open for the food.
    spine::Animation& wait = s.animation(kitchen::idle_animation(3));
    stand(wait, {{0, 1}, {1.0, 1.03}, {2.0, 1}});  // breathing as it stands
    wait.bones["head"].rotate = {{0, 4}, {1.0, -3}, {2.0, 4}};
    wait.bones["ear_l"].scale = {{0, 1.1, 1.1}, {2.0, 1.1, 1.1}};
    wait.bones["ear_r"].scale = {{0, 1.1, 1.1}, {2.0, 1.1, 1.1}};
    wait.slots["mouth"].attachment = {{0, "mouth_open"}};
    for (const char* paw : {"paw_l", "paw_r"}) wait.bones[paw].translate = {{0, 24, 0}, {1.0, 30, 0}, {2.0, 24, 0}};
}

// One meal: the food in the paws goes to the mouth bite by bite, the cheeks
// fill up, and then the verdict shows on the face. The number of bites and
// their pace differ from food to food.
void eating_animation(spine::Skeleton& s, int food) {
    spine::Animation& a = s.animation(kitchen::meal_animation(food));
    const kitchen::Taste taste = kitchen::kFoods.at(std::size_t(food)).taste;
    const double meal = kitchen::meal_seconds(taste);
    const int bites = 3 + food % 3;
    const double chew_end = 1.7, bite = chew_end / bites;
    a.slots["food"].attachment = {{0, "food_" + std::to_string(food)}, {chew_end, std::nullopt}};
    // The food lies a quarter turn round from the standing body, whose stretch it undoes.
    const double undo_x = held_scale(food) / kStandingSlim, undo_y = held_scale(food) / kStandingUp;
    a.bones["food"].scale = {{0, undo_x, undo_y}};
    a.slots["mouth"].attachment = {{0, "mouth_open"}};
    // The food arrives in the standing hamster's mouth; it sits down as it finishes chewing.
    stand(a, {{0, 1}, {chew_end, 1}, {chew_end + 0.35, 0}});
    a.bones["head"].rotate = {{0, 0}};
    a.bones["head"].translate = {{0, 0, 0}};
    for (int i = 0; i < bites; ++i) {
        const double t = i * bite;
        const double before = 1.0 - double(i) / bites, left = std::max(1.0 - double(i + 1) / bites, 0.05);
        a.slots["mouth"].attachment.push_back({t + bite * 0.35, "chew"});
        a.slots["mouth"].attachment.push_back({t + bite * 0.85, "mouth_open"});
        // On the body's bone x runs up: the head nods down at every bite.
        a.bones["food"].scale.push_back({t + bite * 0.3, before * undo_x, before * undo_y, Ease::linear});
        a.bones["food"].scale.push_back({t + bite * 0.35, left * undo_x, left * undo_y});
        a.bones["head"].translate.push_back({t + bite * 0.5, -8, 0});
        a.bones["head"].translate.push_back({t + bite, 0, 0});
        a.bones["head"].rotate.push_back({t + bite * 0.5, (i % 2 ? 3.0 : -3.0)});
    }
    a.bones["head"].rotate.push_back({chew_end, 0});
    paws_up(a, 0.1, chew_end);
    a.bones["paw_l"].translate.push_back({chew_end + 0.3, 0, 0});
    a.bones["paw_r"].translate.push_back({chew_end + 0.3, 0, 0});
    for (const char* cheek : {"cheek_l", "cheek_r"})
        a.bones[cheek].scale = {
            {0, 1, 1}, {chew_end * 0.8, 1.4, 1.3}, {chew_end + 0.3, 1.45, 1.35}, {meal - 0.3, 1, 1}, {meal, 1, 1}};

    // The verdict, shown as the hamster says it.
    const double v = chew_end + 0.15;
    if (taste == kitchen::Taste::tasty) {
        eyes(a, v, "happy");
        a.slots["mouth"].attachment.push_back({v, "smile"});
        a.bones["body"].translate = {{0, 0, 0},       {v, 0, 0},         {v + 0.25, 0, 30},
                                     {v + 0.5, 0, 0}, {v + 0.75, 0, 14}, {meal, 0, 0}};
        a.bones["head"].rotate.push_back({v + 0.4, 6});
        a.bones["head"].rotate.push_back({meal, 0});
    } else {
        eyes(a, v, "squint");
        a.slots["mouth"].attachment.push_back({v, "yuck"});
        // A shiver from head to toe.
        for (int i = 0; i < 6; ++i)
            a.bones["head"].rotate.push_back({v + 0.1 + i * 0.12, i % 2 ? 5.0 : -5.0, 0, Ease::linear});
        a.bones["head"].rotate.push_back({meal, 0});
        // Spoiled: the whole face turns queasy green, the fur round the eyes, the cheeks and the ears too.
        if (taste == kitchen::Taste::spoiled)
            for (const char* part : {"head", "lid_l", "lid_r", "cheek_l", "cheek_r", "ear_l", "ear_r"})
                a.slots[part].rgba = {
                    {0, kWhite}, {v, kWhite}, {v + 0.3, kQueasy}, {meal - 0.2, kQueasy}, {meal, kWhite}};
    }
    eyes(a, meal - 0.05, nullptr);
    a.slots["mouth"].attachment.push_back({meal - 0.05, "smile"});
    a.bones["head"].translate.push_back({meal, 0, 0});
}

}  // namespace

spine::Skeleton eating_hamster() {
    spine::Skeleton s = hamster_skeleton(kitchen_outfit(), kSitting);
    idle_animations(s);
    for (int food = 0; food < kitchen::kFoodCount; ++food) eating_animation(s, food);
    s.settle(s.animation_names());
    add_yawn(s);
    return s;
}

}  // namespace assetgen::art
