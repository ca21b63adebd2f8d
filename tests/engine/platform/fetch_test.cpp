// Fetching a small document for the desktop's services: local files by
// their file:// address, a loopback server and its errors, a size limit, a
// transfer stopped by its owner, and the addresses that are refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/platform/http_fetch.h"
#include "tests/support/pack_server.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::platform::fetch_text;
using eng::platform::FetchLimits;
using eng::platform::file_url;
using testing_support::PackServer;
using testing_support::TempDir;

TEST(FetchText, ReadsALocalFileByItsFileAddressEvenWithSpacesInThePath) {
    TempDir dir;
    const auto file = dir.path() / "a folder" / "doc ü.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"version": "1.2.3"})";
    // A space may not stand in a URL as it is, so file_url has to encode it, and fetch_text has to
    // decode it again to find the file.
    EXPECT_EQ(file_url(file.string()).find(' '), std::string::npos);
    EXPECT_EQ(fetch_text(file_url(file.string()), 1024, {}), R"({"version": "1.2.3"})");
    // A missing file gives no value, which differs from the empty text of an empty file.
    EXPECT_FALSE(fetch_text(file_url((dir.path() / "missing.json").string()), 1024, {}));
}

// A FIFO or a folder where the file should be is refused at once, by the text
// and by the file download alike: a FIFO opened for reading would wait for a
// writer for ever.
TEST(FetchText, ALocalFifoOrFolderIsRefusedWithoutWaiting) {
    TempDir dir;
    const auto fifo = dir.path() / "config.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(dir.path() / "folder");
    for (const auto& path : {fifo, dir.path() / "folder"}) {
        std::string error;
        EXPECT_FALSE(fetch_text(file_url(path.string()), 1024, {}, &error)) << path;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        const std::atomic<bool> cancel{false};
        const auto result =
            eng::platform::fetch_file(file_url(path.string()), dir.path() / "out", 10, {}, cancel, nullptr);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_NE(result.error.find("not a regular file"), std::string::npos) << result.error;
    }
}

TEST(FetchText, ReadsFromALoopbackServerWithinItsLimitAndFailsOnAnErrorStatus) {
    PackServer server;
    server.put("/config.json", "{}");
    server.put("/big", std::string(5000, 'x'));
    server.fail("/broken", 500);
    EXPECT_EQ(fetch_text(server.url() + "/config.json", 1024, {}), "{}");
    std::string error;
    EXPECT_FALSE(fetch_text(server.url() + "/broken", 1024, {}, &error));
    EXPECT_FALSE(error.empty());
    // The document has 5000 bytes. A limit of 4096 makes the whole fetch fail instead of cutting
    // the text, while a limit of exactly 5000 lets it through.
    EXPECT_FALSE(fetch_text(server.url() + "/big", 4096, {}));
    EXPECT_TRUE(fetch_text(server.url() + "/big", 5000, {}));
}

TEST(FetchText, ATransferItsOwnerCancelsEndsEarly) {
    PackServer server;
    server.put("/slow", std::string(4000, 'x'));
    server.slow(100, 200);  // 8 seconds in all
    // The flag is set before the fetch begins, so the transfer should end as soon as it is looked
    // at. The bound of 3 seconds leaves room for a busy machine and stays well below the full 8.
    std::atomic<bool> cancel{true};
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(fetch_text(server.url() + "/slow", 10000, {}, nullptr, &cancel));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

// A silent server is no reason to wait: a cancel set meanwhile ends the
// transfer at once (libcurl alone would look at it about once a second).
TEST(FetchText, ACancelEndsATransferWithASilentServerAtOnce) {
    PackServer server;
    server.put("/file", std::string(4000, 'x'));
    server.never_answer();
    TempDir dir;
    const std::pair<const char*, std::function<bool(const std::atomic<bool>&)>> transfers[] = {
        {"text",
         [&](const std::atomic<bool>& cancel) {
             return bool(fetch_text(server.url() + "/file", 10000, {}, nullptr, &cancel));
         }},
        {"file",
         [&](const std::atomic<bool>& cancel) {
             return eng::platform::fetch_file(server.url() + "/file", dir / "part", 4000, {}, cancel, nullptr)
                 .cancelled;
         }},
    };
    for (const auto& [what, transfer] : transfers) {
        std::atomic<bool> cancel{false};
        std::chrono::steady_clock::time_point cancelled_at;
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancelled_at = std::chrono::steady_clock::now();
            cancel = true;
        });
        const bool result = transfer(cancel);
        const auto ended = std::chrono::steady_clock::now();
        canceller.join();
        EXPECT_EQ(result, std::string(what) == "file") << what;
        EXPECT_LT(std::chrono::duration<double>(ended - cancelled_at).count(), 0.5) << what;
    }
}

// A write that finds the disk full gives the space back at once: the part
// that cannot be finished is removed, and the failure says so.
TEST(FetchFile, ADiskFullRemovesThePartAtOnce) {
    const testing_support::SmallDisk disk(256 << 10);
    if (!disk.made()) GTEST_SKIP() << disk.why();
    PackServer server;
    server.put("/pack.tar", std::string(1 << 20, 'p'));
    const std::atomic<bool> cancel{false};
    const auto part = disk.path() / "pack.part";
    const auto result = eng::platform::fetch_file(server.url() + "/pack.tar", part, 1 << 20, {}, cancel, nullptr);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.no_space) << result.error;
    EXPECT_FALSE(std::filesystem::exists(part));
    EXPECT_GT(disk.free_bytes(), 200 << 10);
}

TEST(FetchText, OtherSchemesAreRefused) {
    // The last one has no scheme at all and is refused like the others.
    for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "dict://127.0.0.1/", "not an address"})
        EXPECT_FALSE(fetch_text(url, 1024, {})) << url;
}

}  // namespace
