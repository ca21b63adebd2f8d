/*
 * Serves voice packs from an in-memory index while one worker thread does the slow work. Public
 * calls take the mutex, answer from the index and the remembered install states, and at most queue
 * a job; the worker takes jobs in order, releases the mutex while it runs one, and posts events as
 * it goes. A download passes through a partial file, a hash check and the install, and only then
 * is the pack reported complete. The first job of an online run refreshes the index, so until that
 * succeeds the cached or shipped index answers.
 */
#include "engine/platform/voice_packs.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/platform/sha256.h"
#include "engine/storage/atomic_file.h"

namespace eng::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* ready = R"({"r":"ready"})";
constexpr const char* not_ready = R"({"r":"not_ready"})";
constexpr const char* absent = R"({"r":"absent"})";
constexpr const char* started = R"({"r":"start"})";

// "sound/de", "./sound/de/" -> "de"; "" for anything that is no pack name.
std::string code_of_pack(std::string pack) {
    if (pack.starts_with("./")) pack.erase(0, 2);
    if (pack.ends_with("/")) pack.pop_back();
    if (!pack.starts_with("sound/")) return {};
    const std::string code = pack.substr(6);
    return is_pack_code(code) ? code : std::string();
}

std::optional<PackIndex> read_index_file(const fs::path& path) {
    const auto text = read_regular_file(path);
    if (!text) return std::nullopt;
    std::string error;
    auto index = parse_pack_index(*text, &error);
    if (!index) log::line("pack index " + path.string() + " refused: " + error);
    return index;
}

// The name carries the first 16 digits of the archive's hash, so a part is taken up again only for
// the same archive; a new archive of that language starts a new file.
fs::path partial_path(const fs::path& root, const PackEntry& e) {
    return root / "packs" / "partial" / (e.code + "-" + e.sha256.substr(0, 16) + ".part");
}

// Partial downloads of the same language for another archive can never be resumed.
void remove_other_partials(const fs::path& root, const PackEntry& e) {
    std::error_code ec;
    const fs::path keep = partial_path(root, e);
    // Collected first and removed after the loop, so that the folder does not change while it is
    // being iterated.
    std::vector<fs::path> stale;
    for (auto it = fs::directory_iterator(keep.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(e.code + "-") && it->path() != keep) stale.push_back(it->path());
    }
    for (const fs::path& p : stale) fs::remove(p, ec);
}

}  // namespace

fs::path VoicePacks::cached_index_path(const fs::path& data_root) { return data_root / "packs" / "index.json"; }

VoicePacks::VoicePacks(VoicePackOptions options) : options_(std::move(options)) {
    // Must come before anything looks at a pack folder or the worker can install: it settles what
    // an interrupted install left. The index is then read without the lock, as the worker does not
    // exist yet.
    recover_pack_installs(options_.data_root);
    if (auto cached = read_index_file(cached_index_path(options_.data_root)))
        index_ = std::move(*cached);
    else if (auto shipped = read_index_file(options_.shipped_index))
        index_ = std::move(*shipped);
    worker_ = std::thread([this] { run_worker(); });
    if (!options_.offline) {
        std::lock_guard lock(mutex_);
        // A refresh job has no cancel flag, so cancel() passes over it.
        jobs_.push_back({true, {}, {}, nullptr});
        wake_.notify_one();
    }
}

VoicePacks::~VoicePacks() {
    {
        // Stopping is set under the lock, so the worker cannot miss it between testing its
        // condition and going to sleep. Queued jobs are dropped; join() waits for the one that is
        // running.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (Job& j : jobs_)
            if (j.cancelled) *j.cancelled = true;
        if (current_cancel_) *current_cancel_ = true;
        wake_.notify_one();
    }
    worker_.join();
}

void VoicePacks::set_poster(AsyncPoster post) {
    std::lock_guard lock(mutex_);
    poster_ = std::move(post);
}

std::string VoicePacks::list_start(const std::string& folder) {
    std::lock_guard lock(mutex_);
    listing_.clear();
    listing_at_ = 0;
    // The codes are copied, so a refresh that replaces the index midway does not disturb a listing
    // in progress.
    if (folder == "./sound/" || folder == "sound/" || folder == "./sound" || folder == "sound")
        for (const PackEntry& e : index_.packs) listing_.push_back(e.code);
    return listing_.empty() ? std::string() : listing_[listing_at_++];
}

std::string VoicePacks::list_next() {
    std::lock_guard lock(mutex_);
    return listing_at_ < listing_.size() ? listing_[listing_at_++] : std::string();
}

// Call with the mutex held. The disk is read on the first question about a code; later ones use
// the remembered answer until run_download erases it.
const InstalledPack& VoicePacks::installed(const std::string& code) {
    auto it = installed_.find(code);
    if (it == installed_.end()) it = installed_.emplace(code, installed_pack(options_.data_root, code)).first;
    return it->second;
}

std::string VoicePacks::check(const std::string& pack) {
    const std::string code = code_of_pack(pack);
    if (code.empty()) return absent;
    std::lock_guard lock(mutex_);
    const InstalledPack& have = installed(code);
    if (!have.present) return absent;
    const PackEntry* entry = index_.find(code);
    // A pack that the index no longer names stays as it is and plays.
    if (!entry) return ready;
    // Both must match: an archive rebuilt under the same version number still has another hash and
    // counts as not ready.
    return have.marker.version == entry->version && have.marker.sha256 == entry->sha256 ? ready : not_ready;
}

std::string VoicePacks::download(const std::string& pack) {
    if (options_.offline) return R"({"r":"offline"})";
    const std::string code = code_of_pack(pack);
    std::lock_guard lock(mutex_);
    // The pointer leads into index_, which a refresh may replace once the lock is released; the
    // job therefore takes a copy of the entry.
    const PackEntry* entry = code.empty() ? nullptr : index_.find(code);
    if (!entry) return R"({"r":"unknown"})";
    jobs_.push_back({false, *entry, pack, std::make_shared<std::atomic<bool>>(false)});
    wake_.notify_one();
    return started;
}

void VoicePacks::cancel() {
    std::lock_guard lock(mutex_);
    for (Job& j : jobs_)
        if (j.cancelled) *j.cancelled = true;
    if (current_cancel_) *current_cancel_ = true;
}

PackIndex VoicePacks::index() const {
    std::lock_guard lock(mutex_);
    return index_;
}

void VoicePacks::wait_idle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since a job leaves the queue before it runs; busy_ covers that
    // time.
    idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

void VoicePacks::run_worker() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Set under the same lock that takes the job off the queue, so cancel() finds the flag in
        // one place or the other.
        current_cancel_ = job.cancelled;
        lock.unlock();
        // The refresh test has to come first, because such a job's cancel flag is null.
        if (job.refresh)
            refresh_index();
        else if (!job.cancelled->load())
            run_download(job);
        lock.lock();
        current_cancel_.reset();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

void VoicePacks::refresh_index() {
    std::string error;
    const auto text = fetch_text(join_url(options_.base_url, "index.json"), max_index_bytes, options_.limits, &error);
    if (!text) {
        log::line("pack index not fetched: " + error);
        return;
    }
    auto fresh = parse_pack_index(*text, &error);
    if (!fresh) {
        log::line("pack index from the server refused: " + error);
        return;
    }
    // Written only after the text has parsed, so a refused answer from the server never replaces
    // the cached index.
    storage::write_file_atomic(cached_index_path(options_.data_root), *text);
    std::lock_guard lock(mutex_);
    index_ = std::move(*fresh);
}

void VoicePacks::post(ValueMap event) {
    AsyncPoster poster;
    {
        // The poster is copied under the lock and called outside it, so it may call back into this
        // object without a deadlock.
        std::lock_guard lock(mutex_);
        poster = poster_;
    }
    if (poster) poster(std::move(event));
}

void VoicePacks::post_status(const std::string& pack, const char* status, std::int64_t total, std::int64_t done) {
    ValueMap e{{"id", std::string("remote_assets")}, {"status", std::string(status)}, {"pack", pack}};
    // Negative sizes mean "not given" and are left out of the event.
    if (total >= 0) e.set("total_size", double(total));
    if (done >= 0) e.set("downloaded_size", double(done));
    post(std::move(e));
}

void VoicePacks::run_download(const Job& job) {
    const PackEntry& e = job.entry;
    const fs::path partial = partial_path(options_.data_root, e);
    std::error_code ec;
    fs::create_directories(partial.parent_path(), ec);
    remove_other_partials(options_.data_root, e);
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    post_status(job.pack, "download", e.size, 0);
    const FetchProgress progress = [&](std::int64_t on_disk) {
        const auto now = clock::now();
        // Limits the events between the first and the last: at an interval of 250 ms, a report 100
        // ms after the previous event is dropped, not delayed.
        if (now - last < std::chrono::milliseconds(options_.progress_interval_ms)) return;
        last = now;
        post_status(job.pack, "download", e.size, on_disk);
    };
    const FetchResult fetched =
        fetch_file(join_url(options_.base_url, e.archive), partial, e.size, options_.limits, *job.cancelled, progress);
    // A cancelled download keeps its part for the next attempt and reports nothing.
    if (fetched.cancelled || job.cancelled->load()) return;
    const auto fail = [&](const std::string& why, bool discard) {
        log::line("voice pack " + e.code + " not installed: " + why);
        if (discard) fs::remove(partial, ec);
        post_status(job.pack, "error");
    };
    // A failed transfer keeps its partial file, so that the next attempt can go on from it.
    if (!fetched.ok) return fail(fetched.error, false);
    const auto sha = sha256_file(partial);
    // Here the part is discarded: the bytes on disk are not the archive the index names, and
    // continuing from them could not make them so.
    if (!sha || *sha != e.sha256) return fail("its SHA-256 differs from the index", true);
    const std::string error = install_pack(options_.data_root, e, partial);
    fs::remove(partial, ec);
    if (!error.empty()) return fail(error, true);
    {
        std::lock_guard lock(mutex_);
        // Forgets the remembered state before "complete" is posted, so a check made in answer to
        // that event reads the new marker.
        installed_.erase(e.code);
    }
    post_status(job.pack, "download", e.size, e.size);
    post_status(job.pack, "complete");
}

}  // namespace eng::platform
