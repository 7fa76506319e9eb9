/// The bottom panel of the older making flow, which counts four totals and stops twice for a phase. Nothing in the
/// game feeds it any more.
#pragma once

#include "prototype/game/monster_manager.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class BottomWindow0 : public Window {
public:
    /// Adds to the totals and the progress. Only exactly 40, 70 and 100 percent open a window.
    void PanelUpdate(const PhaseTotals& points, int percent);
    /// Hands the totals of the finished making to whichever result window shows.
    void SendMonsterAttribute() const;
    /// Adds a damage card for the newest monster.
    void CreateAndDamageChange() const;
    /// Starts wearing down the first monster, once.
    void DamageUpdate();
    /// The hub brings this panel nothing; its arrays are handed to it.
    void NotifacitionInit() {}

private:
    void OnCreate() override;

    Object& Cards() const { return Find("ScrollView/Viewport/Content"); }
    void ShowCards(bool isShown) const;
    void ShowCounters(bool withNumbers) const;
    void PahseTime();
    Routine WearDown(Handle<Monster> monster);

    int iPercent = 0;
    PhaseTotals totals{};
    PhaseTotals attribute4send{};
    bool hasStartedDamage = false;
    /// Kept for a roll of events that the panel never came to show.
    Handle<Object> rollEvents;
};

}  // namespace fc::prototype
