/*
 * Holds the files of a folder in memory as a map from relative name to bytes. Of reads them in,
 * Restore makes a folder hold just these files again, and DifferencesFrom names what two snapshots
 * do not share. Empty folders are not recorded, and so do not come back.
 */
#include "stress/snapshot.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/strings.h"

namespace fc::stress {

namespace fs = std::filesystem;

namespace {

/// Why a name is passed over: what it holds, once links are followed, is neither a plain file nor a folder to go into,
/// or cannot be examined.
std::string WhyPassedOver(fs::file_type type, std::error_code error) {
    if (error == std::errc::too_many_symbolic_link_levels) return "a link that loops";
    // Asked before the general error, since a missing target can set an error code as well.
    if (type == fs::file_type::not_found) return "a link that points nowhere";
    if (error) return error.message();
    switch (type) {
        case fs::file_type::directory: return "a link to a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return "not a plain file";
    }
}

}  // namespace

Snapshot Snapshot::Of(const fs::path& folder, std::vector<std::string>* passedOver) {
    Snapshot snapshot;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().lexically_relative(folder);
        // Kept apart from the error of the listing, so that one entry that cannot be examined does
        // not end the loop.
        std::error_code unexamined;
        const fs::file_type type = entry->status(unexamined).type();
        // The status follows links, so a link to a plain file is stored as that file's bytes and
        // restored as a plain file.
        if (type == fs::file_type::regular) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry->path(), std::ios::binary).rdbuf();
            snapshot.files[name] = std::move(bytes).str();
        } else if ((type != fs::file_type::directory || entry->is_symlink(unexamined)) && passedOver) {
            passedOver->push_back(fmt::format("{} ({})", Escaped(name), WhyPassedOver(type, unexamined)));
        }
    }
    // The loop also stops when listing fails, so this keeps a partial snapshot from being
    // returned.
    if (error) throw std::runtime_error(fmt::format("Cannot list {}: {}", Escaped(folder.native()), error.message()));
    return snapshot;
}

// Lists the entries in full before removing any, so that the iterator does not walk a folder that
// is changing.
void Snapshot::Restore(const fs::path& folder) const {
    // The folder itself stays, since a running game holds its lock.
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(folder), {})) fs::remove_all(entry);
    for (const auto& [name, bytes] : files) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

// Each name has a space before it, and equal snapshots give an empty text. With a and b here, and
// a, a changed b and c in the other, the result is " b c".
std::string Snapshot::DifferencesFrom(const Snapshot& other) const {
    std::string names;
    for (const auto& [name, bytes] : files) {
        if (!other.files.contains(name) || other.files.at(name) != bytes) names += " " + name;
    }
    // Changed files were named above, so only those missing here are left.
    for (const auto& [name, bytes] : other.files) {
        if (!files.contains(name)) names += " " + name;
    }
    return names;
}

}  // namespace fc::stress
