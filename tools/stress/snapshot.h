/// All that a folder holds at one moment, read past the game's own file layer.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fc::stress {

struct Snapshot {
    /// Only plain files are taken, and links that lead to them. What else the folder holds is passed over, and named
    /// in `passedOver` with the reason, when it is given; folders within it are taken too.
    static Snapshot Of(const std::filesystem::path& folder, std::vector<std::string>* passedOver = nullptr);

    /// Makes the folder hold this and nothing else.
    void Restore(const std::filesystem::path& folder) const;
    /// The names of the files that differ or that only one has, each after a space.
    std::string DifferencesFrom(const Snapshot& other) const;

    bool operator==(const Snapshot&) const = default;

    /// The bytes by the name within the folder.
    std::map<std::string, std::string> files;
};

}  // namespace fc::stress
