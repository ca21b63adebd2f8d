/*
 * Writes the generated files to disk and leaves those that have not changed alone. Each file is
 * compared with what is there, then written under a temporary name and moved into place. Files
 * under the root that are not in the list stay where they are.
 */
#include "tools/assetgen/output.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {

namespace {

bool same_bytes_on_disk(const std::filesystem::path& file, const std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as different, so a new file takes the same path as a
    // changed one.
    if (!in) return false;
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

}  // namespace

void write_files(const std::filesystem::path& root, const OutFiles& files) {
    for (const OutFile& file : files) {
        const std::filesystem::path target = root / file.path;
        if (same_bytes_on_disk(target, file.bytes)) continue;
        std::filesystem::create_directories(target.parent_path());
        // Written beside the target and renamed, so a reader never sees half a file.
        const std::filesystem::path temp = target.string() + ".part";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + temp.string());
        }
        std::filesystem::rename(temp, target);
    }
}

bool ends_with(const std::string& text, const std::string& tail) {
    // The size test comes first, since the subtraction would wrap around for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace assetgen
