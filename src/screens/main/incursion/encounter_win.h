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

    /// Cues for the two blows of the clash, which have no sounds of their own.
    static void playAtkSound1() {}
    static void playAtkSound2() {}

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
    /// `verdict` names the banner to show.
    void ShowResult(std::string_view verdict, const std::string& outcome, int prestige) const;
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
