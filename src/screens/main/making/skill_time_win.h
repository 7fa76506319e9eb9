/// The leader pick, held twice in a making. The player chooses a summoner, who throws three attribute balls into the
/// cauldron and then tries to give the monster a skill.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/making/making.h"
#include "game/ports/window_screens.h"
#include "game/rules/attributes.h"

namespace fc {

class LeaderFigure;
class Slider;

class SkillTimeWin : public Component, public LeaderPickScreen {
public:
    void SetTextTotemgo(const std::string& text) override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Moves on to the next hired seat, or with -1 to the one before.
    void Browse(int direction);
    void InitOrUpdateText();
    std::optional<SkillInfo> SkillOnOffer() const;
    bool IsTired() const;
    bool IsFirstPick() const { return pick == LeaderPick::Mould; }
    Object& GainPanel() const;

    void Appoint();
    /// Counts the leader's turns in a row, and tells whether this one finds it tired.
    bool TakeTurn();
    Routine Perform(bool isTired);
    Routine SetSkillToSumm();
    void Finish();

    Handle<Object> summPanel;
    Handle<Object> tutomGo;
    Handle<LeaderFigure> figure;
    Handle<Object> skillGiven;
    Handle<Slider> skillGivenSlider;

    LeaderPick pick = LeaderPick::Mould;
    /// The summoner on show, and its seat.
    Handle<Summoner> summoner;
    int summIdx = 0;
    /// The leader who was confirmed last, in either pick.
    Handle<Summoner> summMould;
    MonstereakInfo gains;
};

}  // namespace fc
