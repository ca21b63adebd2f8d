#pragma once
// Starts of the executable on a German device with a data folder of the
// test's own, and the voice packs this build generated as a server offers them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/scenario/support/scenario.h"

namespace lang_scenario {

namespace fs = std::filesystem;

inline fs::path build() { return fs::path(std::getenv("BURROW_BINARY_DIR")); }

struct Start {
    std::vector<std::string> extra = {};
    std::string device = "de_DE.UTF-8";
    fs::path data = {};  // default: "data" in the test's folder
};

// Plays the script headless at the reference size, with an audio trace.
inline scenario::Run start(const fs::path& dir, const std::string& script, const Start& how = {}) {
    std::ofstream(dir / "play.txt") << script;
    std::vector<std::string> args{"--headless",
                                  "--window",
                                  "1024x575",
                                  "--device-lang",
                                  how.device,
                                  "--data-dir",
                                  (how.data.empty() ? dir / "data" : how.data).string(),
                                  "--assets",
                                  (build() / "assets").string(),
                                  "--audio-trace",
                                  (dir / "trace.jsonl").string(),
                                  "--script",
                                  (dir / "play.txt").string()};
    args.insert(args.end(), how.extra.begin(), how.extra.end());
    scenario::Run run = scenario::run_game(dir, args);
    run.trace = dir / "trace.jsonl";
    run.data = how.data.empty() ? dir / "data" : how.data;
    return run;
}

// The index of the build's packs, as JSON to change.
inline nlohmann::json pack_index() {
    std::ifstream in(build() / "packs" / "index.json");
    return nlohmann::json::parse(in);
}

// Whether the trace has the German welcome of the kitchen, from the German pack.
inline bool heard_german_welcome(const fs::path& trace) {
    bool german = false;
    for (const auto& ev : scenario::json_lines(trace))
        if (ev.value("ev", "") == "play" && ev.value("name", "") == "hk_welcome_1")
            german = ev.value("file", "").find("sound/de/hk_welcome_1.ogg") != std::string::npos;
    return german;
}

// Waits for the house screen, however long the download takes, then enters the kitchen.
inline const char* to_the_kitchen =
    "until room rm_menu 1000000\nexpect room rm_menu\nwait 40\ntap obj_hamster_room_btn 1\nwait 150\n"
    "expect room rm_hamster_kitchen\n";

}  // namespace lang_scenario
