/// The store's real-name and play-time check. Until it passes, a button that covers the game offers to run it again.
#pragma once

#include "engine/scene/component.h"

namespace fc::framework {

/// Sits on the compliance button and makes it known to the boot.
class AntiaddictionButtonManager : public Component {
public:
    static inline Handle<Button> antiaddictionButton;

private:
    void OnCreate() override;
};

/// Sets the SDK up and starts it for this player.
void InitAntiaddiction();

/// The player's identifier for the check: the time of the first launch, in ticks of 100 ns since the year 1.
std::string GetPlayerGuid();

}  // namespace fc::framework
