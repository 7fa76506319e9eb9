/// The package's service for the run-time settings, the game speed and the stored settings.
#pragma once

#include "common/run_settings.h"
#include "framework_package/core/registries.h"

namespace fc::package {

class SettingComponent : public BrennicFrameworkComponent, public RunSettings {
public:
    void DeclareFields(Fields& fields) override { DeclareSettings(fields); }

protected:
    void OnCreate() override {
        BrennicFrameworkComponent::OnCreate();
        ApplySettings();
    }
};

}  // namespace fc::package
