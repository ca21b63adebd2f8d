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
    std::filesystem::path data;  // the data folder it played with, where known
};

// Every line the run logged, whatever --log-level printed: its data folder's crash log.
std::string crash_log(const Run& run);

// Changes to the test's own environment for the executable: "NAME=value" sets, "NAME" removes.
using EnvChanges = std::vector<std::string>;

// Runs a program (`words[0]`: a path, or a name found on PATH) and waits for it, its output kept in `dir`.
Run run_program(const std::filesystem::path& dir, const std::vector<std::string>& words, const EnvChanges& env = {});
// Whether a program of that name is on PATH.
bool on_path(const std::string& program);

// Runs the executable with exactly these arguments, its output kept in `dir`.
Run run_game(const std::filesystem::path& dir, const std::vector<std::string>& args, const EnvChanges& env = {});

// The executable started and not waited for; its output goes to `log`.
struct Started {
    int pid = -1;  // -1: it could not be started
    std::filesystem::path log;
};
Started start_game(const std::filesystem::path& log, const std::vector<std::string>& args, const EnvChanges& env = {});
// Waits for it to end: its exit code, or -1 when a signal ended it.
int wait_game(const Started& game);
// Ends it with SIGKILL, as a crash or a flat battery would, and waits for it.
void kill_game(const Started& game);

// Plays the script headless with the generated assets, a data folder and an
// audio trace inside `dir`; `extra` arguments follow.
Run play(const std::filesystem::path& dir, const std::string& script, const std::vector<std::string>& extra = {});

// Every line of a JSON-lines file.
std::vector<nlohmann::json> json_lines(const std::filesystem::path& file);

// The names of the sounds started, in order, from an audio trace.
std::vector<std::string> sounds_started(const std::filesystem::path& trace);

}  // namespace scenario
