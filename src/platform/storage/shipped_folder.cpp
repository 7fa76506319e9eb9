#include "platform/storage/shipped_folder.h"

#include "platform/storage/files.h"

namespace fc::platform {

std::optional<std::string> ShippedFolder::Read(std::string_view path) const {
    return Files::Read(Files::ShippedFolder() / path);
}

std::vector<std::string> ShippedFolder::List(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(Files::ShippedFolder() / folder, missing)) {
        if (entry.is_regular_file()) paths.push_back(folder / entry.path().filename());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace fc::platform
