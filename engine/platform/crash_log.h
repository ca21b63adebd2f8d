#pragma once
// The crash-report log: a bounded file of the latest debug lines, kept so
// that a report of a crash carries what happened just before it. Any bounded
// log of lines (the analytics log) uses it too.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace eng::platform {

class CrashLog {
public:
    enum class Start { afresh, append };
    // Starts the file afresh for this run, the lines of the run before kept
    // beside it as FILE.1 (so that a crash's lines outlive the next start),
    // or goes on after what it holds. When the file grows past max_bytes its
    // older half is dropped, atomically. Anything but a regular file in the
    // place of either is moved aside first.
    CrashLog(std::filesystem::path file, std::size_t max_bytes = 256 * 1024, Start start = Start::afresh);
    ~CrashLog();
    CrashLog(const CrashLog&) = delete;
    CrashLog& operator=(const CrashLog&) = delete;

    void append(std::string_view line);

private:
    void shrink();

    std::filesystem::path file_;
    std::size_t max_bytes_;
    std::size_t size_ = 0;
    std::FILE* out_ = nullptr;
};

// Hands every debug line of the run to a crash log (none: to nothing) while
// it lives; at its end, the counts of lines that were still repeating.
class CrashLogSink {
public:
    explicit CrashLogSink(CrashLog* log);
    ~CrashLogSink();
    CrashLogSink(const CrashLogSink&) = delete;
    CrashLogSink& operator=(const CrashLogSink&) = delete;

private:
    int key_;
};

}  // namespace eng::platform
