#include "engine/platform/call_trace.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace eng::platform {

CallTrace::CallTrace(const std::filesystem::path& file) {
    const int fd = create_regular_file(file);
    out_ = fd < 0 ? nullptr : ::fdopen(fd, "w");
    if (out_) return;
    log::line("platform: cannot write the call trace " + file.string() + ": " + std::strerror(errno));
    if (fd >= 0) ::close(fd);
}

CallTrace::~CallTrace() {
    if (out_) std::fclose(out_);
}

void CallTrace::record(std::string_view call, const ValueMap& args) {
    nlohmann::json line{{"call", call}};
    for (const auto& [key, value] : args.entries()) {
        nlohmann::json& slot = line[key];
        std::visit(
            [&slot](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, DateTime>)
                    slot = v.seconds;
                else
                    slot = v;
            },
            value);
    }
    const std::string text = line.dump() + '\n';
    std::lock_guard lock(mutex_);
    if (!out_) return;
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
}

}  // namespace eng::platform
