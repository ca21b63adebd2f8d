// The long soak, one of its halves per call:
//   soak monkey --minutes N --assets DIR --data DIR [--seed S] [--log] [--one-session] [--window WxH]
//   soak kill   --minutes N --assets DIR --data DIR [--seed S]
// The monkey prints the resident memory as it goes; both print what went
// wrong and exit with 1 when anything did.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/soak/kill_loop.h"
#include "tests/soak/monkey.h"

namespace {

// The initial values stand for flags left out of the command line. The kill half reads only
// minutes, seed, assets and data; the log, session and window settings affect the monkey alone.
struct Args {
    std::string command;
    double minutes = 10;
    std::uint64_t seed = 1;
    std::filesystem::path assets, data;
    bool show_log = false;
    bool one_session = false;
    int window_w = 640, window_h = 360;
};

bool parse(int argc, char** argv, Args& a) {
    if (argc < 2) return false;
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // These two switches take no value, so they are settled before the step below that
        // consumes the next argument.
        if (flag == "--log" || flag == "--one-session") {
            (flag == "--log" ? a.show_log : a.one_session) = true;
            continue;
        }
        // Moves on to the flag's value; a command line that ends in a bare "--minutes" is refused
        // here instead of reading past the arguments.
        if (++i == argc) return false;
        const char* value = argv[i];
        if (flag == "--minutes")
            a.minutes = std::strtod(value, nullptr);
        else if (flag == "--seed")
            a.seed = std::strtoull(value, nullptr, 10);
        else if (flag == "--assets")
            a.assets = value;
        else if (flag == "--data")
            a.data = value;
        else if (flag == "--window")
            std::sscanf(value, "%dx%d", &a.window_w, &a.window_h);
        else
            return false;
    }
    // strtod gives 0 for text that is no number, so "--minutes abc" is turned down by the test for
    // more than zero.
    return (a.command == "monkey" || a.command == "kill") && a.minutes > 0 && !a.assets.empty() && !a.data.empty();
}

int report(const char* who, const std::vector<std::string>& faults) {
    for (const auto& f : faults) std::printf("%s: FAULT: %s\n", who, f.c_str());
    std::printf("%s: %s\n", who, faults.empty() ? "no fault" : "FAULTS");
    return faults.empty() ? 0 : 1;
}

int monkey(const Args& a) {
    soak::MonkeyOptions o;
    o.assets = a.assets;
    o.data = a.data;
    o.seed = a.seed;
    o.show_log = a.show_log;
    o.quits = !a.one_session;
    o.window_w = a.window_w;
    o.window_h = a.window_h;
    o.game_minutes = 0;
    o.wall_minutes = a.minutes;
    o.on_sample = [](const soak::RssSample& s) {
        std::printf("monkey: %7.1f min  rss %ld kB  heap %ld kB  %s\n", s.seconds / 60, s.kilobytes, s.heap_kilobytes,
                    s.room.c_str());
        // Output to a pipe or file is held in a buffer; flushing each sample lets a long run be
        // followed live and keeps the lines if the process dies.
        std::fflush(stdout);
    };
    soak::MonkeyResult r = soak::run_monkey(o);
    const double end = r.rss.empty() ? 0 : r.rss.back().seconds;
    // A 30-minute run compares its first and last 300 s; a two-hour run would give 1200 s and is
    // held to 600. Medians over a window keep one odd sample from deciding the growth figure.
    const double window = std::min(600.0, end / 6);  // ten minutes, or a sixth of a short run
    const long first = soak::median_rss(r.rss, 0, window);
    const long last = soak::median_rss(r.rss, end - window, end + 1);
    // The division takes 30 steps to a game second, so 54000 steps print as 30.0 game minutes.
    std::printf("monkey: %lld steps (%.1f game minutes), %d restarts, rooms played:", static_cast<long long>(r.steps),
                static_cast<double>(r.steps) / 30 / 60, r.restarts);
    for (const auto& room : r.rooms) std::printf(" %s", room.c_str());
    std::printf("\nmonkey: rss at the start %ld kB, at the end %ld kB\n", r.rss.empty() ? 0 : r.rss.front().kilobytes,
                r.rss.empty() ? 0 : r.rss.back().kilobytes);
    std::printf("monkey: median rss of the first %.0f s %ld kB, of the last %.0f s %ld kB (%+.1f %%)\n", window, first,
                window, last, first ? 100.0 * static_cast<double>(last - first) / static_cast<double>(first) : 0);
    // A run too short for every room has no room to miss.
    const double steps_per_round = static_cast<double>(r.playable.size()) * o.seconds_per_room * 30;
    // With 20 playable rooms at 15 seconds each, a round is 9000 steps, and missing rooms count as
    // faults only beyond 13500. They join the run's own faults, so they also turn the exit code to
    // 1.
    if (static_cast<double>(r.steps) > 1.5 * steps_per_round)
        for (const auto& room : r.playable)
            if (!r.rooms.count(room)) r.faults.push_back(room + " was never played");
    return report("monkey", r.faults);
}

int kill(const Args& a) {
    soak::KillOptions o;
    o.assets = a.assets;
    // The game's data gets a subfolder of its own, so the log lies beside it and not among the
    // saved files.
    o.data = a.data / "data";
    o.log = a.data / "game.txt";
    o.starts = 0;
    o.minutes = a.minutes;
    o.seed = a.seed;
    std::filesystem::create_directories(a.data);
    const soak::KillResult r = soak::run_kill_loop(o);
    std::printf("kill: %d starts, %d killed, the run counter at %d\n", r.starts, r.kills, r.run_count);
    return report("kill", r.faults);
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parse(argc, argv, a)) {
        std::fprintf(stderr,
                     "usage: soak monkey|kill --minutes N --assets DIR --data DIR [--seed S] [--log] [--one-session] "
                     "[--window WxH]\n");
        // Exit code 2 tells a wrong command line from a run that found faults, which gives 1.
        return 2;
    }
    return a.command == "monkey" ? monkey(a) : kill(a);
}
