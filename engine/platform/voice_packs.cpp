#include "engine/platform/voice_packs.h"

#include <algorithm>
#include <chrono>
#include <limits>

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

// Bytes free for the data folder; as good as unlimited where the disk cannot tell.
std::int64_t free_space(const fs::path& root) {
    std::error_code ec;
    const fs::space_info space = fs::space(root, ec);
    return ec ? std::numeric_limits<std::int64_t>::max() : std::int64_t(space.available);
}

std::int64_t size_or_zero(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : std::int64_t(size);
}

// The settings and records come first: on a disk too full to save them, the
// parts of unfinished downloads go.
void discard_partials_when_short(const fs::path& root) {
    if (free_space(root) >= VoicePacks::space_for_records) return;
    std::error_code ec;
    std::vector<fs::path> parts;
    for (auto it = fs::directory_iterator(root / "packs" / "partial", ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        parts.push_back(it->path());
    for (const fs::path& p : parts) fs::remove(p, ec);
    if (!parts.empty()) log::line("the disk is full: unfinished voice pack downloads removed");
}

}  // namespace

fs::path VoicePacks::cached_index_path(const fs::path& data_root) { return data_root / "packs" / "index.json"; }

VoicePacks::VoicePacks(VoicePackOptions options) : options_(std::move(options)) {
    recover_pack_installs(options_.data_root);
    discard_partials_when_short(options_.data_root);
    if (auto cached = read_index_file(cached_index_path(options_.data_root)))
        index_ = std::move(*cached);
    else if (auto shipped = read_index_file(options_.shipped_index))
        index_ = std::move(*shipped);
    worker_ = std::thread([this] { run_worker(); });
    if (!options_.offline) {
        refreshing_ = true;
        refresher_ = std::thread([this] { refresh_index(); });
    }
}

VoicePacks::~VoicePacks() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (Job& j : jobs_) *j.cancelled = true;
        if (current_cancel_) *current_cancel_ = true;
        wake_.notify_one();
    }
    worker_.join();
    if (refresher_.joinable()) refresher_.join();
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
    const PackEntry* entry = index_.find(code);
    // A pack that is gone from the data folder is fetched again, like a replaced one.
    if (!have.present) return entry ? not_ready : absent;
    // A pack that the index no longer names stays as it is and plays.
    if (!entry) return ready;
    return have.marker.version == entry->version && have.marker.sha256 == entry->sha256 ? ready : not_ready;
}

std::string VoicePacks::download(const std::string& pack) {
    if (options_.offline) return R"({"r":"offline"})";
    const std::string code = code_of_pack(pack);
    std::lock_guard lock(mutex_);
    const PackEntry* entry = code.empty() ? nullptr : index_.find(code);
    if (!entry) return R"({"r":"unknown"})";
    jobs_.push_back({*entry, pack, std::make_shared<std::atomic<bool>>(false)});
    wake_.notify_one();
    return started;
}

void VoicePacks::cancel() {
    std::lock_guard lock(mutex_);
    for (Job& j : jobs_) *j.cancelled = true;
    if (current_cancel_) *current_cancel_ = true;
}

PackIndex VoicePacks::index() const {
    std::lock_guard lock(mutex_);
    return index_;
}

void VoicePacks::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && !busy_ && !refreshing_; });
}

void VoicePacks::run_worker() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        current_cancel_ = job.cancelled;
        lock.unlock();
        if (!job.cancelled->load()) run_download(job);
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
    const auto text =
        fetch_text(join_url(options_.base_url, "index.json"), max_index_bytes, options_.limits, &error, &stopping_);
    auto fresh = text ? parse_pack_index(*text, &error) : std::nullopt;
    if (!text)
        log::line("pack index not fetched: " + error);
    else if (!fresh)
        log::line("pack index from the server refused: " + error);
    else
        storage::write_file_atomic(cached_index_path(options_.data_root), *text);
    std::lock_guard lock(mutex_);
    if (fresh) index_ = std::move(*fresh);
    refreshing_ = false;
    idle_.notify_all();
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

std::optional<PackEntry> VoicePacks::changed_entry(const PackEntry& entry) const {
    std::lock_guard lock(mutex_);
    const PackEntry* now = index_.find(entry.code);
    if (!now || *now == entry) return std::nullopt;
    return *now;
}

void VoicePacks::run_download(const Job& job) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options_.limits.max_time_ms);
    PackEntry entry = job.entry;
    Attempt a = attempt(job, entry, deadline);
    // A part kept from an earlier attempt (after a server that sent garbage)
    // is no reason to fail: the whole archive once more.
    if (a.end == Attempt::End::failed && a.resumed_bad_hash) a = attempt(job, entry, deadline);
    // The index fetched beside the download names another archive: the
    // server's packs changed since the index in hand.
    if (a.end == Attempt::End::failed && !a.no_space)
        if (auto fresh = changed_entry(entry)) a = attempt(job, entry = *fresh, deadline);
    if (a.end == Attempt::End::cancelled || job.cancelled->load()) return;
    if (a.end == Attempt::End::failed) {
        log::line("voice pack " + entry.code + " not installed: " + a.error);
        post_status(job.pack, "error");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        installed_.erase(entry.code);
    }
    post_status(job.pack, "download", entry.size, entry.size);
    post_status(job.pack, "complete");
}

VoicePacks::Attempt VoicePacks::attempt(const Job& job, const PackEntry& e,
                                        std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    using End = Attempt::End;
    const fs::path partial = partial_path(options_.data_root, e);
    std::error_code ec;
    fs::create_directories(partial.parent_path(), ec);
    remove_other_partials(options_.data_root, e);
    const std::int64_t resumed = size_or_zero(partial);
    // The rest of the archive, its unpacked files beside the old pack, and the records' room.
    const std::int64_t needed = std::max<std::int64_t>(e.size - resumed, 0) + e.size + space_for_records;
    if (free_space(options_.data_root) < needed) {
        fs::remove(partial, ec);
        return {End::failed, "not enough free space for " + std::to_string(needed) + " bytes", true};
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return {End::failed, "the download took too long"};
    FetchLimits limits = options_.limits;
    limits.max_time_ms = long(left);

    auto last = Clock::now();
    post_status(job.pack, "download", e.size, resumed);
    const FetchProgress progress = [&](std::int64_t on_disk) {
        const auto now = Clock::now();
        if (now - last < std::chrono::milliseconds(options_.progress_interval_ms)) return;
        last = now;
        post_status(job.pack, "download", e.size, on_disk);
    };
    const FetchResult fetched =
        fetch_file(join_url(options_.base_url, e.archive), partial, e.size, limits, *job.cancelled, progress);
    // A cancelled download keeps its part for the next attempt and reports nothing.
    if (fetched.cancelled || job.cancelled->load()) return {End::cancelled};
    if (!fetched.ok) return {End::failed, fetched.error, fetched.no_space};
    const auto sha = sha256_file(partial);
    if (!sha || *sha != e.sha256) {
        fs::remove(partial, ec);
        return {End::failed, "its SHA-256 differs from the index", false, resumed > 0};
    }
    const std::string error = install_pack(options_.data_root, e, partial);
    fs::remove(partial, ec);
    if (!error.empty()) return {End::failed, error};
    return {End::installed};
}

}  // namespace eng::platform
