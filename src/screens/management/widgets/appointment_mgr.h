/// The invitation to reserve the game at its store, which the boot shows until the player has answered it. A build
/// without a store page has nothing to invite to, and never shows it.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class AppointmentMgr : public Component {
private:
    void OnCreate() override;
    void Answer() const;

    Handle<Object> tip;
};

}  // namespace fc
