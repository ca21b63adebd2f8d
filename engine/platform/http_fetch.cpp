#include "engine/platform/http_fetch.h"

#include <curl/curl.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/core/regular_file.h"

namespace eng::platform {
namespace {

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
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, limits.stall_timeout_s);
    curl_easy_setopt(c.get(), CURLOPT_USERAGENT, "Burrowland");
    return c;
}

struct TextSink {
    std::string body;
    std::size_t max;
    const std::atomic<bool>* cancel;
};

int text_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* sink = static_cast<const TextSink*>(user);
    return sink->cancel && sink->cancel->load() ? 1 : 0;
}

std::size_t write_text(char* data, std::size_t size, std::size_t n, void* user) {
    auto* sink = static_cast<TextSink*>(user);
    if (sink->body.size() + size * n > sink->max) return 0;
    sink->body.append(data, size * n);
    return size * n;
}

struct FileSink {
    std::FILE* out = nullptr;
    std::int64_t on_disk = 0;
    std::int64_t expected = 0;
    const std::atomic<bool>* cancel = nullptr;
    const FetchProgress* progress = nullptr;
};

std::size_t write_file(char* data, std::size_t size, std::size_t n, void* user) {
    auto* sink = static_cast<FileSink*>(user);
    const std::int64_t bytes = std::int64_t(size * n);
    if (sink->on_disk + bytes > sink->expected) return 0;
    if (std::fwrite(data, 1, std::size_t(bytes), sink->out) != std::size_t(bytes)) return 0;
    sink->on_disk += bytes;
    return size * n;
}

int file_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* sink = static_cast<FileSink*>(user);
    if (sink->cancel->load()) return 1;
    if (*sink->progress) (*sink->progress)(sink->on_disk);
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
    if (base.empty() || base.back() == '/') return base + name;
    return base + "/" + name;
}

std::optional<std::string> fetch_text(const std::string& url, std::size_t max_bytes, const FetchLimits& limits,
                                      std::string* error, const std::atomic<bool>* cancel) {
    if (refused_local_file(url, error)) return std::nullopt;
    CurlPtr c = new_handle(url, limits);
    if (!c) return std::nullopt;
    TextSink sink{{}, max_bytes, cancel};
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, write_text);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &sink);
    if (cancel) {
        curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, text_progress);
        curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &sink);
    }
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, limits.connect_timeout_ms * 2);
    const CURLcode r = curl_easy_perform(c.get());
    if (r != CURLE_OK) {
        if (error) *error = curl_easy_strerror(r);
        return std::nullopt;
    }
    return sink.body;
}

FetchResult fetch_file(const std::string& url, const std::filesystem::path& file, std::int64_t expected_size,
                       const FetchLimits& limits, const std::atomic<bool>& cancel, const FetchProgress& progress) {
    if (std::string error; refused_local_file(url, &error)) return {false, false, error};
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::int64_t start = size_of(file);
        if (start > expected_size) {
            std::filesystem::remove(file);
            start = 0;
        }
        if (start == expected_size) return {true, false, {}};
        CurlPtr c = new_handle(url, limits);
        if (!c) return {false, false, "no transfer handle"};
        std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "ab"), std::fclose);
        if (!out) return {false, false, "cannot write " + file.string()};
        FileSink sink{out.get(), start, expected_size, &cancel, &progress};
        curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, write_file);
        curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, file_progress);
        curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &sink);
        if (start > 0) curl_easy_setopt(c.get(), CURLOPT_RESUME_FROM_LARGE, curl_off_t(start));
        const CURLcode r = curl_easy_perform(c.get());
        const bool flushed = std::fflush(out.get()) == 0;
        out.reset();
        if (cancel.load()) return {false, true, "cancelled"};
        if (r == CURLE_RANGE_ERROR && start > 0) {
            // The server sends the whole file instead of the rest: begin again.
            std::filesystem::remove(file);
            continue;
        }
        if (r != CURLE_OK) return {false, false, curl_easy_strerror(r)};
        if (!flushed) return {false, false, "cannot write " + file.string()};
        if (progress) progress(sink.on_disk);
        return {true, false, {}};
    }
    return {false, false, "the server does not resume"};
}

}  // namespace eng::platform
