#pragma once
// The audio trace: one JSON object per line for every play, stop, end, gain
// change, pause and resume, so that tests and people can see what was heard.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace eng::audio {

class TraceWriter {
public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Starts writing to path (replacing the file); an empty path stops the trace.
    // False, with a debug line, when it cannot be created or is no regular file.
    bool open(const std::string& path);
    bool enabled() const { return out_ != nullptr; }
    // Writes one event as one line and flushes it, so that a crash loses nothing.
    void write(const nlohmann::ordered_json& event);

private:
    void close();

    std::FILE* out_ = nullptr;
};

}  // namespace eng::audio
