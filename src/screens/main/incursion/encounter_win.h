/// A hero blocks a monster's way. The player answers with one of the monster's three moves, or tries to run away.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/ports/window_screens.h"
#include "screens/main/incursion/duel.h"

namespace fc {

class EncounterWin : public Component, public EncounterScreen {
public:
    void GetMonster(Monstereak& met) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void DrawHero();
    void InitOrUpdateText() const;

    void ChooseMove(Move move);
    void BattleStart();
    void BattleWin();
    void BattleDraw();
    void BattleLose();
    /// Notes a wound of that share of the full hit points, and describes it.
    std::string Wound(int percent);
    /// `reward` is the prestige to boast of, if any.
    void ShowResult(const std::string& outcome, int reward) const;
    void RunAway();
    void Close();

    Handle<Monstereak> monstereak;
    Duellist monster;
    Duellist warrior;
    /// The kind of hero, which is the key of its row.
    std::string warriorKind;
    bool hasOnClicked = false;
    /// The monster's hit points after the outcome, if that costs any.
    std::optional<float> hpEndv;
};

}  // namespace fc
