#pragma once
// Transfers over HTTP(S) or from file:// addresses with libcurl, for the
// outside services' worker threads: a small text into memory, or a large
// file onto disk with resumption of what an earlier attempt left. Every
// transfer watches a cancel flag and stops within a few hundredths of a
// second of it being set, even while the server says nothing.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng::platform {

struct FetchLimits {
    long connect_timeout_ms = 15000;
    // A transfer slower than `low_speed_bytes` a second on average over
    // `low_speed_time_s` is given up: a trickle is no download.
    long low_speed_bytes = 4096;
    long low_speed_time_s = 15;
    // However it goes, no transfer takes longer than this.
    long max_time_ms = 120000;
};

struct FetchResult {
    bool ok = false;
    bool cancelled = false;
    bool no_space = false;   // the disk was full; the part written is gone
    std::string error = {};  // why it failed, for the debug log
};

// The body of a small resource, at most `max_bytes`; nothing on any failure.
// Setting *cancel stops the transfer early.
std::optional<std::string> fetch_text(const std::string& url, std::size_t max_bytes, const FetchLimits& limits,
                                      std::string* error = nullptr, const std::atomic<bool>* cancel = nullptr);

// Called now and then with the bytes on disk so far (resumed ones included).
using FetchProgress = std::function<void(std::int64_t on_disk)>;

// Downloads `url` to `file`, continuing after the bytes that `file` already
// holds; refuses to grow it beyond `expected_size`. `cancel` is watched
// throughout. A server that ignores the range starts the file again. A write
// that fails for want of space removes `file` at once: a part that cannot be
// finished must not keep the disk full.
FetchResult fetch_file(const std::string& url, const std::filesystem::path& file, std::int64_t expected_size,
                       const FetchLimits& limits, const std::atomic<bool>& cancel, const FetchProgress& progress);

// Joins a base address and a file name with one '/'.
std::string join_url(const std::string& base, const std::string& name);

// The file:// address of a local file: its absolute path, each part escaped.
std::string file_url(const std::string& path);

}  // namespace eng::platform
