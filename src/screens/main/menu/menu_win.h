/// The pop-up menu that leads to the store, research, the records, the settings and the leaderboard.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class MenuWin : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace fc
