/*
 * Fetches a document on a worker thread and posts only whether it was a JSON object, as fetch 1 or
 * 0; its contents are not kept.
 */
#include "engine/platform/desktop_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/http_fetch.h"

namespace eng::platform {

void DesktopRemoteConfig::start(const ValueMap& /*defaults*/, AsyncPoster post) {
    if (started_) return;
    started_ = true;
    record(trace_, "remote_config_start", {{"url", url_}});
    worker_.run([this, post = std::move(post)] {
        std::string error;
        const auto body = fetch_text(url_, max_bytes, FetchLimits{}, &error, &worker_.stopping());
        // Once the worker is stopping, nothing more is logged or posted.
        if (worker_.stopping()) return;
        // With exceptions off, malformed text parses to a discarded value, which is no object and
        // so fails as an array does.
        const bool ok = body && nlohmann::json::parse(*body, nullptr, false).is_object();
        if (!ok)
            log::line("remote configuration not fetched from " + url_ + ": " + (body ? "not a JSON object" : error));
        post(ValueMap{{"id", std::string("remote_config")}, {"fetch", ok ? 1.0 : 0.0}});
    });
}

}  // namespace eng::platform
