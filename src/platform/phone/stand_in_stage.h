/// Where the stand-ins for the phone's services show their cards and wait for later frames. Like the phone's own
/// screens it lies over the game, takes no notice of its pauses and outlives its scenes.
#pragma once

#include "engine/scene/component.h"

namespace fc::platform {

class StandInStage : public Component {
public:
    static StandInStage& Instance();

    RoutineHandle OnNextFrame(Action action);
    /// Covers the game with a card that counts down, then calls `onEnd`.
    void PlayAdvert(Action onEnd);
    /// Tells the player where a shared file lies.
    void ShowSharedFile(const std::string& path);

private:
    Object& ShowCard(std::string_view layout);
};

}  // namespace fc::platform
