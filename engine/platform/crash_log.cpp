#include "engine/platform/crash_log.h"

#include <fstream>
#include <sstream>
#include <string>

namespace eng::platform {

CrashLog::CrashLog(std::filesystem::path file, std::size_t max_bytes, Start start)
    : file_(std::move(file)), max_bytes_(max_bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (start == Start::append) {
        const auto size = std::filesystem::file_size(file_, ec);
        size_ = ec ? 0 : static_cast<std::size_t>(size);
    }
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

void CrashLog::shrink() {
    std::fclose(out_);
    std::string text;
    {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::size_t cut = text.size() > max_bytes_ / 2 ? text.size() - max_bytes_ / 2 : 0;
    cut = text.find('\n', cut);
    text = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    out_ = std::fopen(file_.c_str(), "w");
    if (!out_) return;
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
    size_ = text.size();
}

}  // namespace eng::platform
