#include "engine/platform/http_fetch.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/core/regular_file.h"

namespace eng::platform {
namespace {

// Threads that arrive during the first call wait until the setup is finished, so no handle is made
// before it.
void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using CurlPtr = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

CurlPtr new_handle(const std::string& url, const FetchLimits& limits) {
    init_curl_once();
    CurlPtr c(curl_easy_init(), curl_easy_cleanup);
    if (!c) return c;
    curl_easy_setopt(c.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(c.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c.get(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT_MS, limits.connect_timeout_ms);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, limits.low_speed_time_s);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, limits.max_time_ms);
    curl_easy_setopt(c.get(), CURLOPT_USERAGENT, "Burrowland");
    return c;
}

// How often a transfer looks at its cancel flag while nothing happens.
constexpr int cancel_poll_ms = 20;

// Runs a transfer to its end or until `cancel` is set. libcurl's own progress
// calls come only about once a second while a server is silent, so the
// transfer runs on a multi handle that wakes every few milliseconds instead.
CURLcode perform(CURL* easy, const std::atomic<bool>& cancel) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (int running = 1; running && !cancel.load();) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK ||
            (running && curl_multi_poll(multi.get(), nullptr, 0, cancel_poll_ms, nullptr) != CURLM_OK)) {
            result = CURLE_RECV_ERROR;
            break;
        }
    }
    int left = 0;
    while (const CURLMsg* m = curl_multi_info_read(multi.get(), &left))
        if (m->msg == CURLMSG_DONE && m->easy_handle == easy) result = m->data.result;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

const std::atomic<bool> never{false};

struct TextSink {
    std::string body;
    std::size_t max;
};

std::size_t write_text(char* data, std::size_t size, std::size_t n, void* user) {
    auto* sink = static_cast<TextSink*>(user);
    // Taking fewer bytes than offered makes libcurl fail the transfer. With a limit of 10 and 8
    // bytes held, a chunk of 2 fits and a chunk of 3 is refused whole.
    if (sink->body.size() + size * n > sink->max) return 0;
    sink->body.append(data, size * n);
    return size * n;
}

struct FileSink {
    int fd = -1;
    std::int64_t on_disk = 0;
    std::int64_t expected = 0;
    const FetchProgress* progress = nullptr;
    bool no_space = false;
    std::string error = {};  // why a write was refused
};

bool out_of_space(int error) { return error == ENOSPC || error == EDQUOT; }

std::size_t write_file(char* data, std::size_t size, std::size_t n, void* user) {
    auto* sink = static_cast<FileSink*>(user);
    const std::size_t bytes = size * n;
    if (sink->on_disk + std::int64_t(bytes) > sink->expected) {
        sink->error = "the server sends more than the index says";
        return 0;
    }
    for (std::size_t done = 0; done < bytes;) {
        const ssize_t written = ::write(sink->fd, data + done, bytes - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            sink->no_space = written < 0 && out_of_space(errno);
            sink->error = std::string("cannot write the download: ") + std::strerror(written < 0 ? errno : EIO);
            return 0;
        }
        done += std::size_t(written);
    }
    sink->on_disk += std::int64_t(bytes);
    return bytes;
}

int file_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* sink = static_cast<FileSink*>(user);
    (*sink->progress)(sink->on_disk);
    return 0;
}

// A file:// address is read by libcurl itself, which would open a FIFO and
// wait on it for ever: like every other read, only a regular file is read.
bool refused_local_file(const std::string& url, std::string* error) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool refused = false;
    char* scheme = nullptr;
    char* path = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "file" &&
        curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
        const int fd = open_regular_file(path);
        refused = fd < 0;
        if (fd >= 0) ::close(fd);
        if (refused && error) *error = std::string("not a regular file: ") + path;
    }
    curl_free(scheme);
    curl_free(path);
    curl_url_cleanup(parsed);
    return refused;
}

// A missing or unreadable file counts as 0 bytes, which means a download from the beginning.
std::int64_t size_of(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return ec ? 0 : std::int64_t(size);
}

}  // namespace

std::string file_url(const std::string& path) {
    init_curl_once();
    std::string url = "file://";
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    for (std::size_t start = 0;;) {
        const std::size_t slash = absolute.find('/', start);
        const std::string part = absolute.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (char* escaped = curl_easy_escape(nullptr, part.c_str(), static_cast<int>(part.size()))) {
            url += escaped;
            curl_free(escaped);
        }
        if (slash == std::string::npos) return url;
        url += '/';
        start = slash + 1;
    }
}

std::string join_url(const std::string& base, const std::string& name) {
    // An empty base gives the bare name, without a leading slash.
    if (base.empty() || base.back() == '/') return base + name;
    return base + "/" + name;
}

std::optional<std::string> fetch_text(const std::string& url, std::size_t max_bytes, const FetchLimits& limits,
                                      std::string* error, const std::atomic<bool>* cancel) {
    if (refused_local_file(url, error)) return std::nullopt;
    CurlPtr c = new_handle(url, limits);
    if (!c) return std::nullopt;
    TextSink sink{{}, max_bytes};
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, write_text);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &sink);
    const CURLcode r = perform(c.get(), cancel ? *cancel : never);
    if (r != CURLE_OK) {
        if (error) *error = curl_easy_strerror(r);
        return std::nullopt;
    }
    return sink.body;
}

FetchResult fetch_file(const std::string& url, const std::filesystem::path& file, std::int64_t expected_size,
                       const FetchLimits& limits, const std::atomic<bool>& cancel, const FetchProgress& progress) {
    if (std::string error; refused_local_file(url, &error)) return {.error = error};
    std::error_code ec;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::int64_t start = size_of(file);
        if (start > expected_size) {
            std::filesystem::remove(file, ec);
            start = 0;
        }
        if (start == expected_size) return {.ok = true};
        CurlPtr c = new_handle(url, limits);
        if (!c) return {.error = "no transfer handle"};
        FileSink sink{::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644), start, expected_size,
                      &progress};
        if (sink.fd < 0)
            return {.no_space = out_of_space(errno),
                    .error = "cannot write " + file.string() + ": " + std::strerror(errno)};
        curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, write_file);
        curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &sink);
        if (progress) {
            curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, file_progress);
            curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &sink);
        }
        if (start > 0) curl_easy_setopt(c.get(), CURLOPT_RESUME_FROM_LARGE, curl_off_t(start));
        const CURLcode r = perform(c.get(), cancel);
        ::close(sink.fd);
        if (cancel.load()) return {.cancelled = true, .error = "cancelled"};
        if (sink.no_space) {
            std::filesystem::remove(file, ec);
            return {.no_space = true, .error = sink.error};
        }
        if (r == CURLE_RANGE_ERROR && start > 0) {
            // The server sends the whole file instead of the rest: begin again.
            std::filesystem::remove(file, ec);
            continue;
        }
        if (r != CURLE_OK) return {.error = sink.error.empty() ? curl_easy_strerror(r) : sink.error};
        if (progress) progress(sink.on_disk);
        return {.ok = true};
    }
    return {.error = "the server does not resume"};
}

}  // namespace eng::platform
