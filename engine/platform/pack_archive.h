#pragma once
// Unpacks a voice-pack archive into a staging folder, refusing anything that
// is not one of the pack's listed sound files: absolute names, folders, "..",
// links, devices, files beyond the size limits, files that are not Ogg, and
// archives that lack a listed file.
#include <filesystem>
#include <string>
#include <vector>

namespace eng::platform {

// Reads the archive (tar, plain or compressed) and writes each listed sound
// file into `staging`, which must exist and be empty. Returns "" on success,
// else what was refused; on failure `staging` may hold some files and is
// the caller's to remove.
std::string unpack_pack(const std::filesystem::path& archive, const std::filesystem::path& staging,
                        const std::vector<std::string>& expected_files);

// The same checks on an archive in memory, writing nothing: "" when it would unpack.
std::string check_pack_archive(const std::string& bytes, const std::vector<std::string>& expected_files);

// One entry of an archive to write.
struct TarEntry {
    enum class Kind { file, folder, symlink, hardlink };
    TarEntry(std::string n, std::string b, Kind k = Kind::file, std::string t = {})
        : name(std::move(n)), bytes(std::move(b)), kind(k), target(std::move(t)) {}
    std::string name;
    std::string bytes;  // a file's content
    Kind kind;
    std::string target;  // a link's target
};

// A tar archive of the entries, in order, with every time, owner and
// permission fixed, so the same entries always give the same bytes.
std::string write_tar(const std::vector<TarEntry>& entries);

}  // namespace eng::platform
