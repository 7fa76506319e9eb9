/// The components that the layouts of one family of scenes may name.
#pragma once

#include <map>

#include "engine/scene/component.h"

namespace fc {

class ComponentRegistry {
public:
    /// Starts with the engine's own components.
    ComponentRegistry();

    /// Each goes by the name of its class, without the namespace.
    template <class... Types>
    void Add() {
        (Add(TypeName(typeid(Types)), &MakeComponent<Types>), ...);
    }
    /// Replaces a component of the same name.
    void Add(std::string name, ComponentFactory factory) { factories[std::move(name)] = factory; }

    /// Null for an unknown name.
    ComponentFactory Find(std::string_view name) const;

private:
    std::map<std::string, ComponentFactory, std::less<>> factories;
};

}  // namespace fc
