/// The shipped files, with some replaced, added or, by an empty patch, taken away.
#pragma once

#include <map>

#include "platform/storage/shipped_folder.h"

namespace fc {

class PatchedFiles : public platform::ShippedFolder {
public:
    std::optional<std::string> Read(std::string_view path) const override {
        const auto patch = patches.find(std::string(path));
        return patch == patches.end() ? ShippedFolder::Read(path) : patch->second;
    }

    std::map<std::string, std::optional<std::string>> patches;
};

}  // namespace fc
