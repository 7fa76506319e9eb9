#include "screens/screen_components.h"

namespace fc {

void RegisterScreenComponents(ComponentRegistry& registry) {
    RegisterWorkshopComponents(registry);
    RegisterMakingComponents(registry);
    RegisterStaffComponents(registry);
    RegisterStoreComponents(registry);
}

}  // namespace fc
