#pragma once
// SHA-256 of bytes and of files, as 64 lower-case hex digits (libsodium).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::platform {

std::string sha256_hex(std::string_view bytes);
// Reads the file in pieces; nothing when it cannot be read.
std::optional<std::string> sha256_file(const std::filesystem::path& path);

}  // namespace eng::platform
