/*
 * Turns each operating system into its text name and back; parsing compares the text with what
 * os_name returns, so both directions share one spelling.
 */
#include "engine/platform/platform.h"

namespace eng::platform {

std::string_view os_name(Os os) {
    switch (os) {
        case Os::android: return "android";
        case Os::ios: return "ios";
        case Os::desktop: break;
    }
    return "desktop";
}

bool parse_os(std::string_view text, Os& out) {
    for (Os os : {Os::desktop, Os::android, Os::ios}) {
        if (text == os_name(os)) {
            out = os;
            return true;
        }
    }
    return false;
}

}  // namespace eng::platform
