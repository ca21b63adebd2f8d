#pragma once
// The debug log: every line goes to the debug output (stderr) and to each
// attached sink, among them the crash-report log of the platform layer.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

using Sink = std::function<void(std::string_view line)>;

// Writes one debug line.
void line(std::string_view text);

// Attaches a sink that receives every later line; returns its key for remove_sink.
int add_sink(Sink sink);
void remove_sink(int key);

// Silences the debug output (sinks still receive every line), for tests and benchmarks.
void set_quiet(bool quiet);

// Collects the lines written while it lives; tests use it to check "one debug line".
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
    int key_;
};

}  // namespace eng::log
