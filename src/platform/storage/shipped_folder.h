/// Gives the engine the files of the shipped folder.
#pragma once

#include "engine/engine.h"

namespace fc::platform {

class ShippedFolder : public ShippedFiles {
public:
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
};

}  // namespace fc::platform
