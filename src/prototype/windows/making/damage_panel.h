/// The HUD's panel of a battle. It adds a bar to its chart every week, and watches for the battle's end.
#pragma once

#include "prototype/game/histogram.h"

namespace fc::prototype {

class DamagePanel : public Component {
public:
    /// Sends the newest monster against the zone of that name. A name that is no zone's is a lost battle.
    void Fight(std::string target, Action whenOver);
    /// Empties the chart and forgets the last battle.
    void Reset();

    const BattleTally& Tally() const { return tally; }
    const std::string& GetLiveTime() const;
    int GetHistogramCount() const { return tally.histogramCount; }
    void SetHistogramCount(int count) { tally.histogramCount = count; }

private:
    void OnFrame() override;

    Routine BattleLoop(std::string target, Action whenOver);
    void ResetScrollViewPos();
    void MoveScrollView();
    void AddBar(Monster& monster);

    BattleTally tally;
    RoutineHandle battle;
    /// How far the chart has slid to the left.
    float slid = 0;
    /// The week of the last bar.
    int preWeekNum = 0;
};

}  // namespace fc::prototype
