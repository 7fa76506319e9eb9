/// A fresh folder for one test, removed with all that is in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fc {

class TempFolder {
public:
    /// The folder's name starts with `nameStart`, which may hold any byte but "/" and NUL.
    explicit TempFolder(std::string_view nameStart = "fourcandles-") {
        std::string pattern = std::filesystem::temp_directory_path() / (std::string(nameStart) + "XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

    /// Puts a file there, with any folders that it needs, and gives its path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::filesystem::path path;
};

}  // namespace fc
