/// Applies the engine's run-time settings when it is created, and wraps the stored settings.
#pragma once

#include "common/run_settings.h"
#include "framework/registry.h"

namespace fc::framework {

class SettingComponent : public BrennicFrameworkComponent, public RunSettings {
public:
    void DeclareFields(Fields& fields) override { DeclareSettings(fields); }

private:
    void OnCreate() override {
        BrennicFrameworkComponent::OnCreate();
        ApplySettings();
    }
};

}  // namespace fc::framework
