/*
 * Passes one registry through the three area functions, workshop first and management last.
 */
#include "screens/screen_components.h"

namespace fc {

void RegisterScreenComponents(ComponentRegistry& registry) {
    RegisterWorkshopComponents(registry);
    RegisterMakingComponents(registry);
    RegisterManagementComponents(registry);
}

}  // namespace fc
