#pragma once
// A record of what the game asked of the outside services, one JSON line per
// call ({"call": "open_url", "url": ...}), so that a run of the executable
// shows which addresses were opened, which age was handed over and which
// offers were requested. Any thread may record.
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/core/value.h"

namespace eng::platform {

class CallTrace {
public:
    // Starts the file afresh; a file that cannot be created or is no regular
    // file records nothing (one debug line).
    explicit CallTrace(const std::filesystem::path& file);
    ~CallTrace();
    CallTrace(const CallTrace&) = delete;
    CallTrace& operator=(const CallTrace&) = delete;

    void record(std::string_view call, const ValueMap& args = {});

private:
    std::mutex mutex_;
    std::FILE* out_ = nullptr;
};

// Records on the trace if there is one.
inline void record(CallTrace* trace, std::string_view call, const ValueMap& args = {}) {
    if (trace) trace->record(call, args);
}

}  // namespace eng::platform
