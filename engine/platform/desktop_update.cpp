/*
 * Compares the running version with the one a fetched document names and posts the outcome. start
 * keeps the poster and checks quietly; request_offer runs the same check but may also post an
 * offer, whose page answer_offer later opens. The checks run on the worker, so the page they share
 * with answer_offer has its own mutex.
 */
#include "engine/platform/desktop_update.h"

#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/http_fetch.h"

namespace eng::platform {
namespace {

// "1.10.2" gives 1, 10 and 2. Each part must be a number to its end, so "", "1..2", "1.2b" and
// "1." give nothing, as does a number too large for a long.
std::optional<std::vector<long>> version_parts(std::string_view v) {
    std::vector<long> parts;
    while (true) {
        const std::size_t dot = v.find('.');
        const std::string_view part = v.substr(0, dot);
        long n = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || n < 0) return std::nullopt;
        parts.push_back(n);
        if (dot == std::string_view::npos) return parts;
        v.remove_prefix(dot + 1);
    }
}

}  // namespace

std::optional<int> compare_versions(std::string_view a, std::string_view b) {
    const auto pa = version_parts(a), pb = version_parts(b);
    if (!pa || !pb) return std::nullopt;
    for (std::size_t i = 0; i < std::max(pa->size(), pb->size()); ++i) {
        // A missing part counts as 0, so "1.2" equals "1.2.0". Parts compare as numbers, which
        // puts "1.10" after "1.9".
        const long x = i < pa->size() ? (*pa)[i] : 0, y = i < pb->size() ? (*pb)[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void DesktopUpdate::start(AsyncPoster post) {
    record(trace_, "update_start", {{"url", url_}, {"version", running_}});
    // Set before the first check, whose worker thread posts through it.
    post_ = std::move(post);
    check(false);
}

void DesktopUpdate::request_offer(int kind) {
    record(trace_, "update_request", {{"kind", static_cast<double>(kind)}});
    if (kind != flexible) {
        log::line("update: only the flexible offer exists on the desktop");
        return;
    }
    check(true);
}

void DesktopUpdate::answer_offer(bool accepted) {
    record(trace_, "update_answer", {{"accepted", accepted}});
    if (!accepted) {
        report("Flexible_close");
        return;
    }
    std::string page;
    {
        // The page is copied out so that the lock is not held while the device opens it.
        std::lock_guard lock(page_mutex_);
        page = offered_page_;
    }
    if (!page.empty()) device_.open_url(page);
}

std::optional<DesktopUpdate::Latest> DesktopUpdate::read_latest() const {
    std::string error;
    const auto body = fetch_text(url_, max_bytes, FetchLimits{}, &error, &worker_.stopping());
    if (!body) {
        log::line("update: the latest version cannot be read from " + url_ + ": " + error);
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(*body, nullptr, false);
    // The order matters: indexing a const object by an absent key is undefined, and get throws on
    // a wrong type. Requiring a comparable version here is what lets check dereference its own
    // comparison.
    if (!json.is_object() || !json.contains("version") || !json["version"].is_string() ||
        !compare_versions(json["version"].get<std::string>(), running_)) {
        log::line("update: " + url_ + " names no version");
        return std::nullopt;
    }
    // The page is optional; if it is absent or no string, the version still counts and the page is
    // empty.
    const auto page = json.value("page", nlohmann::json());
    return Latest{json["version"].get<std::string>(), page.is_string() ? page.get<std::string>() : ""};
}

// Does nothing before start has supplied a poster. A newer version found without offer set is not
// posted.
void DesktopUpdate::check(bool offer) {
    if (!post_) return;
    worker_.run([this, offer] {
        const auto latest = read_latest();
        if (!latest || worker_.stopping()) return;
        // Running "1.4" against a latest "1.4.0" compares as 0 and reports "Last_ver".
        if (*compare_versions(latest->version, running_) <= 0) {
            report("Last_ver");
        } else if (offer) {
            {
                // Stored before the offer is posted, so that an immediate answer finds the page.
                std::lock_guard lock(page_mutex_);
                offered_page_ = latest->page;
            }
            post_(ValueMap{{"id", std::string("update_offer")}, {"version", latest->version}});
        }
    });
}

void DesktopUpdate::report(const char* event) const {
    post_(ValueMap{{"id", std::string("Update")}, {"event", std::string(event)}});
}

}  // namespace eng::platform
