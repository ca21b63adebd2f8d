#include "tests/soak/kill_loop.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>
#include <tuple>

#include "engine/core/regular_file.h"
#include "engine/core/value.h"
#include "engine/storage/installation_key.h"
#include "engine/storage/map_file.h"
#include "tests/scenario/support/scenario.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* record_files[] = {"setting.json", "metrica.json", "visiting.json", "upd.map"};

// The records as they are on disk, read without touching anything.
struct Records {
    std::optional<std::string> key;
    std::map<std::string, eng::ValueMap> maps;  // the files that opened
};

Records read_records(const fs::path& data) {
    Records r;
    r.key = eng::read_regular_file(data / eng::storage::key_file_name);
    if (!r.key || r.key->size() != std::tuple_size_v<eng::storage::Key>) return r;
    eng::storage::Key key;
    std::copy(r.key->begin(), r.key->end(), key.begin());
    for (const char* name : record_files) {
        const auto bytes = eng::read_regular_file(data / name);
        if (const auto map = bytes ? eng::storage::open_map(key, name, *bytes) : std::nullopt) r.maps[name] = *map;
    }
    return r;
}

// Names in the data folder that betray a problem: a record kept aside as
// unusable, or (after a start that ended) a temporary file left behind.
std::vector<std::string> names_containing(const fs::path& data, const std::string& part) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().find(part) != std::string::npos) found.push_back(it->path().string());
    return found;
}

// What the data folder holds, to see when a game begins to write there.
std::map<std::string, std::tuple<ino_t, off_t, std::int64_t>> snapshot(const fs::path& data) {
    std::map<std::string, std::tuple<ino_t, off_t, std::int64_t>> files;
    std::error_code ec;
    for (auto it = fs::directory_iterator(data, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0)
            files[it->path().filename().string()] = {info.st_ino, info.st_size,
                                                     info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    }
    return files;
}

// Waits until the game begins to save its records: anything in the data
// folder made, changed or replaced.
void wait_for_saving(const fs::path& data, Clock::duration limit) {
    const auto before = snapshot(data);
    const auto until = Clock::now() + limit;
    while (Clock::now() < until && snapshot(data) == before)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void check(const Records& before, const Records& after, bool ended, const fs::path& data, int start,
           std::vector<std::string>& faults) {
    const std::string at = "start " + std::to_string(start) + ": ";
    if (before.key && after.key != before.key) faults.push_back(at + "the installation key changed");
    for (const auto& [name, was] : before.maps) {
        const auto it = after.maps.find(name);
        if (it == after.maps.end()) {
            faults.push_back(at + name + " no longer opens");
            continue;
        }
        const eng::ValueMap& now = it->second;
        for (const auto& [key, value] : was.entries())
            if (was.boolean(key) && !now.boolean(key)) faults.push_back(at + name + " lost " + key);
        if (name == "setting.json") {
            const double run = now.number("run"), old = was.number("run");
            if (run != old && run != old + 1)
                faults.push_back(at + "the run counter went from " + std::to_string(old) + " to " +
                                 std::to_string(run));
        }
    }
    for (const auto& kept : names_containing(data, ".unusable-")) faults.push_back(at + "kept aside: " + kept);
    if (ended)
        for (const auto& left : names_containing(data, ".tmp-")) faults.push_back(at + "left behind: " + left);
}

}  // namespace

KillResult run_kill_loop(const KillOptions& o) {
    KillResult result;
    const std::vector<std::string> args{"--headless", "--frames",        "15",         "--device-lang", "en",
                                        "--assets",   o.assets.string(), "--data-dir", o.data.string()};
    std::mt19937_64 random(o.seed);
    const auto begin = Clock::now();
    Clock::duration whole_start{};  // how long a start that is not killed takes
    Records records = read_records(o.data);
    for (int start = 0; (o.starts == 0 || start < o.starts) &&
                        (o.minutes == 0 || Clock::now() - begin < std::chrono::duration<double>(o.minutes * 60));
         ++start) {
        // Every fifth start runs to its end: it must leave no temporary file.
        const bool killed = start % 5 != 0;
        const auto started_at = Clock::now();
        const scenario::Started game = scenario::start_game(o.log, args);
        int code = 0;
        if (killed) {
            // The saves of a start take some tens of milliseconds: the kill falls among them or just after.
            wait_for_saving(o.data, 2 * whole_start);
            std::this_thread::sleep_for(std::uniform_int_distribution<int>(0, 60)(random) *
                                        std::chrono::milliseconds(1));
            scenario::kill_game(game);
            ++result.kills;
        } else {
            code = scenario::wait_game(game);
            whole_start = Clock::now() - started_at;
        }
        // A sanitizer build reports to its output before it aborts.
        const std::string output = eng::read_regular_file(o.log).value_or("");
        const bool reported =
            output.find("Sanitizer") != std::string::npos || output.find("runtime error:") != std::string::npos;
        if (code != 0 || reported) {
            const std::string kept = o.log.string() + ".start-" + std::to_string(start);
            std::error_code ec;
            fs::copy_file(o.log, kept, fs::copy_options::overwrite_existing, ec);
            result.faults.push_back("start " + std::to_string(start) +
                                    (reported ? " gave a sanitizer report" : " ended with " + std::to_string(code)) +
                                    " (see " + kept + ")");
        }
        Records now = read_records(o.data);
        check(records, now, !killed, o.data, start, result.faults);
        records = std::move(now);
        ++result.starts;
    }
    if (const auto it = records.maps.find("setting.json"); it != records.maps.end())
        result.run_count = static_cast<int>(it->second.number("run"));
    return result;
}

}  // namespace soak
