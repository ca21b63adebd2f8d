#pragma once
// The random key of this installation, in a file of the writable root that
// only its owner may read. The secure map files are sealed with it.
#include <string_view>

#include "engine/storage/file_area.h"
#include "engine/storage/sealed.h"

namespace eng::storage {

inline constexpr std::string_view key_file_name = ".burrowland.key";

struct InstallationKey {
    Key key;
    // False when a new key could not be written: it then lives for this run only.
    bool persisted;
};

// Reads the key file, narrowing its mode to owner-only when it was wider; a
// symbolic link to this user's owner-only key is read through. Makes and
// writes a new key when the file is missing or unusable (not a regular file,
// the wrong size, another user's, a link to a file others can read, a link
// that leads nowhere); an unusable file is moved aside first, never written
// over (one debug line, since files sealed with the old key then read as
// absent).
InstallationKey load_or_create_key(const FileArea& area);

}  // namespace eng::storage
