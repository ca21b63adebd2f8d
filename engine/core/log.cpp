/*
 * Routes log lines through one state behind a mutex: the repeat filter decides what is written
 * now, and emit() hands the result to stderr, subject to level and quiet, and to every sink. The
 * lock is held while the sinks run, so a thread-local flag marks the thread that is inside them.
 * Capture is a sink tied to a lifetime, attached on construction and removed on destruction.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "engine/core/log_repeats.h"

namespace eng::log {
namespace {

struct State {
    std::mutex mutex;
    std::map<int, Sink> sinks;
    int next_key = 1;
    bool quiet = false;
    Level shown = Level::info;
    RepeatFilter repeats;
};

// Set while this thread hands a line to the sinks: a sink that logs (the
// crash log failing to write) must not wait for the lock its caller holds.
thread_local bool writing = false;

// Built on first use, so code that logs during static initialisation finds it ready.
State& state() {
    static State s;
    return s;
}

void emit(State& s, Level level, std::string_view text) {
    if (!s.quiet && level >= s.shown) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    writing = true;
    for (auto& [key, sink] : s.sinks) sink(text);
    writing = false;
}

}  // namespace

void line(std::string_view text) { write(Level::debug, text); }

void write(Level level, std::string_view text) {
    // A line logged from inside a sink goes straight to stderr, whatever the level or quiet, and
    // reaches neither the filter nor the sinks.
    if (writing) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (const std::string& out : s.repeats.pass(text)) emit(s, level, out);
}

void flush_repeats() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (const std::string& out : s.repeats.flush()) emit(s, Level::debug, out);
}

void set_level(Level level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.shown = level;
}

std::optional<Level> level_named(std::string_view name) {
    if (name == "debug") return Level::debug;
    if (name == "info") return Level::info;
    if (name == "warning") return Level::warning;
    if (name == "error") return Level::error;
    return std::nullopt;
}

int add_sink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const int key = s.next_key++;
    s.sinks.emplace(key, std::move(sink));
    return key;
}

void remove_sink(int key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(key);
}

void set_quiet(bool quiet) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

Capture::Capture() {
    // Emptying the filter first makes a line that was already repeating count as new, so this
    // capture sees it; the old counts go out before the sink is attached.
    flush_repeats();
    key_ = add_sink([this](std::string_view l) { lines_.emplace_back(l); });
}

Capture::~Capture() { remove_sink(key_); }

int Capture::count(std::string_view containing) const {
    int n = 0;
    for (const auto& l : lines_) n += l.find(containing) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace eng::log
