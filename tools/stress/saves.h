/// The saves that the trials begin from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fc::stress {

/// "new" is an empty folder and "rich" can afford everything. "indebted" and "conquered" are a week from a restart.
inline const std::vector<std::string> kBuiltInSaves{"new", "rich", "indebted", "conquered"};

/// Fills an empty folder. `save` is a built-in one or a folder to copy. A built-in one is in the language of the table
/// store.
void PlaceSave(const std::string& save, const std::filesystem::path& folder);

}  // namespace fc::stress
