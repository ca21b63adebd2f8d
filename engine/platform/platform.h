#pragma once
// Outside services the game relies on. Each has a desktop implementation and
// a test implementation; the game sees only these interfaces.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace eng::platform {

enum class Os { desktop, android, ios };
std::string_view os_name(Os os);
// "desktop", "android" or "ios"; false for anything else.
bool parse_os(std::string_view text, Os& out);

// Posts an asynchronous event to the game (thread-safe).
using AsyncPoster = std::function<void(ValueMap)>;

class Device {
public:
    virtual ~Device() = default;
    virtual bool network_available() const = 0;
    // The device's language as a lower-case two-letter code ("en", "de", ...).
    virtual std::string language() const = 0;
    virtual void keep_screen_on(bool on) = 0;
    virtual void open_url(const std::string& url) = 0;
    virtual void show_notice(const std::string& text) = 0;
};

// Voice packs and other downloadable asset folders.
class RemoteAssets {
public:
    virtual ~RemoteAssets() = default;
    // The state of a folder as a JSON text: {"r":"ready"} when it is installed
    // and current, {"r":"not_ready"} when it must be downloaded.
    virtual std::string folder_state(const std::string& folder) = 0;
};

// The consent-management service; its requests arrive as asynchronous events.
class Consent {
public:
    virtual ~Consent() = default;
    virtual void start(AsyncPoster post) = 0;
};

// Android copies its packaged assets into the writable area at the first
// start of every run and reports "assets_copy" when done.
class AssetCopy {
public:
    virtual ~AssetCopy() = default;
    virtual void start(AsyncPoster post) = 0;
};

// Usage events: a name and up to four ordered values. Sending never blocks
// and never fails visibly.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void send(const std::string& name, const std::vector<Value>& values) = 0;
};

// The set of services one run of the game uses.
struct Services {
    Os os = Os::desktop;
    Device* device = nullptr;
    RemoteAssets* remote_assets = nullptr;
    Consent* consent = nullptr;
    AssetCopy* asset_copy = nullptr;
    Analytics* analytics = nullptr;  // none: events go nowhere
};

}  // namespace eng::platform
