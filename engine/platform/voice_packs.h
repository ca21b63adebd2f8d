#pragma once
// The desktop's remote-asset service for voice packs. It lists the packs of
// a pack index (the newest it has: fetched from the server in the background
// and cached in the data folder, else the copy shipped with the assets),
// checks installed packs against it, and downloads, verifies and installs a
// pack on a worker thread, reporting "remote_assets" events to the game.
// Listing and checking answer from memory and never wait for the network; a
// download starts at once from the index in hand while the refresh runs
// beside it, and going away cancels both.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/http_fetch.h"
#include "engine/platform/pack_index.h"
#include "engine/platform/pack_install.h"
#include "engine/platform/platform.h"

namespace eng::platform {

struct VoicePackOptions {
    std::filesystem::path data_root;      // the writable data folder
    std::filesystem::path shipped_index;  // the index that ships with the assets
    std::string base_url;                 // where the index and the archives are
    bool offline = false;                 // no network: every download fails at once
    FetchLimits limits;                   // of each transfer; max_time_ms bounds a whole download
    int progress_interval_ms = 250;       // at most this often a "download" event
};

class VoicePacks : public RemoteAssets {
public:
    explicit VoicePacks(VoicePackOptions options);
    ~VoicePacks() override;
    VoicePacks(const VoicePacks&) = delete;
    VoicePacks& operator=(const VoicePacks&) = delete;

    void set_poster(AsyncPoster post) override;
    std::string list_start(const std::string& folder) override;
    std::string list_next() override;
    std::string check(const std::string& pack) override;
    std::string download(const std::string& pack) override;
    void cancel() override;

    // The index in use now.
    PackIndex index() const;
    // Blocks until the worker has nothing left to do (for tests and tools).
    void wait_idle();

    // Where the data folder keeps the fetched index.
    static std::filesystem::path cached_index_path(const std::filesystem::path& data_root);
    // Free space that a download leaves on the data folder's disk, so that the
    // settings and records can always be saved.
    static constexpr std::int64_t space_for_records = 1 << 20;

private:
    struct Job {
        PackEntry entry;
        std::string pack;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    struct Attempt {
        enum class End { installed, cancelled, failed } end = End::failed;
        std::string error = {};
        bool no_space = false;
        bool resumed_bad_hash = false;  // a part kept from before spoilt the archive
    };

    void run_worker();
    void refresh_index();
    void run_download(const Job& job);
    Attempt attempt(const Job& job, const PackEntry& entry, std::chrono::steady_clock::time_point deadline);
    // The index's entry for the language when it names another archive than `entry`.
    std::optional<PackEntry> changed_entry(const PackEntry& entry) const;
    void post(ValueMap event);
    void post_status(const std::string& pack, const char* status, std::int64_t total = -1, std::int64_t done = -1);
    const InstalledPack& installed(const std::string& code);

    VoicePackOptions options_;
    mutable std::mutex mutex_;  // guards everything below; never held during a transfer
    PackIndex index_;
    std::map<std::string, InstalledPack> installed_;
    std::vector<std::string> listing_;
    std::size_t listing_at_ = 0;
    AsyncPoster poster_;
    std::deque<Job> jobs_;
    std::shared_ptr<std::atomic<bool>> current_cancel_;
    bool busy_ = false;
    bool refreshing_ = false;
    std::atomic<bool> stopping_{false};  // set under the mutex; the refresh watches it as its cancel
    std::condition_variable wake_, idle_;
    std::thread worker_, refresher_;
};

}  // namespace eng::platform
