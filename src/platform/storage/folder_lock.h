/// Keeps a second copy of the game out of a writable folder. The system drops the lock however the process ends, so a
/// crash leaves nothing to clean up.
#pragma once

#include "platform/storage/descriptor.h"

namespace fc::platform {

class FolderLock {
public:
    /// Throws when another copy holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor descriptor;
};

}  // namespace fc::platform
