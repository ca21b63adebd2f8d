#pragma once
// The log: every line goes to each attached sink (among them the crash-report
// log of the platform layer) and, from its level up, to the debug output
// (stderr). The game's internal conditions are debug lines; what a person
// running the game should know (no sound card, no display) is info or above.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { debug, info, warning, error };

using Sink = std::function<void(std::string_view line)>;

// Writes one debug line.
void line(std::string_view text);
// Writes a line of the given level. A line that comes again within seconds
// is written once, with the count of its repeats when they end (log_repeats.h).
void write(Level level, std::string_view text);
inline void info(std::string_view text) { write(Level::info, text); }
inline void warning(std::string_view text) { write(Level::warning, text); }
inline void error(std::string_view text) { write(Level::error, text); }

// The lowest level shown on the debug output (info by default); sinks get every line.
void set_level(Level level);
// "debug", "info", "warning" or "error"; nothing for any other name.
std::optional<Level> level_named(std::string_view name);

// Writes the counts of lines still repeating; at the end of a run.
void flush_repeats();

// Attaches a sink that receives every later line; returns its key for remove_sink.
int add_sink(Sink sink);
void remove_sink(int key);

// Silences the debug output (sinks still receive every line), for tests and benchmarks.
void set_quiet(bool quiet);

// Collects the lines written while it lives; tests use it to check "one debug
// line". It sees every line from its start: repeats counted before are flushed.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    // Number of captured lines that contain the given text.
    int count(std::string_view containing) const;

private:
    std::vector<std::string> lines_;
    int key_ = 0;
};

}  // namespace eng::log
