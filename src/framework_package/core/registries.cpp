/*
 * Keeps one registry of services and one of configurations, both keyed by exact type, and starts
 * the services in turn. Components enter through `RegisterComponent` when they are created, and
 * lookups return handles that may be empty.
 */
#include "framework_package/core/registries.h"

#include "common/format.h"
#include "common/type_registry.h"
#include "engine/base/log.h"
#include "engine/base/type_table.h"

namespace fc::package {
namespace {

TypeRegistry<BrennicFrameworkComponent> components;
TypeRegistry<ComponentConfig> configs;

template <class Base>
void Register(TypeRegistry<Base>& registry, Base* entry, std::string_view kind) {
    // A null or duplicate entry is only logged: the caller goes on, and the earlier entry stays.
    if (!entry) return LogError("{} is invalid.", kind);
    if (!registry.Add(*entry)) LogError("{} type '{}' is already exist.", kind, QualifiedName(typeid(*entry)));
}

}  // namespace

std::string QualifiedName(const std::type_info& type) {
    const Type listed = TypeTable::Find(type);
    return listed ? listed->fullName : FullTypeName(type);
}

void BrennicFrameworkComponent::RegisterComponent(Handle<BrennicFrameworkComponent> component) {
    Register(components, component.Get(), "Brennic Framework component");
}

Handle<BrennicFrameworkComponent> BrennicFrameworkComponent::GetFrameworkComponent(const std::type_info& type) {
    return components.Find(type);
}

void BrennicFrameworkComponent::OnLauncher() {
    for (const auto& component : components.All()) {
        // Entries outlive their scene, so a destroyed component has to be skipped before `typeid`
        // dereferences it.
        if (!component) continue;
        LogInfo("{}", QualifiedName(typeid(*component)));
        component->Launcher();
    }
}

void ComponentConfig::RegisterComponent(Handle<ComponentConfig> config) {
    Register(configs, config.Get(), "Component Config");
}

Handle<ComponentConfig> ComponentConfig::GetComponentConfig(std::string_view typeName) {
    for (const auto& config : configs.All()) {
        // Compares names rather than types because ComponentConfigAttribute carries only text.
        // `typeid` of the object gives its most derived class, so a base's name does not find it.
        if (config && QualifiedName(typeid(*config)) == typeName) return config;
    }
    return nullptr;
}

}  // namespace fc::package
