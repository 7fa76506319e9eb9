/*
 * Finds the cauldron's stages on GameController's object, giving an empty handle if either is
 * missing.
 */
#include "screens/main/windows/window_roles.h"

#include "game/game_controller.h"

namespace fc {

Handle<CauldronStages> FindCauldron() {
    const Handle<Object> cauldron = GameController::instance->HatchAnim;
    return cauldron ? cauldron->TryGet<CauldronStages>() : nullptr;
}

}  // namespace fc
