/// One week's bar on a monster's card. During its own week it ticks every second, and grows as the week's kills are
/// made.
#pragma once

#include "engine/scene/component.h"
#include "game/ports/scene_parts.h"
#include "game/rules/calendar.h"

namespace fc {

class DamagePlane;

class HistogramRect : public Component, public WeeklyBar {
public:
    void Init(int killNum, int weekAlive, int firstWeekBlood, Object& card) override;

private:
    void VauleUpdate();

    Handle<DamagePlane> ObjD;
    GameDate orgDate;
    int weekLive = 0;
    /// The week's kills.
    int topNum = 0;
    /// The height at which the week's kills are all made.
    float topValue = 0;
    Timer ticking;
};

}  // namespace fc
