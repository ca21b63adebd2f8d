#pragma once
// The desktop implementations of the outside services.
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/platform.h"

namespace eng::platform {

// The device language of a locale name such as "de_DE.UTF-8": its first two
// letters in lower case; "en" for "C", "POSIX", empty or malformed names.
std::string language_of_locale(std::string_view locale);
// The locale of the environment (LC_ALL, LC_MESSAGES, LANG, in that order).
std::string environment_locale();

class DesktopDevice : public Device {
public:
    DesktopDevice(std::string language, bool online) : language_(std::move(language)), online_(online) {}
    bool network_available() const override { return online_; }
    std::string language() const override { return language_; }
    void keep_screen_on(bool on) override;
    // Opens an http or https address in the user's browser (xdg-open, no shell).
    void open_url(const std::string& url) override;
    void show_notice(const std::string& text) override;

private:
    std::string language_;
    bool online_;
};

// A folder counts as ready when it exists in the writable data folder.
class DesktopRemoteAssets : public RemoteAssets {
public:
    explicit DesktopRemoteAssets(std::filesystem::path writable_root) : root_(std::move(writable_root)) {}
    std::string folder_state(const std::string& folder) override;

private:
    std::filesystem::path root_;
};

// The desktop has no consent service of its own: it asks for nothing.
class DesktopConsent : public Consent {
public:
    void start(AsyncPoster) override {}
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
