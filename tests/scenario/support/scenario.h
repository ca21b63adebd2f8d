#pragma once
// Scenario tests play the real executable as a person would from the command
// line: headless, with the generated assets and a data folder of the test's
// own, driven by a script. What was heard comes from the audio trace.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenario {

struct Run {
    int exit_code = -1;  // -1: the executable could not be run or did not exit
    std::string output;  // what it printed on stdout and stderr
    std::filesystem::path trace;
};

// Changes to the test's own environment for the executable: "NAME=value" sets, "NAME" removes.
using EnvChanges = std::vector<std::string>;

// Runs the executable with exactly these arguments, its output kept in `dir`.
Run run_game(const std::filesystem::path& dir, const std::vector<std::string>& args, const EnvChanges& env = {});

// Plays the script headless with the generated assets, a data folder and an
// audio trace inside `dir`; `extra` arguments follow.
Run play(const std::filesystem::path& dir, const std::string& script, const std::vector<std::string>& extra = {});

// Every line of a JSON-lines file.
std::vector<nlohmann::json> json_lines(const std::filesystem::path& file);

// The names of the sounds started, in order, from an audio trace.
std::vector<std::string> sounds_started(const std::filesystem::path& trace);

}  // namespace scenario
