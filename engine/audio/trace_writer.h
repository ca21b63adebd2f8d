#pragma once
// The audio trace: one JSON object per line for every play, stop, end, gain
// change, pause and resume, so that tests and people can see what was heard.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace eng::audio {

class TraceWriter {
public:
    // Starts writing to path (replacing the file); an empty path stops the trace.
    // False, with a debug line, when the file cannot be created.
    bool open(const std::string& path);
    bool enabled() const { return out_.is_open(); }
    // Writes one event as one line and flushes it, so that a crash loses nothing.
    void write(const nlohmann::ordered_json& event);

private:
    std::ofstream out_;
};

}  // namespace eng::audio
