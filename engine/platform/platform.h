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

// Voice packs: the packs of language C are named "sound/" + C and install
// into the folder of that name in the data folder. Every call answers at once;
// a download runs in the background and reports asynchronous events with
// "id" "remote_assets" and "status" "download" (with "total_size" and
// "downloaded_size"), "complete" or "error".
class RemoteAssets {
public:
    virtual ~RemoteAssets() = default;
    // Where the asynchronous events go; set once by the game before it asks anything.
    virtual void set_poster(AsyncPoster post) = 0;
    // Starts a listing of the packs below a folder ("./sound/"): the first
    // pack's language code, or "" when there is none.
    virtual std::string list_start(const std::string& folder) = 0;
    // The next code of the listing, or "" at its end.
    virtual std::string list_next() = 0;
    // A JSON text: {"r":"ready"} when the pack is installed and current,
    // {"r":"not_ready"} when it is installed but replaced on the server, any
    // other "r" when it is missing.
    virtual std::string check(const std::string& pack) = 0;
    // A JSON text whose "r" is "start" when the download has begun; any other
    // answer means that nothing was started.
    virtual std::string download(const std::string& pack) = 0;
    // Cancels the running download; it reports nothing more.
    virtual void cancel() = 0;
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
