/// The staff window: the seats taken, what a pay day costs, one panel a summoner and the way to both recruitments.
#pragma once

#include "screens/main/windows/window_roles.h"

namespace fc {

class SummonerWin : public Component, public StaffScreen, public StaffListScreen {
public:
    void InitOrUpdateText() override;
    void InitSummInfoPanel(Summoner& summoner) override;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace fc
