/*
 * Spreads the jobs over threads through one shared counter and merges what they return into a
 * single sorted list. Workers share only the counter, the error text and the result slots, and the
 * merge starts after every thread has joined.
 */
#include "tools/assetgen/job_runner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace assetgen {

OutFiles run_jobs(const std::vector<Job>& jobs, unsigned threads) {
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(1, jobs.size())));

    // Sized up front, with one slot per job: each worker writes only the slots whose index it
    // drew, so no lock is needed.
    std::vector<OutFiles> results(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex error_mutex;
    std::string first_error;

    auto worker = [&] {
        // The atomic increment hands each index to one worker only.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                results[i] = jobs[i].make();
            } catch (const std::exception& e) {
                std::lock_guard lock(error_mutex);
                // Keeps the first error recorded; the workers go on with the remaining jobs, and
                // the throw waits until all have joined.
                if (first_error.empty()) first_error = jobs[i].name + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    if (!first_error.empty()) throw std::runtime_error(first_error);

    OutFiles all;
    for (OutFiles& part : results)
        for (OutFile& file : part) all.push_back(std::move(file));
    std::sort(all.begin(), all.end(), [](const OutFile& a, const OutFile& b) { return a.path < b.path; });
    // After the sort equal paths are neighbours, so comparing each file with the one before finds
    // every duplicate.
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i].path == all[i - 1].path) throw std::runtime_error("two jobs write " + all[i].path);
    return all;
}

}  // namespace assetgen
