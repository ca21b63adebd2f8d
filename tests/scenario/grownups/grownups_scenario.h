#pragma once
// Playing the grown-ups' screens through the executable: at the reference
// size, with a fixed seed, the platform's calls traced, and the dumps of a
// run read back.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/scenario/support/scenario.h"

namespace grownups_scenario {

namespace fs = std::filesystem;

struct Played {
    scenario::Run run;
    fs::path dir;
    fs::path calls;  // the platform trace
};

inline Played play(const fs::path& dir, const std::string& script, std::vector<std::string> extra = {}) {
    const fs::path calls = dir / "calls.jsonl";
    std::vector<std::string> args{"--window", "1024x575", "--seed", "11", "--platform-trace", calls.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return {scenario::play(dir, script, args), dir, calls};
}

inline nlohmann::json read_json(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The instances of that object type in a dump, in creation order.
inline std::vector<nlohmann::json> instances(const nlohmann::json& dump, const std::string& object) {
    std::vector<nlohmann::json> out;
    if (dump.is_object())
        for (const auto& i : dump["instances"])
            if (i["object"] == object) out.push_back(i);
    return out;
}

// The traced calls of that name, in order.
inline std::vector<nlohmann::json> calls(const Played& p, const std::string& call) {
    std::vector<nlohmann::json> out;
    if (fs::exists(p.calls))
        for (const auto& line : scenario::json_lines(p.calls))
            if (line["call"] == call) out.push_back(line);
    return out;
}

inline std::string dump_to(const fs::path& file) { return "dump " + file.string() + "\n"; }

// From the house screen to an open gate.
inline const std::string kOpenGate = "wait 30\nexpect room rm_menu\ntap obj_btnParental 0\nwait 12\n";

struct Answers {
    std::string right, wrong;  // "tap obj_capBtn N" lines
};

// The gate of a run is the same in every run with the same seed, the same
// data folder and the same script up to its opening: a first run looks at it,
// on a copy of `data` when one is given.
inline Answers gate_answers(const fs::path& dir, std::vector<std::string> extra = {},
                            const std::string& opening = kOpenGate, const fs::path& data = {}) {
    const fs::path probe = dir / "probe";
    fs::create_directories(probe);
    if (!data.empty()) fs::copy(data, probe / "data", fs::copy_options::recursive);
    play(probe, opening + dump_to(probe / "gate.json"), std::move(extra));
    const auto dump = read_json(probe / "gate.json");
    const auto gates = instances(dump, "obj_captcha");
    Answers a;
    if (gates.empty()) return a;
    const double sum = gates[0]["fields"]["num3"];
    const auto buttons = instances(dump, "obj_capBtn");
    for (std::size_t i = 0; i < buttons.size(); ++i)
        (buttons[i]["fields"]["num"] == sum ? a.right : a.wrong) = "tap obj_capBtn " + std::to_string(i) + "\n";
    return a;
}

}  // namespace grownups_scenario
