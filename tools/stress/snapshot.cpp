#include "stress/snapshot.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace fc::stress {

namespace fs = std::filesystem;

Snapshot Snapshot::Of(const fs::path& folder) {
    Snapshot snapshot;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        snapshot.files[entry.path().lexically_relative(folder)] = std::move(bytes).str();
    }
    return snapshot;
}

void Snapshot::Restore(const fs::path& folder) const {
    // The folder itself stays, since a running game holds its lock.
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(folder), {})) fs::remove_all(entry);
    for (const auto& [name, bytes] : files) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

std::string Snapshot::DifferencesFrom(const Snapshot& other) const {
    std::string names;
    for (const auto& [name, bytes] : files) {
        if (!other.files.contains(name) || other.files.at(name) != bytes) names += " " + name;
    }
    for (const auto& [name, bytes] : other.files) {
        if (!files.contains(name)) names += " " + name;
    }
    return names;
}

}  // namespace fc::stress
