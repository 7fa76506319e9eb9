/// Applies the engine's run-time settings when it is created, and wraps the stored settings.
#pragma once

#include "common/run_settings.h"
#include "framework/build_configuration.h"
#include "framework/registry.h"

namespace fc::framework {

class SettingComponent : public BrennicFrameworkComponent, public RunSettings {
public:
    void DeclareFields(Fields& fields) override;

    /// A scene may name a store here, but the store that counts is the build configuration's.
    MarketPlatform marketPlatform = MarketPlatform::None;

private:
    void OnCreate() override {
        BrennicFrameworkComponent::OnCreate();
        ApplySettings();
    }
};

}  // namespace fc::framework
