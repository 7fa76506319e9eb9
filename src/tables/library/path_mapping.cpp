/*
 * Replaces the placeholders in table paths with real folders, from a map that is filled once, when
 * the shared instance is first asked for. A path without a placeholder comes back unchanged.
 */
#include "tables/library/path_mapping.h"

#include "engine/base/strings.h"
#include "platform/storage/files.h"

namespace fc {

PathMapping::PathMapping() : PathChache{{"{ROOT}", platform::Files::ShippedFolder()}} {}

const PathMapping& PathMapping::GetInstance() {
    static const PathMapping instance;
    return instance;
}

std::string PathMapping::DecodePath(std::string_view path) const {
    std::string decoded(path);
    DecodePath(&decoded);
    return decoded;
}

bool PathMapping::DecodePath(std::string* path) const {
    bool heldPlaceholder = false;
    // Each replacement works on the result of the one before, in the map's key order.
    for (const auto& [placeholder, replacement] : PathChache) {
        if (!Contains(*path, placeholder)) continue;
        *path = ReplaceAll(*path, placeholder, replacement);
        heldPlaceholder = true;
    }
    return heldPlaceholder;
}

std::string PathMapping::PathCombine(std::string_view first, std::string_view second) {
    return ReplaceAll((platform::Path(first) / second).string(), "\\", "/");
}

}  // namespace fc
