/// One summoner's panel in the staff window, from which it is trained, levelled up or fired.
#pragma once

#include "screens/management/staff/summoner_view.h"

namespace fc {

class SummInfoPanel : public SummonerView {
public:
    void InitSumm(Summoner& shown) { summoner = shown; }
    /// Binds the panel and the summoner to each other.
    void InitPanelInfo(Summoner& shown);
    void UpdatePanelInfo() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    void AskToFire() const;
    void OpenTraining() const;
};

}  // namespace fc
