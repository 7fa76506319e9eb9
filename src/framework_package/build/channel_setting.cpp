/*
 * Reads the channel settings from a JSON resource when first asked and hands out the same object
 * from then on.
 */
#include "framework_package/build/channel_setting.h"

#include <nlohmann/json.hpp>

#include "common/json.h"
#include "engine/resources.h"

namespace fc::package {

// A key missing here keeps its default, whereas `ChannelSetting` requires `config`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildSetting, buildAppBundle, createSymbolZip, development, profiler,
                                                showSplash, showEngineLogo)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChannelConfig, name, applicationIdentifier, settings)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChannelSetting, config)

const ChannelSetting* ChannelSetting::Instance() {
    static std::optional<ChannelSetting> instance;
    if (instance) return &*instance;
    // A missing resource is not remembered, so the next call looks again.
    const auto json = Resources::TryText("package/ChannelSetting.json");
    return json ? &instance.emplace(JsonText::ToObject<ChannelSetting>(*json)) : nullptr;
}

}  // namespace fc::package
