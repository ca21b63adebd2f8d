// The kitchen: its backdrop; the furniture skeleton with four animations on
// each of its 29 tracks (a resting pose must last more than one frame, or the
// track watcher stops for the step); the twenty foods and their glows, drawn
// on their own; the eating hamster with its idles, the eyes that follow the
// food, and a meal per food long enough for the verdict a second after the
// food arrives; every furniture sound, the room's loop, the hamster's sounds
// and its English voice lines, found in the sound manager's folders.
#include <string>

#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

constexpr int kTracks = 29;
constexpr int kFoods = 20;
constexpr double kRestingPose = 2 / 30.0;
constexpr const char* kFolder = "burrow_land/kitchen/";

const char* in_folder(const std::string& rel) { return kept(kFolder + rel); }

std::vector<Animation> furniture_animations() {
    std::vector<Animation> all;
    for (int track = 0; track < kTracks; ++track) {
        const std::string n = std::to_string(track);
        all.push_back({kept(n + "_close_idle"), kRestingPose});
        all.push_back({kept(n + "_open"), 0.1});
        all.push_back({kept(n + "_open_idle"), kRestingPose});
        all.push_back({kept(n + "_close"), 0.1});
    }
    return all;
}

std::vector<Animation> hamster_animations() {
    std::vector<Animation> all = {{"ham_idle_0", 1.0}, {"ham_idle_1", 0.3}, {"ham_idle_2", 0.3}, {"ham_idle_3", 1.0}};
    // The verdict comes one second after the food has arrived, while the meal still shows.
    for (int food = 0; food < kFoods; ++food) all.push_back({kept("ham_" + std::to_string(food)), 1.5});
    all.push_back(hamster_yawn);
    return all;
}

std::vector<Picture> food_pictures() {
    std::vector<Picture> all;
    for (int food = 0; food < kFoods; ++food) {
        const std::string n = std::to_string(food);
        all.push_back({.path = in_folder("eat_item/spr_food_" + n + ".png"), .clear_edges = true});
        all.push_back({.path = in_folder("eat_item/glow_spr_food_" + n + ".png"), .clear_edges = true});
    }
    return all;
}

constexpr const char* kFurnitureSounds[] = {"snd_kitchen_fridge",     "snd_kitchen_box_1",     "snd_kitchen_drawer",
                                            "snd_kitchen_frying_pan", "snd_kitchen_door",      "snd_kitchen_oven_doors",
                                            "snd_kitchen_kettle",     "snd_kitchen_oven",      "snd_kitchen_pot",
                                            "snd_kitchen_shutters",   "snd_kitchen_trash_can", "snd_kitchen_box_open",
                                            "snd_kitchen_leaves",     "snd_kitchen_pizza_box", "snd_kitchen_box"};

constexpr const char* kVoiceLines[] = {
    "hk_welcome_1", "hk_welcome_2", "hk_inspiration_1", "hk_inspiration_2", "g9_burger", "g9_sausage",
    "g9_milkshake", "g9_onion",     "g9_cucumber",      "g9_maize",         "g9_pepper", "g9_sushi",
    "g9_tomato",    "g9_tea",       "g9_fish",          "g9_milk",          "g9_eggs",   "g9_pizza",
    "g9_jelly",     "g9_cake",      "g9_steak",         "g9_icecream",      "g9_lemon",  "g9_cheese",
    "g9_tasty",     "g9_tasty_2",   "g9_tasty_3",       "g9_nottasty",      "g9_spoild"};

std::vector<Sound> kitchen_sounds() {
    const std::string effects = std::string(kFolder) + "sound/";
    std::vector<Sound> all = {{kept(effects + "hamster_bg.ogg"), Playback::loop, 10.0}};
    for (const char* base : kFurnitureSounds)
        for (const char* end : {"_open", "_close"})
            all.push_back({kept(effects + base + end + ".ogg"), Playback::once, 0.15});
    for (int idle = 0; idle < 3; ++idle)
        all.push_back(
            {kept(effects + "hamster_eating_ham_idle_" + std::to_string(idle) + ".ogg"), Playback::once, 0.1});
    for (int food = 0; food < kFoods; ++food)
        all.push_back({kept(effects + "hamster_eating_ham_" + std::to_string(food) + ".ogg"), Playback::once, 1.0});
    // English lines sit in "sound/", below any voice pack's "sound/<code>/".
    for (const char* line : kVoiceLines)
        all.push_back({kept(std::string("sound/") + line + ".ogg"), Playback::once, 0.3});
    return all;
}

}  // namespace

namespace {

Table kitchen_assets() {
    Table table{
        .pictures = {{.path = in_folder("bg3.png"), .width = 1440, .height = 800}},
        .skeletons = {{.path = in_folder("hamster_kitchen.json"), .animations = furniture_animations()},
                      {.path = in_folder("hamster_eating.json"),
                       .animations = hamster_animations(),
                       .bones = {"hamster36", "hamster39"}}},
        .sounds = kitchen_sounds(),
    };
    const std::vector<Picture> foods = food_pictures();
    table.pictures.insert(table.pictures.end(), foods.begin(), foods.end());
    return table;
}

const TableRegistration registration{kitchen_assets};

}  // namespace

}  // namespace asset_check
