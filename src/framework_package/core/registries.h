/// The package's services and their configurations are scene components that put themselves, by their exact type, into
/// a registry when they are created. The registries outlive a scene; an entry that has been destroyed reads as absent.
#pragma once

#include "engine/scene/component.h"

namespace fc::package {

/// The dotted name that the type table gives a class; for one that it does not list, the name in the source.
std::string QualifiedName(const std::type_info& type);

class BrennicFrameworkComponent : public Component {
public:
    /// The first of a type wins.
    static void RegisterComponent(Handle<BrennicFrameworkComponent> component);
    static Handle<BrennicFrameworkComponent> GetFrameworkComponent(const std::type_info& type);
    template <class T>
    static Handle<T> GetFrameworkComponent() {
        return static_cast<T*>(GetFrameworkComponent(typeid(T)).Get());
    }
    /// Calls every component's `Launcher`, in the order of registration.
    static void OnLauncher();

    virtual void Launcher() {}
    int StepOrder() const override { return kBeforeWidgets; }

protected:
    /// An override calls this first.
    void OnCreate() override { RegisterComponent(this); }

private:
    /// Localized widgets look for their service when they are created.
    static constexpr int kBeforeWidgets = -100;
};

class ComponentConfig : public Component {
public:
    /// The first of a type wins.
    static void RegisterComponent(Handle<ComponentConfig> config);
    /// By the qualified name of its class.
    static Handle<ComponentConfig> GetComponentConfig(std::string_view typeName);
    template <class T>
    static Handle<T> GetComponentConfig() {
        return dynamic_cast<T*>(GetComponentConfig(QualifiedName(typeid(T))).Get());
    }

protected:
    void OnCreate() override { RegisterComponent(this); }
};

/// On a hot-fix component's class: its constructor takes the registered configuration of this class.
struct ComponentConfigAttribute {
    /// The qualified name.
    std::string configType;
};

}  // namespace fc::package
