/*
 * Computes SHA-256 digests with libsodium, of bytes in one call and of files piece by piece
 * through a 64 KiB buffer, so memory use does not grow with the file. Both end in the same hex
 * conversion.
 */
#include "engine/platform/sha256.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/core/regular_file.h"

namespace eng::platform {
namespace {

std::string hex(const unsigned char (&digest)[crypto_hash_sha256_BYTES]) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        // High four bits first: the byte 0xa7 becomes "a7".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace

std::string sha256_hex(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return hex(digest);
}

std::optional<std::string> sha256_file(const std::filesystem::path& path) {
    const int fd = open_regular_file(path);
    if (fd < 0) return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::array<unsigned char, 1 << 16> buffer;
    ssize_t n = 0;
    // A read interrupted by a signal is repeated. Zero ends the file; any other error leaves n
    // negative, which is tested after the descriptor is closed.
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) crypto_hash_sha256_update(&state, buffer.data(), static_cast<unsigned long long>(n));
    ::close(fd);
    if (n < 0) return std::nullopt;
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    return hex(digest);
}

}  // namespace eng::platform
