// The long soak: `soak monkey --minutes N` plays the monkey for N minutes of
// wall time and prints the resident memory as it goes; both report what went
// wrong and exit with 1 when anything did.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/soak/monkey.h"

namespace {

struct Args {
    std::string command;
    double minutes = 10;
    std::uint64_t seed = 1;
    std::filesystem::path assets, data;
    bool show_log = false;
};

bool parse(int argc, char** argv, Args& a) {
    if (argc < 2) return false;
    a.command = argv[1];
    for (int i = 2; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--log") {
            a.show_log = true;
            --i;
            continue;
        }
        if (i + 1 == argc) return false;
        const char* value = argv[i + 1];
        if (flag == "--minutes")
            a.minutes = std::strtod(value, nullptr);
        else if (flag == "--seed")
            a.seed = std::strtoull(value, nullptr, 10);
        else if (flag == "--assets")
            a.assets = value;
        else if (flag == "--data")
            a.data = value;
        else
            return false;
    }
    return a.minutes > 0 && !a.assets.empty() && !a.data.empty();
}

int monkey(const Args& a) {
    soak::MonkeyOptions o;
    o.assets = a.assets;
    o.data = a.data;
    o.seed = a.seed;
    o.show_log = a.show_log;
    o.game_minutes = 0;
    o.wall_minutes = a.minutes;
    o.on_sample = [](const soak::RssSample& s) {
        std::printf("monkey: %7.1f min  rss %ld kB  %s\n", s.seconds / 60, s.kilobytes, s.room.c_str());
        std::fflush(stdout);
    };
    const soak::MonkeyResult r = soak::run_monkey(o);
    const double end = r.rss.empty() ? 0 : r.rss.back().seconds;
    const double window = std::min(600.0, end / 6);  // ten minutes, or a sixth of a short run
    const long first = soak::median_rss(r.rss, 0, window);
    const long last = soak::median_rss(r.rss, end - window, end + 1);
    std::printf("monkey: %lld steps (%.1f game minutes), %d restarts, rooms played:", static_cast<long long>(r.steps),
                static_cast<double>(r.steps) / 30 / 60, r.restarts);
    for (const auto& room : r.rooms) std::printf(" %s", room.c_str());
    std::printf("\nmonkey: median rss of the first %.0f s %ld kB, of the last %.0f s %ld kB (%+.1f %%)\n", window,
                first, window, last,
                first ? 100.0 * static_cast<double>(last - first) / static_cast<double>(first) : 0);
    for (const auto& room : r.playable)
        if (!r.rooms.count(room)) std::printf("monkey: FAULT: %s was never played\n", room.c_str());
    for (const auto& f : r.faults) std::printf("monkey: FAULT: %s\n", f.c_str());
    return r.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parse(argc, argv, a) || a.command != "monkey") {
        std::fprintf(stderr, "usage: soak monkey --minutes N --assets DIR --data DIR [--seed S] [--log]\n");
        return 2;
    }
    return monkey(a);
}
