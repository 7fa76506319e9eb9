/*
 * Keeps the one registry of framework components, which they enter from OnCreate. When a second of
 * a type is refused, the component itself lives on, but lookups do not give it.
 */
#include "framework/registry.h"

#include "common/format.h"
#include "common/log.h"
#include "common/type_registry.h"

namespace fc::framework {
namespace {

TypeRegistry<BrennicFrameworkComponent> components;

}  // namespace

void BrennicFrameworkComponent::OnCreate() { Game::RegisterComponent(this); }

// The match is by exact type, which lets the template overload cast the result without a check.
Handle<BrennicFrameworkComponent> Game::GetComponent(const std::type_info& type) { return components.Find(type); }

void Game::UnRegisterAllComponent() { components.Clear(); }

void Game::RegisterComponent(Handle<BrennicFrameworkComponent> component) {
    if (!component) return Log::Error("Framework component is invalid.");
    if (!components.Add(*component)) {
        Log::Error("Framework component type '{0}' is already exist.", FullTypeName(typeid(*component)));
    }
}

}  // namespace fc::framework
