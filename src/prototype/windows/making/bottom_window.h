/// The bottom HUD: the three function buttons, and the panel that follows a making to its end. For the battle that
/// panel gives way to the damage panel.
#pragma once

#include "prototype/windows/making/damage_panel.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class BottomWindow : public Window, public SceneInstance<BottomWindow> {
public:
    /// Refuses with a tip, and puts the making window away, from the start of a making to the result of its battle.
    bool RefusesNewMaking() const;
    // These clear what the last monster left on the panels.
    void ResetAttibutesText() const;
    void ResetMonsterImg() const;
    void ResetTempAttributes() { totals = {}; }
    /// The member in slot 1 gives hit points to start with, the one in slot 2 attack.
    void SetMainSorcerer(Sprite portrait, int slot);
    void AttributesImgShake(Attribute attribute);
    void ToBattle();
    /// Only a trace: every making is offered its event.
    static void CanShowEventBar();

    DamagePanel& Battle() const { return Find<DamagePanel>("objDamage"); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void WireFunctionButton(std::string_view name, std::string trace, Action action);
    void PressCreate() const;

    void MonsterBaseAttribuesUpdate(const NotifyEvent& event);
    void MonsterAttributesUpdate(const NotifyEvent& event);
    void SliderUIUpdate(const NotifyEvent& event);
    void SendMonsterAttributes(const NotifyEvent& event);

    void EnterPhase(int phase, int candle);
    void ShowProgress(float share) const;
    void MonsterAttributesUpdateEx() const;
    Routine FinishMaking();
    void SetAttributes();

    /// The choices of the latest making; its values are filled in when it ends.
    MonsterAttributes monster;
    /// The running totals of a making.
    AttributeValues totals{};
    /// Runs 1, 2, 3 and back to 1 as the first three candles are lit.
    int curPhase = 1;
    /// From the end of a making to the result of its battle.
    bool hasMonsterUnderway = false;
    std::array<Tween, kAttributeCount> iconJumps;
};

}  // namespace fc::prototype
