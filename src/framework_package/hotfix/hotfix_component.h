/// The base of the hot-fix side's services: plain objects that `CoreHotFix::StartGame` makes from their descriptors.
/// Each puts itself, by its exact class, into a registry of their own.
#pragma once

#include "engine/base/type_table.h"

namespace fc::package {

class BrennicFrameworkHotFixComponent : public Reflected {
public:
    static constexpr std::string_view kClassName = "Brennic.Framework.Runtime.HotFix.BrennicFrameworkHotFixComponent";

    /// The first of a class wins.
    static void RegisterComponent(Handle<BrennicFrameworkHotFixComponent> component);
    static Handle<BrennicFrameworkHotFixComponent> GetFrameworkComponent(const Type& type);
    template <class T>
    static Handle<T> GetFrameworkComponent() {
        return dynamic_cast<T*>(GetFrameworkComponent(TypeTable::Of<T>()).Get());
    }
    /// Calls every component's `Launcher`, in the order of registration.
    static void OnLauncher();

    /// Runs every frame.
    virtual void Update() {}
    /// Runs once, at the end of the start-up.
    virtual void Launcher() {}

protected:
    BrennicFrameworkHotFixComponent();
};

}  // namespace fc::package
