#include "platform/storage/shipped_folder.h"

#include "platform/storage/files.h"

namespace fc::platform {

std::optional<std::string> ShippedFolder::Read(std::string_view path) const {
    // Scenes, dictionaries and the lists of pictures come from the folder that the command line may name, and are held
    // to the bound of its pictures and sounds.
    std::error_code ignored;
    return Files::ReadOf(Files::ShippedFolder() / path, ignored, Files::FileKind::Plain, Files::kLargestAsset);
}

/// The folder may be one that the command line names, so what cannot be examined in it, such as a link that loops, is
/// passed over, and a folder that cannot be read lists as far as it could be.
std::vector<std::string> ShippedFolder::List(std::string_view folder) const {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(Files::ShippedFolder() / folder, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code unknown;
        if (entry->is_regular_file(unknown)) paths.push_back(folder / entry->path().filename());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace fc::platform
