#include "platform/storage/folder_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

#include "engine/base/strings.h"

namespace fc::platform {

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(folder, O_RDONLY | O_DIRECTORY) {
    // Any other failure means a file system without locks, which is no reason to keep the player out.
    if (flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is already running on " + Escaped(folder.native()));
    }
}

}  // namespace fc::platform
