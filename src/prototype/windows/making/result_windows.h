/// The two results of a making: the monster itself, and its battle.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/game/monster_attributes.h"
#include "prototype/windows/window.h"

namespace fc {
class Text;
}

namespace fc::prototype {

/// A window that asks the HUD for the finished monster, through the hub.
class ResultWindow : public Window {
protected:
    /// Listens for the monster from the first time on, and asks for it.
    void NotifacitionInit();
    virtual void MonsterAttributeUpdate(const MonsterAttributes& monster) = 0;

private:
    bool isListening = false;
};

/// The player names the monster and sends it to battle.
class CreationDoneWindow : public ResultWindow {
public:
    /// While it does, nothing may clear the screen: the monster that was paid for would be lost.
    static bool AwaitsName();

    /// For the older making flow.
    void MonsterAttributeUpdate0(const PhaseTotals& totals);

private:
    void OnCreate() override;
    void OnEnable() override { NotifacitionInit(); }
    void MonsterAttributeUpdate(const MonsterAttributes& monster) override;

    void Confirm() const;

    MonsterAttributes attributes;
};

/// Pays the same reward for a won and a lost battle, and takes the monster off the field.
class BattleDoneWindow : public ResultWindow {
public:
    /// Shows beside the target how much of its population was destroyed.
    void GetDamagePercent() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void MonsterAttributeUpdate(const MonsterAttributes& monster) override;

    /// The panel of a success, or that of a failure.
    Object& Outcome() const;
    /// Beside the target.
    Text& TargetNum() const;
    void RetireMonster(int damage) const;
    void SetReward() const;
};

}  // namespace fc::prototype
