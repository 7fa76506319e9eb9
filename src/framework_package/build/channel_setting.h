/// How the build for one distribution channel is made.
#pragma once

#include <string>

namespace fc::package {

struct BuildSetting {
    bool buildAppBundle = false;
    bool createSymbolZip = false;
    bool development = false;
    bool profiler = false;
    bool showSplash = false;
    bool showEngineLogo = false;
};

struct ChannelConfig {
    std::string name;
    std::string applicationIdentifier;
    BuildSetting settings;
};

struct ChannelSetting {
    /// The shipped "ChannelSetting", read once; null while there is none. Throws when it is damaged.
    static const ChannelSetting* Instance();

    ChannelConfig config;
};

}  // namespace fc::package
