/*
 * Writes events to a text file as single-line JSON, and drops them while no file is open.
 */
#include "engine/audio/trace_writer.h"

#include "engine/core/log.h"

namespace eng::audio {

bool TraceWriter::open(const std::string& path) {
    out_.close();
    if (path.empty()) return true;
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_.is_open()) {
        eng::log::line("audio: cannot write the audio trace " + path);
        return false;
    }
    return true;
}

void TraceWriter::write(const nlohmann::ordered_json& event) {
    if (!out_.is_open()) return;
    // Indent -1 keeps the object on one line, and replace turns invalid UTF-8 into U+FFFD where
    // dump() would otherwise throw.
    out_ << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace eng::audio
