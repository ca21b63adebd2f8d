// What start-up and every settings change cost: loading and saving the
// game's small map files (a save includes two fsyncs), and the parts below.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/ini_file.h"
#include "engine/storage/map_file.h"
#include "engine/storage/map_text.h"
#include "engine/storage/secure_store.h"

namespace {

using namespace eng;
using namespace eng::storage;

// Nine flags, the one map that the benchmarks below save, load, seal and turn into text.
const ValueMap metrica{
    {"first_enter_pc", false},    {"first_enter_lang", true}, {"first_press_lang", true},
    {"first_success_lang", true}, {"first_enter_menu", true}, {"first_action_menu", false},
    {"first_spent_menu", false},  {"first_no_inet", false},   {"first_auto", true},
};

// A data folder below the current directory, so that the figures are those
// of a real disk and not of a memory file system.
class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp replaces the six X in the string itself, so `pattern` must be writable and holds
        // the real name afterwards. path_ is set only if the folder was made.
        std::string pattern = (std::filesystem::current_path() / "storage-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_SaveMap(benchmark::State& state) {
    log::set_quiet(true);
    // Declared before the store, so that the folder is removed only after the store is gone.
    BenchFolder folder;
    SecureStore store(FileArea(folder.path(), {}));
    for (auto _ : state) benchmark::DoNotOptimize(store.save_map("metrica.json", metrica));
}
BENCHMARK(BM_SaveMap)->Unit(benchmark::kMicrosecond);

void BM_LoadMap(benchmark::State& state) {
    log::set_quiet(true);
    BenchFolder folder;
    SecureStore store(FileArea(folder.path(), {}));
    // One save before the loop gives the loads their file. The same store serves them all, where
    // BM_FirstLoadWithKey makes a new one in each pass.
    store.save_map("metrica.json", metrica);
    for (auto _ : state) benchmark::DoNotOptimize(store.load_map("metrica.json"));
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMicrosecond);

// A fresh store as at start-up: reads the key file, then one map.
void BM_FirstLoadWithKey(benchmark::State& state) {
    log::set_quiet(true);
    BenchFolder folder;
    const FileArea area(folder.path(), {});
    // This store is a temporary and gone before the loop, so the timed ones cannot use anything it
    // held in memory.
    SecureStore(area).save_map("metrica.json", metrica);
    for (auto _ : state) benchmark::DoNotOptimize(SecureStore(area).load_map("metrica.json"));
}
BENCHMARK(BM_FirstLoadWithKey)->Unit(benchmark::kMicrosecond);

void BM_SealAndOpenInMemory(benchmark::State& state) {
    // Made once before the loop, so the figure holds sealing and opening but not the making of a
    // key.
    const Key key = random_key();
    for (auto _ : state) {
        const auto sealed = seal_map(key, "metrica.json", metrica);
        benchmark::DoNotOptimize(open_map(key, "metrica.json", *sealed));
    }
}
BENCHMARK(BM_SealAndOpenInMemory)->Unit(benchmark::kMicrosecond);

void BM_MapTextRoundTrip(benchmark::State& state) {
    // One figure for both directions: the map is written as text, and that text is read back into
    // a map.
    for (auto _ : state) benchmark::DoNotOptimize(map_from_text(*map_to_text(metrica)));
}
BENCHMARK(BM_MapTextRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_WriteFileAtomic(benchmark::State& state) {
    log::set_quiet(true);
    BenchFolder folder;
    const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
    // Each pass writes to the same path, so after the first one the target already exists.
    for (auto _ : state) benchmark::DoNotOptimize(write_file_atomic(folder.path() / "file", bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
// The sizes, 64 bytes and 64 << 10 = 65536 bytes, reach the function as range(0).
BENCHMARK(BM_WriteFileAtomic)->Arg(64)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);

void BM_IniParse(benchmark::State& state) {
    // Small but mixed: a comment line, CRLF line ends, an equals sign with and without spaces, and
    // a quoted value with a note behind it. Each pass parses all of it again and then looks up one
    // number.
    const std::string text = "; consent\r\n[consent]\r\ninit = 1\r\n[other]\r\nname=\"Hamster\" # note\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(IniFile::parse(text).get_real("consent", "init", 0));
}
BENCHMARK(BM_IniParse);

}  // namespace

BENCHMARK_MAIN();
