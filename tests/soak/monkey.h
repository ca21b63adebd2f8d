#pragma once
// The monkey: a child who never tires. It plays the whole game in this
// process, headless with the generated assets: every room of the game's room
// table in turn, random touches on five fingers (taps, holds and drags, half
// of them aimed at something touchable), back keys and now and then a key of
// the keyboard. Every second in a house room it taps a piece at rest: a room
// that opens none for a long while has stopped answering. When the child ends the game (the quit dialog's "Yes"), the
// game starts again on the same data folder, and its records must have come
// through whole.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace soak {

struct RssSample {
    double seconds = 0;  // wall time since the monkey began
    long kilobytes = 0;
    long heap_kilobytes = 0;  // of that, what the allocator has handed out and not got back
    std::string room;         // where the game was
};

struct MonkeyOptions {
    std::filesystem::path assets;
    std::filesystem::path data;  // settings and records, kept across the game's restarts
    std::uint64_t seed = 1;
    double seconds_per_room = 20;  // game time in one room before the monkey goes to the next
    double game_minutes = 3;       // stop after this much game time; 0: no limit
    double wall_minutes = 0;       // stop after this much wall time; 0: no limit
    int window_w = 640, window_h = 360;
    bool show_log = false;  // the game's debug lines on stderr
    // False: one long session, as a child who never quits: no back key on the
    // house screen, where it opens the quit dialog.
    bool quits = true;
    // Wall time between two RSS samples. The rooms differ by some 20 MB, so a
    // ten-minute median needs hundreds of samples to hold still.
    double sample_every_seconds = 1;
    std::function<void(const RssSample&)> on_sample;  // called with each sample, if set
};

struct MonkeyResult {
    std::int64_t steps = 0;
    int restarts = 0;                     // the child ended the game and it started again
    std::set<std::string> rooms;          // every room the game was in
    std::set<std::string> playable;       // the rooms of the game's table that a child can be in
    std::vector<std::string> faults;      // lost records, a game or a room that stopped answering
    std::map<std::string, int> answered;  // by house room: the taps on a piece at rest that opened it
    std::vector<RssSample> rss;
};

MonkeyResult run_monkey(const MonkeyOptions& options);

// The resident memory of this process in kilobytes.
long resident_kilobytes();
// The memory the allocator has handed out and not got back, in kilobytes.
long heap_kilobytes();

// The median of the samples taken in [from, to) seconds; 0 when there are none.
long median_rss(const std::vector<RssSample>& samples, double from, double to);

}  // namespace soak
