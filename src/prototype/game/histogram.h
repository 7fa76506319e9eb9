/// One week's bar of the battle chart. It works out the week's destruction and adds it second by second; when next to
/// nothing is left of that, the monster dies or is reborn.
#pragma once

#include "prototype/game/monster_manager.h"

namespace fc::prototype {

/// What the bars of one battle share.
struct BattleTally {
    /// The destruction so far.
    int damgeNum = 0;
    int firstDamge = 0;
    int preDamgeNum = 0;
    int histogramCount = 0;
    /// How much the newest bar grows in a second. A bar that ends just after its week goes by its successor's.
    float rate = 0;
    bool isSuccess = false;
};

class Histogram : public Component {
public:
    /// The tally must outlive the bar.
    void HistogramUpdate(Monster& fighter, BattleTally& battle);

private:
    Routine Grow();
    void PlanWeek();
    void AddSecond();
    void DieOrRevive() const;

    Handle<Monster> monster;
    BattleTally* tally = nullptr;
    float damagePerSecond = 0;
    /// The week's destruction as a share of the first week's.
    float hisTop = 0;
};

}  // namespace fc::prototype
