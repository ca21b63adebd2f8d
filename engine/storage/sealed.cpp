/*
 * Seals a text into one self-contained string and opens it again with libsodium. seal lays out
 * header, nonce and ciphertext in a single buffer; unseal checks length and header, then lets the
 * decryption verify the rest. The name is authenticated but not stored, so the caller must pass
 * exactly the same name to both. Each public function initialises libsodium before using it.
 */
#include "engine/storage/sealed.h"

#include <sodium.h>

#include <cstdlib>

namespace eng::storage {
namespace {

constexpr std::string_view magic = "BLMF";
constexpr unsigned char version = 1;
constexpr std::size_t nonce_size = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t tag_size = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t header_size = magic.size() + 1;
// Key is declared in the header without libsodium, so its size is checked against the cipher here.
static_assert(std::tuple_size_v<Key> == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// sodium_init may be called from any thread, any number of times; it fails
// only when the system has no random source, and then no key can be made.
void ensure_sodium() {
    if (sodium_init() < 0) std::abort();
}

std::string header() { return std::string(magic) + static_cast<char>(version); }

// The header has a fixed length, so header and name can be joined without a separator and still be
// unambiguous.
std::string associated_data(std::string_view name) { return header() + std::string(name); }

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

Key random_key() {
    ensure_sodium();
    Key key;
    crypto_aead_xchacha20poly1305_ietf_keygen(key.data());
    return key;
}

std::string seal(const Key& key, std::string_view name, std::string_view plain) {
    ensure_sodium();
    std::string out = header();
    // Sized once for everything, before pointers into the buffer are taken; a later resize could
    // leave them dangling. A 10-byte text gives 5 + 24 + 10 + 16 = 55 bytes.
    out.resize(header_size + nonce_size + plain.size() + tag_size);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data() + header_size);
    // The nonce must not repeat under one key, or the cipher loses its protection; 24 random bytes
    // make a repeat negligible without keeping a counter.
    randombytes_buf(nonce, nonce_size);
    const std::string ad = associated_data(name);
    unsigned long long cipher_size = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + nonce_size, &cipher_size, bytes(plain), plain.size(), bytes(ad),
                                               ad.size(), nullptr, nonce, key.data());
    return out;
}

std::optional<std::string> unseal(const Key& key, std::string_view name, std::string_view sealed) {
    ensure_sodium();
    // The length test also protects the subtraction below from wrapping: the shortest accepted
    // input, 45 bytes, holds an empty text.
    if (sealed.size() < header_size + nonce_size + tag_size || sealed.substr(0, header_size) != header()) {
        return std::nullopt;
    }
    const unsigned char* nonce = bytes(sealed) + header_size;
    const std::string_view cipher = sealed.substr(header_size + nonce_size);
    const std::string ad = associated_data(name);
    std::string plain(cipher.size() - tag_size, '\0');
    unsigned long long plain_size = 0;
    // A nonzero result means the tag did not match the content, the nonce, the name or the key;
    // the buffer is then dropped and not returned.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &plain_size, nullptr,
                                                   bytes(cipher), cipher.size(), bytes(ad), ad.size(), nonce,
                                                   key.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace eng::storage
