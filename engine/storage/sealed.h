#pragma once
// Encryption of the secure map files: XChaCha20-Poly1305 with a fresh random
// nonce per write. The format magic, its version and the file's name inside
// the file area are authenticated with the content, so a file that was
// altered, cut short, written with another key or copied over another name
// does not open.
//
// Layout: "BLMF" | version byte | 24-byte nonce | ciphertext with 16-byte tag.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eng::storage {

using Key = std::array<unsigned char, 32>;

// A key from the system's secure random source.
Key random_key();

std::string seal(const Key& key, std::string_view name, std::string_view plain);

// nullopt unless the bytes are a file sealed with this key under this name.
std::optional<std::string> unseal(const Key& key, std::string_view name, std::string_view sealed);

}  // namespace eng::storage
