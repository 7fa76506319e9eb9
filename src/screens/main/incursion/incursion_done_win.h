/// Tells how an incursion went and what it paid. Its confirm rolls for new research, moves the tutorial on and, once
/// the last zone has fallen, offers a new cycle.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/ports/window_screens.h"

namespace fc {

class IncursionDoneWin : public Component, public IncursionResultScreen {
public:
    void InitInfo(const Monstereak& monster) override;
    void SetAndShowTextRePowerPoin(int points) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowMonster(const Monstereak& monster) const;
    void ShowZone(const std::string& tar, int progress) const;
    /// A reward of 0 is left out.
    void ShowReward(const std::string& name, int amount) const;
    /// True when something new was learnt of the zone.
    bool RollForIntelligence(const std::string& tar, int progress);
    void Confirm() const;

    /// The incursions that each zone has withstood since the scene loaded.
    std::map<std::string, int> tarBeAtked;
    bool hasZoneFallen = false;
};

}  // namespace fc
