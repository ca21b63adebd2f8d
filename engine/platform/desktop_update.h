#pragma once
// The desktop's update service: it compares the running version with the
// latest version named at an address of the build, a JSON object
// {"version": "1.2.0", "page": "https://..."} (by default a file shipped with
// the assets, which names the running version). A newer version is offered
// through the game's own small dialog ("update_offer"); closing it reports
// "Flexible_close", taking it opens the page. Whenever the running version is
// the latest, at the start of the run or at a request, it reports "Last_ver".
// When the address cannot be read nothing is reported.
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/call_trace.h"
#include "engine/platform/job_thread.h"
#include "engine/platform/platform.h"

namespace eng::platform {

// Compares dotted version numbers ("1.2.10" is newer than "1.2.9"; missing
// parts count as 0): below 0, 0 or above 0; nullopt when either is not made of
// whole numbers separated by dots.
std::optional<int> compare_versions(std::string_view a, std::string_view b);

class DesktopUpdate : public Update {
public:
    static constexpr std::size_t max_bytes = 64 * 1024;

    // The page of a taken offer is opened through `device`.
    DesktopUpdate(std::string url, std::string running_version, Device& device, CallTrace* trace = nullptr)
        : url_(std::move(url)), running_(std::move(running_version)), device_(device), trace_(trace) {}
    void start(AsyncPoster post) override;
    void request_offer(int kind) override;
    void answer_offer(bool accepted) override;

private:
    struct Latest {
        std::string version, page;
    };
    // The latest version as the address names it; nullopt (with a debug line) when unreadable.
    std::optional<Latest> read_latest() const;
    void check(bool offer);
    void report(const char* event) const;

    std::string url_, running_;
    Device& device_;
    CallTrace* trace_;
    AsyncPoster post_;
    std::mutex page_mutex_;
    std::string offered_page_;  // of the version last offered
    JobThread worker_;          // last: it stops before the fields it reads go
};

}  // namespace eng::platform
