#pragma once
// The desktop implementations of the outside services.
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/platform.h"

namespace eng::platform {

// The language of a locale name as a device reports it: the two letters
// before any region, script or encoding, in lower case ("EN" -> "en",
// "de_DE.UTF-8" -> "de", "pt-BR" -> "pt", "C" and "POSIX" -> "en"); nothing
// for a name that starts with no two-letter language.
std::optional<std::string> parse_locale_language(std::string_view locale);
// The same, with "en" for an empty or malformed name.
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
