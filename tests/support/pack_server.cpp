#include "tests/support/pack_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {
namespace {

// send may take only part of the data, so this loops until all of it is handed over. MSG_NOSIGNAL
// turns a client that hung up into a false result; otherwise SIGPIPE could end the whole test
// process.
bool send_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// The request head, up to the blank line; "" when the peer sent none in time.
std::string read_head(int fd) {
    std::string head;
    char buffer[4096];
    // A head may arrive in several reads, so the blank line is sought in all the text gathered so
    // far. The size limit ends the loop for a peer that never sends one.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        // The five seconds apply to each wait, not to the whole head. They also bound how long a
        // silent client can hold up the destructor, which joins this thread.
        if (::poll(&p, 1, 5000) <= 0) return {};
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return {};
        head.append(buffer, std::size_t(n));
    }
    return head;
}

std::string status_text(int status) {
    switch (status) {
        case 200: return "OK";
        case 206: return "Partial Content";
        case 404: return "Not Found";
        case 416: return "Range Not Satisfiable";
        default: return "Error";
    }
}

}  // namespace

PackServer::PackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // a free port
    socklen_t len = sizeof addr;
    // getsockname writes the port the system picked back into addr; until then the port there is
    // 0.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("no loopback port for the pack server");
    port_ = ntohs(addr.sin_port);
    // Started last, since the new thread uses the listener at once.
    acceptor_ = std::thread([this] { accept_loop(); });
}

PackServer::~PackServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    ::close(listener_);
    for (std::thread& t : connections_) t.join();
}

std::string PackServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void PackServer::put(const std::string& path, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(bytes);
    // New bytes also lift a failure set for this path, so fail followed by put serves the file
    // again.
    failing_.erase(path);
}

void PackServer::put_folder(const std::filesystem::path& folder) {
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string path = "/";
        path += e.path().filename().string();
        put(path, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
}

void PackServer::fail(const std::string& path, int status) {
    std::lock_guard lock(mutex_);
    failing_[path] = status;
}

void PackServer::stop_after(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    stop_after_ = bytes;
}

void PackServer::slow(std::size_t chunk, int delay_ms) {
    std::lock_guard lock(mutex_);
    chunk_ = chunk;
    delay_ms_ = delay_ms;
}

void PackServer::ignore_ranges(bool on) {
    std::lock_guard lock(mutex_);
    ignore_ranges_ = on;
}

void PackServer::never_answer(const std::string& path) {
    std::lock_guard lock(mutex_);
    silent_.push_back(path);
}

bool PackServer::pause(int ms) {
    std::unique_lock lock(mutex_);
    return !stop_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

void PackServer::behave() {
    std::lock_guard lock(mutex_);
    silent_.clear();
    failing_.clear();
    stop_after_ = chunk_ = 0;
    delay_ms_ = 0;
    ignore_ranges_ = false;
}

std::vector<PackServer::Request> PackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void PackServer::accept_loop() {
    while (!stopping_) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (stopping_) return;
            continue;
        }
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

void PackServer::serve(int fd) {
    const std::string head = read_head(fd);
    if (head.empty()) return;
    const std::size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return;
    Request request{head.substr(sp1 + 1, sp2 - sp1 - 1)};
    if (const std::size_t r = head.find("\r\nRange: bytes="); r != std::string::npos)
        request.range_from = std::atoll(head.c_str() + r + 15);

    std::string body, extra;
    int status = 200;
    std::size_t stop_after = 0, chunk = 0;
    int delay_ms = 0;
    bool silent = false;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        for (const std::string& p : silent_) silent = silent || p.empty() || p == request.path;
        stop_after = stop_after_;
        chunk = chunk_;
        delay_ms = delay_ms_;
        auto file = files_.find(request.path);
        if (auto f = failing_.find(request.path); f != failing_.end()) {
            status = f->second;
        } else if (file == files_.end()) {
            status = 404;
        } else if (request.range_from >= 0 && !ignore_ranges_) {
            const auto from = std::size_t(request.range_from);
            if (from >= file->second.size()) {
                status = 416;
                extra = "Content-Range: bytes */" + std::to_string(file->second.size()) + "\r\n";
            } else {
                status = 206;
                body = file->second.substr(from);
                extra = "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(file->second.size() - 1) +
                        "/" + std::to_string(file->second.size()) + "\r\n";
            }
        } else {
            body = file->second;
        }
    }
    if (silent) {
        while (pause(1000)) {}
        return;
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + status_text(status) +
                              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra +
                              "Connection: close\r\n\r\n";
    if (!send_all(fd, reply.data(), reply.size())) return;
    std::size_t limit = stop_after ? std::min(stop_after, body.size()) : body.size();
    const std::size_t piece = chunk ? chunk : limit;
    for (std::size_t at = 0; at < limit && !stopping_; at += piece) {
        if (!send_all(fd, body.data() + at, std::min(piece, limit - at))) return;
        if (delay_ms && !pause(delay_ms)) return;
    }
}

}  // namespace testing_support
