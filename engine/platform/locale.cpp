#include "engine/platform/locale.h"

#include <cctype>
#include <cstdlib>

namespace eng::platform {
namespace {

bool is_c_locale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale.starts_with("C.") || locale.starts_with("POSIX");
}

}  // namespace

std::optional<std::string> parse_locale_language(std::string_view locale) {
    if (!locale.empty() && is_c_locale(locale)) return "en";
    std::size_t letters = 0;
    while (letters < locale.size() && std::isalpha(static_cast<unsigned char>(locale[letters]))) ++letters;
    if (letters < 2 || letters > 3) return std::nullopt;
    if (letters < locale.size() && std::string_view("_-.@").find(locale[letters]) == std::string_view::npos)
        return std::nullopt;
    std::string code;
    for (char c : locale.substr(0, letters)) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string language_of_locale(std::string_view locale) { return parse_locale_language(locale).value_or("en"); }

std::vector<std::string> languages_asked(std::string_view language_list, std::string_view locale) {
    std::vector<std::string> asked;
    if (is_c_locale(locale)) return asked;
    while (!language_list.empty()) {
        const auto colon = language_list.find(':');
        if (const auto code = parse_locale_language(language_list.substr(0, colon))) asked.push_back(*code);
        language_list.remove_prefix(colon == std::string_view::npos ? language_list.size() : colon + 1);
    }
    if (asked.empty()) asked.push_back(language_of_locale(locale));
    return asked;
}

std::vector<std::string> environment_languages() {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    const char* list = std::getenv("LANGUAGE");
    return languages_asked(list ? list : "", locale);
}

std::string preferred_language(const std::vector<std::string>& asked,
                               const std::function<bool(std::string_view)>& known) {
    for (const std::string& code : asked)
        if (known(code)) return code;
    return asked.empty() ? "en" : asked.front();
}

}  // namespace eng::platform
