#include "tests/scenario/support/scenario.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace scenario {

namespace fs = std::filesystem;

namespace {

// The test's environment with the changes made.
std::vector<std::string> environment_with(const EnvChanges& changes) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) out.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        // The '=' must come right after the name, so a change to LANG drops "LANG=en" but keeps
        // "LANGUAGE=en".
        std::erase_if(out, [&](const std::string& v) {
            return v.size() > name.size() && v[name.size()] == '=' && v.compare(0, name.size(), name) == 0;
        });
        if (change.find('=') != std::string::npos) out.push_back(change);
    }
    return out;
}

// Starts `words` (a path, or a name found on PATH, and its arguments) with its output going to `log`.
Started start_program(const fs::path& log, std::vector<std::string> words, const EnvChanges& env) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> vars = environment_with(env);
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return {spawned == 0 ? static_cast<int>(pid) : -1, log};
}

std::vector<std::string> game_words(const std::vector<std::string>& args) {
    std::vector<std::string> words{BURROWLAND_EXE};
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

}  // namespace

Started start_game(const fs::path& log, const std::vector<std::string>& args, const EnvChanges& env) {
    return start_program(log, game_words(args), env);
}

int wait_game(const Started& game) {
    int status = 0;
    // A child can be reaped once: a second wait on the same game fails in waitpid and gives -1.
    if (game.pid < 0 || waitpid(game.pid, &status, 0) != game.pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void kill_game(const Started& game) {
    if (game.pid < 0) return;
    ::kill(game.pid, SIGKILL);
    wait_game(game);
}

Run run_program(const fs::path& dir, const std::vector<std::string>& words, const EnvChanges& env) {
    Run run;
    const Started program = start_program(dir / "out.txt", words, env);
    run.exit_code = wait_game(program);
    std::ostringstream text;
    text << std::ifstream(program.log).rdbuf();
    run.output = text.str();
    return run;
}

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        std::error_code ec;
        if (fs::exists(fs::path(dirs.substr(at, end - at)) / program, ec)) return true;
        at = end + 1;
    }
    return false;
}

Run run_game(const fs::path& dir, const std::vector<std::string>& args, const EnvChanges& env) {
    return run_program(dir, game_words(args), env);
}

Run play(const fs::path& dir, const std::string& script, const std::vector<std::string>& extra) {
    const fs::path file = dir / "play.txt";
    std::ofstream(file) << script;
    const char* build = std::getenv("BURROW_BINARY_DIR");
    std::vector<std::string> args{"--headless",
                                  "--device-lang",
                                  "en",
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--assets",
                                  (fs::path(build ? build : ".") / "assets").string(),
                                  "--audio-trace",
                                  (dir / "trace.jsonl").string(),
                                  "--script",
                                  file.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    Run run = run_game(dir, args);
    run.trace = dir / "trace.jsonl";
    run.data = dir / "data";
    return run;
}

std::string crash_log(const Run& run) {
    std::ostringstream text;
    text << std::ifstream(run.data / "crash.log").rdbuf();
    return text.str();
}

std::vector<nlohmann::json> json_lines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // An empty or cut-off line makes parse throw, which ends the read with an exception.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<std::string> sounds_started(const fs::path& trace) {
    std::vector<std::string> started;
    for (const nlohmann::json& ev : json_lines(trace))
        if (ev.value("ev", "") == "play") started.push_back(ev.value("name", ""));
    return started;
}

}  // namespace scenario
