/// Opens the folders, the build settings and the stored settings for one run, and moves files and requests along
/// frame by frame. There is one at a time; a test needs only `Services services({folder});`.
#pragma once

#include <filesystem>
#include <memory>

namespace fc::platform {

class FolderLock;

class Services {
public:
    struct Options {
        /// Made when missing, and taken away again at the close when nothing was written in it: a start that is
        /// refused leaves no folder behind.
        std::filesystem::path writableFolder;
        /// A JSON object to lay over the build settings; empty for none.
        std::filesystem::path configFile;
        /// Empty for the one that belongs to the executable.
        std::filesystem::path shippedFolder;
    };

    /// Throws one line fit to show the player: a bad folder or file, damaged settings, a second copy of the game.
    explicit Services(const Options& options);
    /// Writes what is still unwritten and abandons the requests in flight.
    ~Services();

    /// Completes the reads and requests that are due.
    void BeginFrame();
    /// Writes the stored settings if the frame changed them, and completes the frame's batch of files.
    void EndFrame();

private:
    std::unique_ptr<FolderLock> lock;
};

}  // namespace fc::platform
