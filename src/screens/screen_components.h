/// The components of the screens that a layout may name.
#pragma once

namespace fc {

class ComponentRegistry;

/// Registers all four areas below.
void RegisterScreenComponents(ComponentRegistry& registry);

/// The window registry, HUD, backdrop, tips, tutorial, menu, imps, title and story.
void RegisterWorkshopComponents(ComponentRegistry& registry);
/// The plan, the making and the incursion.
void RegisterMakingComponents(ComponentRegistry& registry);
/// Staff, recruitment, training, wages, the yearly award and bankruptcy.
void RegisterStaffComponents(ComponentRegistry& registry);
/// Research, stores, records and the small widgets.
void RegisterStoreComponents(ComponentRegistry& registry);

}  // namespace fc
