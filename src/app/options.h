/// The command line, which the game and the driver share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/text/typeface.h"
#include "platform/video/viewport.h"

namespace fc {

struct Options {
    /// Nothing when the command line only asked for help or the version, which are then printed. Throws one line for
    /// a bad option.
    static std::optional<Options> Parse(int argc, const char* const* argv);

    std::filesystem::path dataDir;
    Script language = Script::Simplified;
    std::string scene = "MainScene";
    std::optional<platform::PixelSize> size;
    /// With none, every run differs.
    std::optional<uint64_t> seed;
    std::filesystem::path config;
    /// Empty for the shipped folder that belongs to the program.
    std::filesystem::path assets;
};

}  // namespace fc
