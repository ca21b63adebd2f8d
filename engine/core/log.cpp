#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng::log {
namespace {

struct State {
    std::mutex mutex;
    std::map<int, Sink> sinks;
    int next_key = 1;
    bool quiet = false;
    Level shown = Level::info;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void line(std::string_view text) { write(Level::debug, text); }

void write(Level level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.quiet && level >= s.shown) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    for (auto& [key, sink] : s.sinks) sink(text);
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

Capture::Capture() : key_(add_sink([this](std::string_view l) { lines_.emplace_back(l); })) {}

Capture::~Capture() { remove_sink(key_); }

int Capture::count(std::string_view containing) const {
    int n = 0;
    for (const auto& l : lines_) n += l.find(containing) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace eng::log
