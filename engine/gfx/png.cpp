#include "engine/gfx/png.h"

#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"

namespace eng::gfx {
namespace {

// Pictures larger than the game can use are refused as broken before their
// pixels take memory: a side of 8192 and 64 million pixels (256 MB decoded).
constexpr std::uint32_t max_side = 8192;
constexpr std::uint64_t max_pixels = 64'000'000;

struct CtxDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Ctx = std::unique_ptr<spng_ctx, CtxDeleter>;

// Stores the reason if the caller wants one and returns false, so that a failing step can report
// and return in one statement.
bool failed(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

std::optional<PngFile> fail(std::string* error, std::string reason) {
    failed(error, std::move(reason));
    return std::nullopt;
}

}  // namespace

std::optional<PngFile> read_png_file(const std::string& path, std::string* error) {
    auto bytes = read_regular_file(path);
    if (!bytes) return fail(error, "cannot open file, or not a regular file");
    return png_file_of(std::move(*bytes), error);
}

std::optional<PngFile> png_file_of(std::string bytes, std::string* error) {
    PngFile file;
    file.bytes = std::move(bytes);
    const auto* b = reinterpret_cast<const unsigned char*>(file.bytes.data());
    const std::size_t size = file.bytes.size();
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(b, signature, 8) != 0) return fail(error, "not a PNG file");
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
               b[at + 3];
    };
    // Chunks: length, type, data, and the checksum of type and data.
    bool header = false;
    for (std::size_t at = 8;;) {
        if (size - at < 12) return fail(error, "cut off");
        const std::uint32_t length = be32(at);
        if (length > size - at - 12) return fail(error, "cut off");
        const unsigned char* type = b + at + 4;
        if (crc32(crc32(0, nullptr, 0), type, length + 4) != be32(at + 8 + length))
            return fail(error, "damaged (a chunk's checksum is wrong)");
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return fail(error, "no header");
            const std::uint32_t width = be32(at + 8), height = be32(at + 12);
            if (width < 1 || height < 1) return fail(error, "empty");
            if (width > max_side || height > max_side || std::uint64_t{width} * height > max_pixels)
                return fail(error, "too large (" + std::to_string(width) + " x " + std::to_string(height) +
                                       "; at most " + std::to_string(max_side) + " a side and " +
                                       std::to_string(max_pixels / 1'000'000) + " million pixels)");
            file.width = static_cast<int>(width);
            file.height = static_cast<int>(height);
            header = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return file;
        at += 12 + length;
    }
}

bool decode_png(const PngFile& file, std::uint8_t* rgba, std::string* error) {
    Ctx ctx(spng_ctx_new(0));
    if (!ctx) return failed(error, "out of memory");
    spng_set_image_limits(ctx.get(), max_side, max_side);
    int rc = spng_set_png_buffer(ctx.get(), file.bytes.data(), file.bytes.size());
    spng_ihdr ihdr{};
    if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
    if (rc == 0 && (ihdr.width != static_cast<std::uint32_t>(file.width) ||
                    ihdr.height != static_cast<std::uint32_t>(file.height)))
        rc = SPNG_EIHDR_SIZE;
    const std::size_t size = static_cast<std::size_t>(file.width) * file.height * 4;
    if (rc == 0) rc = spng_decode_image(ctx.get(), rgba, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (rc != 0) return failed(error, spng_strerror(rc));
    return true;
}

std::optional<Image> read_png(const std::string& path, std::string* error) {
    auto file = read_png_file(path, error);
    if (!file) return std::nullopt;
    Image image;
    image.width = file->width;
    image.height = file->height;
    // At the largest size accepted, 16384 x 16384, this is 1 GiB.
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!decode_png(*file, image.rgba.data(), error)) return std::nullopt;
    return image;
}

std::optional<std::string> encode_png(const Image& image) {
    // The encoder reads exactly four bytes per pixel, so a buffer of another length is refused.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return std::nullopt;
    Ctx ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return std::nullopt;
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(image.width);
    ihdr.height = static_cast<uint32_t>(image.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    int rc = spng_set_ihdr(ctx.get(), &ihdr);
    if (rc == 0) {
        // Finalizing also writes the closing IEND chunk, which read_png_file requires.
        rc = spng_encode_image(ctx.get(), image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    }
    if (rc != 0) return std::nullopt;
    size_t len = 0;
    int err = 0;
    // The library hands the buffer over to the caller, who must release it with free; the context
    // no longer does.
    std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(ctx.get(), &len, &err), &std::free);
    if (!buffer || err != 0) return std::nullopt;
    // The length is passed explicitly because PNG data contains zero bytes.
    return std::string(static_cast<const char*>(buffer.get()), len);
}

bool write_png(const Image& image, const std::string& path) {
    const auto bytes = encode_png(image);
    // If encoding failed, the write is not attempted and an existing file at the path stays as it
    // was.
    return bytes && storage::write_file_atomic(path, *bytes, storage::FileAccess::shared, storage::Folders::existing);
}

}  // namespace eng::gfx
