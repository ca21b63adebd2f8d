#include "engine/audio/trace_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace eng::audio {

TraceWriter::~TraceWriter() { close(); }

void TraceWriter::close() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
}

bool TraceWriter::open(const std::string& path) {
    close();
    if (path.empty()) return true;
    const int fd = create_regular_file(path);
    out_ = fd < 0 ? nullptr : ::fdopen(fd, "w");
    if (!out_) {
        eng::log::line("audio: cannot write the audio trace " + path + ": " + std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    return true;
}

void TraceWriter::write(const nlohmann::ordered_json& event) {
    if (!out_) return;
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
}

}  // namespace eng::audio
