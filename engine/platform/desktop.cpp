#include "engine/platform/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng::platform {

void DesktopDevice::keep_screen_on(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string browser_address(std::string_view url, std::string_view web_store_url) {
    constexpr std::string_view store_link = "market://details?id=";
    if (url.starts_with(store_link)) {
        const std::string_view package = url.substr(store_link.size());
        // The package is appended to the store's address as it is, so characters such as "&" or
        // "/" that could change that address are refused.
        const bool plain = !package.empty() && package.find_first_not_of(
                                                   "abcdefghijklmnopqrstuvwxyz"
                                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._") == std::string_view::npos;
        return plain && !web_store_url.empty() ? std::string(web_store_url) + std::string(package) : "";
    }
    for (std::string_view scheme : {"https://", "http://", "mailto:"})
        if (url.starts_with(scheme) && url.size() > scheme.size()) return std::string(url);
    return "";
}

void DesktopDevice::open_url(const std::string& url) {
    // Recorded before the address is judged, so a refused one shows in the trace too.
    record(trace_, "open_url", {{"url", url}});
    open(url);
}

// Leaves the recording to its callers, so that feedback is traced once, under its own name.
void DesktopDevice::open(const std::string& url) {
    const std::string address = browser_address(url, links_.web_store_url);
    if (address.empty()) {
        log::line("open url refused (not a web, mail or store address): " + url);
    } else if (!links_.open_in_browser) {
        log::line("open url (not opened without a window): " + address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        log::line("open url failed: " + address + ": " + SDL_GetError());
    }
}

void DesktopDevice::show_notice(const std::string& text) { log::line("notice: " + text); }

void DesktopDevice::request_review() {
    record(trace_, "request_review");
    log::line("review request: the desktop has no review screen");
}

void DesktopDevice::leave_feedback() {
    record(trace_, "leave_feedback", {{"url", links_.feedback_url}});
    open(links_.feedback_url);
}

void DesktopConsent::start(AsyncPoster post) {
    record(trace_, "consent_start");
    const auto event = [](const char* action) {
        return ValueMap{
            {"id", std::string("iron_source")}, {"type", std::string("cmp")}, {"action", std::string(action)}};
    };
    post(event("consent_get"));
    if (ask_age_) post(event("age_gate"));
}

std::string DesktopConsent::consent_state() {
    record(trace_, "consent_state", {{"state", state_}});
    return state_;
}

void DesktopConsent::set_age(int years) {
    record(trace_, "set_age", {{"age", static_cast<double>(years)}});
    age_ = years;
}

DesktopAssetCopy::~DesktopAssetCopy() {
    // Destroying a thread that is still joinable would end the program, so this waits for the walk
    // to finish.
    if (worker_.joinable()) worker_.join();
}

void DesktopAssetCopy::start(AsyncPoster post) {
    // A finished thread stays joinable until it is joined, so a second start is ignored even after
    // the walk is over.
    if (worker_.joinable()) return;
    // The thread holds its own copies of the root and the poster and touches no member.
    worker_ = std::thread([root = root_, post = std::move(post)] {
        std::error_code ec;
        std::size_t files = 0;
        // The error code keeps a missing folder from throwing out of the thread; the walk just
        // ends, and the event is posted all the same.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            ++files;
        }
        log::line("assets in place: " + std::to_string(files) + " files");
        post(ValueMap{{"id", std::string("assets_copy")}});
    });
}

}  // namespace eng::platform
