/// The components of the screens that a layout may name.
#pragma once

namespace fc {

class ComponentRegistry;

/// Registers all three areas below.
void RegisterScreenComponents(ComponentRegistry& registry);

/// The window registry, HUD, backdrop, tips, tutorial, menu, imps, title and story.
void RegisterWorkshopComponents(ComponentRegistry& registry);
/// The plan, the making and the incursion.
void RegisterMakingComponents(ComponentRegistry& registry);
/// Staff, research, stores, records, the yearly award and bankruptcy.
void RegisterManagementComponents(ComponentRegistry& registry);

}  // namespace fc
