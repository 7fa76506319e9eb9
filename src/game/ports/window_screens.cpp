/*
 * Looks up windows through the plugged-in UI, giving an empty handle without one.
 */
#include "game/ports/window_screens.h"

#include "game/game_controller.h"

namespace fc {

Handle<Object> FindWindow(WindowType type) {
    return GameController::UIController ? GameController::UIController->GetWindow(type) : nullptr;
}

}  // namespace fc
