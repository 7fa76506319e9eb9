/// A question with a yes and a no. On the window YearRewordTip the yes starts the award ceremony; on any other it
/// fires the summoner that the window shows.
#pragma once

#include "screens/management/staff/summoner_view.h"

namespace fc {

class CommTips : public SummonerView {
public:
    /// Names the summoner to fire, whose panel goes with it.
    void GetSummAndSummPanel(Summoner& target);

    /// These only keep the callback, unless it is empty.
    void SetActionOk(Action action);
    void SetActionNo(Action action);

private:
    void OnCreate() override;

    bool IsAwardTip() const;
    void Confirm() const;
    void Close() const;

    Action ActionOk;
    Action ActionNo;
};

}  // namespace fc
