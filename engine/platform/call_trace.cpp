/*
 * Builds each JSON object outside the lock, then writes and flushes it under the lock, so lines
 * from several threads stay whole.
 */
#include "engine/platform/call_trace.h"

#include <nlohmann/json.hpp>

namespace eng::platform {

CallTrace::CallTrace(const std::filesystem::path& file) : out_(file, std::ios::trunc) {}

void CallTrace::record(std::string_view call, const ValueMap& args) {
    nlohmann::json line{{"call", call}};
    for (const auto& [key, value] : args.entries()) {
        // The arguments share the object with the call's name, so one keyed "call" would replace
        // it.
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
    std::lock_guard lock(mutex_);
    out_ << line.dump() << '\n' << std::flush;
}

}  // namespace eng::platform
