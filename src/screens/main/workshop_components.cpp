#include "engine/scene/component_registry.h"
#include "screens/screen_components.h"

namespace fc {

void RegisterWorkshopComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace fc
