/// The leader pick, held twice in a making. The player chooses a summoner, who throws three attribute balls into the
/// cauldron and then tries to give the monster a skill.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/making/making.h"
#include "game/ports/window_screens.h"
#include "game/rules/attributes.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {

class LeaderFigure;
class Slider;
class Text;

class SkillTimeWin : public Component, public LeaderPickScreen {
public:
    bool IsFirstPick() const { return pick == LeaderPick::Mould; }
    /// The attributes that this pick raises, in the order of their throws.
    std::array<Attribute, SorcererController::commboMainPowerNum> Throws() const;
    Text& GainText(Attribute attribute) const;

    void UpdateTitleText(const std::string& title) const;
    /// Names the step that the leader is at. The skill's bar shows at every step but that of the attributes.
    void SetTextTotemgo(const std::string& text) override;
    void SetTextSkillGiven(const std::optional<SkillInfo>& skill) const;
    void ShowSkillInfo() const;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Moves on to the next hired seat, or with -1 to the one before.
    void Browse(int direction);
    void InitOrUpdateText();
    std::optional<SkillInfo> SkillOnOffer() const;
    bool IsTired() const;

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
};

}  // namespace fc
