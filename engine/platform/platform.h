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
    // Opens an address: a web page, a store page ("market://details?id=..."
    // where the system has a store application), a mail to write.
    virtual void open_url(const std::string& url) = 0;
    // A short notice that the system shows over the game for a moment (a toast).
    virtual void show_notice(const std::string& text) = 0;
    // Whether the system shows those notices at all; where it has none (the
    // desktop), the game shows them itself.
    virtual bool has_notices() const = 0;
    // The application's package name as the stores know it.
    virtual std::string package_name() const = 0;
    // The system's own request for a store review (iOS): whether and when it
    // shows anything is the system's decision.
    virtual void request_review() = 0;
    // The feedback action: the player is taken where they can write to the maker.
    virtual void leave_feedback() = 0;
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
    // {"r":"not_ready"} when it must be downloaded (again): replaced on the
    // server, or offered but not installed; any other "r" when it is neither
    // installed nor offered.
    virtual std::string check(const std::string& pack) = 0;
    // A JSON text whose "r" is "start" when the download has begun; any other
    // answer means that nothing was started.
    virtual std::string download(const std::string& pack) = 0;
    // Cancels the running download; it reports nothing more.
    virtual void cancel() = 0;
};

// The consent-management service. What it asks of the game arrives as
// asynchronous events with "id" "iron_source", "type" "cmp" and an "action":
// "age_gate" (let an adult state their age) or "consent_get" (the consent
// state can be read).
class Consent {
public:
    virtual ~Consent() = default;
    virtual void start(AsyncPoster post) = 0;
    virtual std::string consent_state() = 0;
    // The age an adult stated, in whole years.
    virtual void set_age(int years) = 0;
};

// Remote configuration: one fetch a run, started with the game's default
// values. Reports once, with "id" "remote_config" and "fetch" 1 on success or
// 0 on failure.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void start(const ValueMap& defaults, AsyncPoster post) = 0;
};

// Offers of a newer version of the application. Reports arrive with "id"
// "Update" and an "event": "Flexible_close" (the offer was closed), "Last_ver"
// (the installed version is the latest), "Immediate_close". A system without
// an offer screen of its own (the desktop) asks the game to present the offer:
// an event with "id" "update_offer" and the "version" offered, which the game
// answers through answer_offer().
class Update {
public:
    static constexpr int flexible = 0;  // the user may update in the background or decline

    virtual ~Update() = default;
    virtual void start(AsyncPoster post) = 0;
    // Asks the service to check the store and offer an update of that kind.
    virtual void request_offer(int kind) = 0;
    virtual void answer_offer(bool accepted) = 0;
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
    Analytics* analytics = nullptr;         // none: events go nowhere
    RemoteConfig* remote_config = nullptr;  // none: never ready
    Update* update = nullptr;               // none: no offers
};

}  // namespace eng::platform
