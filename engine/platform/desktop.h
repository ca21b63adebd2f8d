#pragma once
// The desktop implementations of the outside services.
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/call_trace.h"
#include "engine/platform/platform.h"

namespace eng::platform {

// The address the desktop hands to the browser for an address the game opens:
// http, https and mailto as they are, a store link "market://details?id=P" as
// the store's web page of P; "" for anything else, which is not opened.
std::string browser_address(std::string_view url, std::string_view web_store_url);

// Where the desktop's links lead (settings of the build) and how it opens them.
struct DesktopLinks {
    std::string package_name;
    std::string web_store_url;    // followed by a package name: that package's store page
    std::string feedback_url;     // a mailto: or web address
    bool open_in_browser = true;  // false (headless runs): addresses are only logged
};

class DesktopDevice : public Device {
public:
    DesktopDevice(std::string language, bool online, DesktopLinks links = {}, CallTrace* trace = nullptr)
        : language_(std::move(language)), online_(online), links_(std::move(links)), trace_(trace) {}
    bool network_available() const override { return online_; }
    std::string language() const override { return language_; }
    void keep_screen_on(bool on) override;
    // Hands the address to the system's browser or mail program (SDL's URL
    // opening, no shell in between).
    void open_url(const std::string& url) override;
    // The desktop has no notices of its own: they are logged, and the game shows them.
    void show_notice(const std::string& text) override;
    bool has_notices() const override { return false; }
    std::string package_name() const override { return links_.package_name; }
    // The desktop has no review screen: the request is only logged.
    void request_review() override;
    // Opens the feedback address of the build.
    void leave_feedback() override;

private:
    void open(const std::string& url);

    std::string language_;
    bool online_;
    DesktopLinks links_;
    CallTrace* trace_;
};

// The desktop's consent service: at its start it reports that the consent
// state can be read and, when its setting says so, asks for the age gate. The
// age it is given stays in memory only.
class DesktopConsent : public Consent {
public:
    DesktopConsent(bool ask_age, std::string state, CallTrace* trace = nullptr)
        : ask_age_(ask_age), state_(std::move(state)), trace_(trace) {}
    void start(AsyncPoster post) override;
    std::string consent_state() override;
    void set_age(int years) override;
    // The age handed over in this run, -1 before one was.
    int age() const { return age_; }

private:
    bool ask_age_;
    std::string state_;
    CallTrace* trace_;
    int age_ = -1;
};

// Walks the packaged assets on a worker thread, then reports "assets_copy",
// as the Android build does once its assets are in place.
class DesktopAssetCopy : public AssetCopy {
public:
    explicit DesktopAssetCopy(std::filesystem::path asset_root) : root_(std::move(asset_root)) {}
    ~DesktopAssetCopy() override;
    void start(AsyncPoster post) override;

private:
    std::filesystem::path root_;
    std::thread worker_;
};

}  // namespace eng::platform
