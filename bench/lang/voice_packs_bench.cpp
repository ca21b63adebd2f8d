// The remote-asset service for voice packs: listing every pack and checking
// each, as the language selection does on the game thread when it opens; and
// installing the largest pack this build generated from a loopback server,
// from the download's start to "complete".
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/log.h"
#include "engine/platform/voice_packs.h"
#include "tests/support/pack_server.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Both benchmarks reach the build's files through BURROW_BINARY_DIR, which must be set before
// either runs.
fs::path build() { return fs::path(std::getenv("BURROW_BINARY_DIR")); }

eng::platform::VoicePackOptions options(const fs::path& data, const std::string& url, bool offline) {
    eng::platform::VoicePackOptions o;
    o.data_root = data;
    o.shipped_index = build() / "assets" / "packs" / "index.json";
    o.base_url = url;
    o.offline = offline;
    return o;
}

void BM_ListAndCheckEveryPack(benchmark::State& state) {
    eng::log::set_quiet(true);
    testing_support::TempDir data;
    eng::platform::VoicePacks packs(options(data.path(), "", true));
    std::size_t listed = 0;
    for (auto _ : state) {
        // Reset in each pass, so the label gives the packs of one pass and not the sum over the
        // passes.
        listed = 0;
        // The position in the list is kept in `packs`: list_start gives the first code, list_next
        // the one after, and an empty string ends the loop.
        for (std::string code = packs.list_start("./sound/"); !code.empty(); code = packs.list_next()) {
            benchmark::DoNotOptimize(packs.check("sound/" + code));
            ++listed;
        }
    }
    state.SetLabel(std::to_string(listed) + " packs (goal: under 1 ms)");
}
BENCHMARK(BM_ListAndCheckEveryPack)->Unit(benchmark::kMicrosecond);

void BM_InstallTheLargestPack(benchmark::State& state) {
    eng::log::set_quiet(true);
    testing_support::PackServer server;
    std::string largest;
    std::uintmax_t largest_size = 0;
    server.put_folder(build() / "packs");
    for (const auto& e : fs::directory_iterator(build() / "packs")) {
        // Only a strictly larger .tar replaces the choice, so of two equal ones the first met
        // stays. The stem becomes the name to download: ko.tar gives ko, asked for below as
        // sound/ko.
        if (e.path().extension() == ".tar" && e.file_size() > largest_size) {
            largest_size = e.file_size();
            largest = e.path().stem().string();
        }
    }
    for (auto _ : state) {
        // Each install gets a new data folder and service while the clock stands still, so that no
        // pass finds the pack of the one before.
        state.PauseTiming();
        testing_support::TempDir data;
        eng::platform::VoicePacks packs(options(data.path(), server.url(), false));
        packs.wait_idle();
        std::mutex m;
        std::condition_variable cv;
        std::string status;
        packs.set_poster([&](eng::ValueMap e) {
            std::lock_guard lock(m);
            status = e.text("status");
            cv.notify_all();
        });
        state.ResumeTiming();
        packs.download("sound/" + largest);
        // The wait tests the status before it sleeps, so a "complete" posted between download()
        // and this lock is not missed. Any other status wakes it only to sleep again.
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return status == "complete" || status == "error"; });
        if (status != "complete") state.SkipWithError("the pack did not install");
    }
    state.SetLabel(largest + ", " + std::to_string(largest_size / 1024) + " KiB (goal: at most 2 s)");
}
BENCHMARK(BM_InstallTheLargestPack)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
