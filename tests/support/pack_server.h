#pragma once
// A real HTTP server on loopback for the tests of voice-pack downloads. It
// listens on a free port of 127.0.0.1, serves files from memory with byte
// ranges, and can misbehave the way real servers and networks do: answer
// slowly, stop halfway, answer 404 or 500, ignore ranges, or never answer.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class PackServer {
public:
    PackServer();
    ~PackServer();
    PackServer(const PackServer&) = delete;
    PackServer& operator=(const PackServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string url() const;

    // Serves `bytes` at `path` ("/index.json").
    void put(const std::string& path, std::string bytes);
    // Serves every file of a folder at "/" + its name, as a static server would.
    void put_folder(const std::filesystem::path& folder);
    // Every later answer to `path` has this status and no body (404, 500, ...).
    void fail(const std::string& path, int status);
    // Every later answer ends the connection after this many bytes of body.
    void stop_after(std::size_t bytes);
    // Every later answer sends its body in pieces of `chunk` bytes, `delay_ms` apart.
    void slow(std::size_t chunk, int delay_ms);
    // Ranges are ignored: the whole file comes with status 200.
    void ignore_ranges(bool on);
    // Requests for `path` ("" for every path) are read and never answered:
    // the connection stays open and silent until the server goes.
    void never_answer(const std::string& path = {});
    // Back to plain service.
    void behave();

    struct Request {
        std::string path;
        long long range_from = -1;  // the start of a "Range: bytes=N-" header, or -1
    };
    std::vector<Request> requests() const;

private:
    void accept_loop();
    void serve(int fd);
    // Waits, or less when the server goes; false once it is going.
    bool pause(int ms);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stop_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> failing_;
    std::size_t stop_after_ = 0;  // 0: never
    std::size_t chunk_ = 0;       // 0: all at once
    int delay_ms_ = 0;
    bool ignore_ranges_ = false;
    std::vector<std::string> silent_;  // paths never answered; "" for all
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
