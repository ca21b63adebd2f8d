#pragma once
// The device's language as the desktop's environment names it, taken as
// gettext takes it: the list in LANGUAGE, unless the locale is C; else the
// locale of LC_ALL, LC_MESSAGES or LANG, the first that is set.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::platform {

// The language of a locale name: its two or three letters before any region,
// script or encoding, in lower case ("EN" -> "en", "de_DE.UTF-8" -> "de",
// "pt-BR" -> "pt", "fil_PH" -> "fil", "C" and "POSIX" -> "en"); nothing for a
// name that starts with no language.
std::optional<std::string> parse_locale_language(std::string_view locale);
// The same, with "en" for an empty or malformed name.
std::string language_of_locale(std::string_view locale);

// The languages asked for, in order: the entries of `language_list` (the
// LANGUAGE variable, separated by colons) unless `locale` (the first of
// LC_ALL, LC_MESSAGES and LANG that is set) is empty, C or POSIX, for which
// gettext ignores LANGUAGE; else the language of `locale`. Entries that name
// no language are skipped; empty for the C locale.
std::vector<std::string> languages_asked(std::string_view language_list, std::string_view locale);
// The same from this process's environment.
std::vector<std::string> environment_languages();

// The language to report among those asked for: the first that `known` has,
// as gettext takes the first it has a translation for; else the first one
// asked for, since a language the game does not have is still not English;
// "en" when none is asked for.
std::string preferred_language(const std::vector<std::string>& asked,
                               const std::function<bool(std::string_view)>& known);

}  // namespace eng::platform
