#include "engine/platform/crash_log.h"

#include <sys/stat.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/move_aside.h"

namespace eng::platform {

namespace {

// Opening a FIFO to write would wait for a reader; anything but a file is kept aside.
// The file's size, 0 when it is missing.
std::size_t clear_the_place(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return 0;
    if (S_ISREG(info.st_mode)) return static_cast<std::size_t>(info.st_size);
    storage::move_aside(file);
    return 0;
}

}  // namespace

CrashLog::CrashLog(std::filesystem::path file, std::size_t max_bytes, Start start)
    : file_(std::move(file)), max_bytes_(max_bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::size_t previous = clear_the_place(file_);
    if (start == Start::afresh && previous > 0) {
        // The run before replaces the one before it: at most two runs' lines, each within max_bytes.
        const std::filesystem::path kept = file_.string() + ".1";
        clear_the_place(kept);
        std::filesystem::rename(file_, kept, ec);
    }
    if (start == Start::append) size_ = previous;
    out_ = std::fopen(file_.c_str(), start == Start::append ? "a" : "w");
}

CrashLog::~CrashLog() {
    if (out_) std::fclose(out_);
}

void CrashLog::append(std::string_view line) {
    if (!out_) return;
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
    size_ += line.size() + 1;
    if (size_ > max_bytes_) shrink();
}

// The kept half goes to a temporary file that then replaces the log, so that
// a crash or a kill in the middle leaves the whole old log, never an empty one.
void CrashLog::shrink() {
    std::fclose(out_);
    out_ = nullptr;
    std::string text = read_regular_file(file_).value_or(std::string());
    std::size_t cut = text.size() > max_bytes_ / 2 ? text.size() - max_bytes_ / 2 : 0;
    cut = text.find('\n', cut);
    text = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    if (!storage::write_file_atomic(file_, text)) text = read_regular_file(file_).value_or(std::string());
    out_ = std::fopen(file_.c_str(), "a");
    size_ = text.size();
}

CrashLogSink::CrashLogSink(CrashLog* log)
    : key_(log::add_sink([log](std::string_view line) {
          if (log) log->append(line);
      })) {}

CrashLogSink::~CrashLogSink() {
    log::flush_repeats();
    log::remove_sink(key_);
}

}  // namespace eng::platform
