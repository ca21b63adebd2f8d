#pragma once
// The desktop's remote configuration: the document at an address of the build
// (by default a file:// configuration shipped with the assets), fetched once
// on a worker thread. A JSON object counts as a successful fetch.
#include <string>

#include "engine/platform/call_trace.h"
#include "engine/platform/job_thread.h"
#include "engine/platform/platform.h"

namespace eng::platform {

class DesktopRemoteConfig : public RemoteConfig {
public:
    static constexpr std::size_t max_bytes = 256 * 1024;

    explicit DesktopRemoteConfig(std::string url, CallTrace* trace = nullptr) : url_(std::move(url)), trace_(trace) {}
    // The defaults stay the game's own: the desktop keeps no values. A second
    // start in the same run is ignored.
    void start(const ValueMap& defaults, AsyncPoster post) override;

private:
    std::string url_;
    CallTrace* trace_;
    bool started_ = false;
    JobThread worker_;  // last: it stops before the fields it reads go
};

}  // namespace eng::platform
