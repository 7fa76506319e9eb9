/// The host of "PackageScene", the smallest program that uses the whole package: it loads the script, runs the
/// launcher, supplies the advert adapter and opens the first form.
#pragma once

#include "engine/scene/component.h"

namespace fc {
class ComponentRegistry;
}

namespace fc::package {

/// Sits beside the root. The build setting "PackageLauncherMode" overrides the root's mode.
class PackageHost : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void LoadScript() const;

    /// The shipped file of the hot-update assembly.
    std::string script;
};

/// Call it after `RegisterPackageComponents`.
void RegisterHostComponents(ComponentRegistry& components);

}  // namespace fc::package
