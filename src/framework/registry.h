/// The framework's services are components that put themselves, by their exact type, into one registry when they are
/// created. The registry outlives a scene; a component that has been destroyed reads as absent.
#pragma once

#include "engine/scene/component.h"

namespace fc::framework {

class BrennicFrameworkComponent : public Component {
protected:
    BrennicFrameworkComponent() = default;
    /// An override calls this first.
    void OnCreate() override;
};

class Game {
public:
    static Handle<BrennicFrameworkComponent> GetComponent(const std::type_info& type);
    template <class T>
    static Handle<T> GetComponent() {
        return static_cast<T*>(GetComponent(typeid(T)).Get());
    }

    static void UnRegisterAllComponent();

private:
    friend class BrennicFrameworkComponent;

    /// The first of a type wins.
    static void RegisterComponent(Handle<BrennicFrameworkComponent> component);
};

}  // namespace fc::framework
