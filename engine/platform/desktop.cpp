#include "engine/platform/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace eng::platform {

std::optional<std::string> parse_locale_language(std::string_view locale) {
    if (locale == "C" || locale.starts_with("C.") || locale.starts_with("POSIX")) return "en";
    const auto letter = [&](std::size_t i) { return i < locale.size() && std::isalpha((unsigned char)locale[i]); };
    if (!letter(0) || !letter(1) || letter(2)) return std::nullopt;
    if (locale.size() > 2 && std::string_view("_-.@").find(locale[2]) == std::string_view::npos) return std::nullopt;
    std::string code;
    for (char c : locale.substr(0, 2)) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string language_of_locale(std::string_view locale) { return parse_locale_language(locale).value_or("en"); }

std::string environment_locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return {};
}

void DesktopDevice::keep_screen_on(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::open_url(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        log::line("open url refused (not http or https): " + url);
        return;
    }
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        log::line("open url failed: " + url);
        return;
    }
    // xdg-open returns at once after handing the address on; reap it so no zombie stays.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

void DesktopDevice::show_notice(const std::string& text) { log::line("notice: " + text); }

DesktopAssetCopy::~DesktopAssetCopy() {
    if (worker_.joinable()) worker_.join();
}

void DesktopAssetCopy::start(AsyncPoster post) {
    if (worker_.joinable()) return;
    worker_ = std::thread([root = root_, post = std::move(post)] {
        std::error_code ec;
        std::size_t files = 0;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            ++files;
        }
        log::line("assets in place: " + std::to_string(files) + " files");
        post(ValueMap{{"id", std::string("assets_copy")}});
    });
}

}  // namespace eng::platform
