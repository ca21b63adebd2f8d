#pragma once
// A record of what the game asked of the outside services, one JSON line per
// call ({"call": "open_url", "url": ...}), so that a run of the executable
// shows which addresses were opened, which age was handed over and which
// offers were requested. Any thread may record.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "engine/core/value.h"

namespace eng::platform {

class CallTrace {
public:
    // Starts the file afresh.
    explicit CallTrace(const std::filesystem::path& file);
    void record(std::string_view call, const ValueMap& args = {});

private:
    std::mutex mutex_;
    std::ofstream out_;
};

// Records on the trace if there is one.
inline void record(CallTrace* trace, std::string_view call, const ValueMap& args = {}) {
    if (trace) trace->record(call, args);
}

}  // namespace eng::platform
