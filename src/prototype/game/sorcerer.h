/// A staff member. During a making it ticks about once a second, moving the progress and now and then giving the
/// monster points; a lucky tick sets it ablaze for a while. Its work is in sorcerer_work.cpp.
#pragma once

#include <optional>

#include "prototype/core/records.h"
#include "prototype/game/monster_attributes.h"
#include "prototype/game/vzr_character.h"

namespace fc::prototype {

class Sorcerer : public VZRCharacter {
public:
    static constexpr int kTopLevel = 5;
    static constexpr float kFullExp = 100;
    /// The tag of the object that holds the seats.
    static constexpr std::string_view kParentTag = "Player";

    /// A bare figure, for the older way of creating staff.
    static Sorcerer& Create(const std::string& name) { return Spawn<Sorcerer>(name, kParentTag); }
    /// Takes over a table row, and finds the effects that its template carries.
    void Become(const SorcererConf& row);

    Sprite Picture() const;
    int Sumpower() const;
    /// The points of one contribution to that attribute.
    int ContributionTo(Attribute attribute) const;
    /// One free lesson. True when it has raised the level.
    bool GainExperience();
    void LogPowers() const;

    void MakeContributions();
    void StopMakeContributions();
    /// Four contributions to the phase window.
    void MakePhaseContributions();
    /// The older model of contributing, by the three powers. Nothing starts it any more.
    Routine MakeContributionStart();

    bool IsInSuperState() const { return superTicks.has_value(); }
    void LeaveSuperState();

    /// Swaps figure and costume behind a puff of smoke, if the template has them.
    void ShowUp();
    /// The puff alone, unless this member was the last to show up.
    void HideIn() const;

    /// The row that it was hired from.
    SorcererConf conf;
    /// Of its portrait among the staff manager's.
    int portraitKey = 0;
    VocationID vocation = VocationID::SpellSword;
    std::string strVocation;
    int wage = 0;
    float exp = 0;
    std::string skillname1;
    std::string skillname2;

    int moulding = 0;
    int spiritattach = 0;
    int initiation = 0;
    int training = 0;

    // The powers of the older model.
    int bloodPower = 0;
    int attackPower = 0;
    int defensePower = 0;
    int skillPower = 0;

private:
    void OnFirstFrame() override;

    void LevelUp();
    void PlayClip(std::string_view clip) const;
    void StartIdleAnim1() const { PlayClip("idle1"); }
    /// A fidget, between makings only.
    void StartIdleAnim2() const;
    void StartHatchAnim() const;
    void StopHatchAnim() const;
    void InitSmoke();
    void ShowOrHide() const;
    void SmokeHide() const { smoke->Hide(); }
    /// The "+N" that rises over the figure.
    void GetContributeEffect(Attribute attribute, int points) const;

    Routine MakeContributionStartEx();
    /// The seconds between two ticks.
    float DoContributeRate() const;
    Routine MakePhaseContributionStart();
    void Tick(float percent);
    void StepSuperState(int roll);
    NotifyDictionary DrawOlderContribution() const;
    std::optional<int> DrawPhaseContribution() const;
    void PostPercent(float percent);
    void PostPoints(NotifyDictionary points);

    static inline Handle<Sorcerer> showingUp;

    Handle<Object> workEffect;
    Handle<Object> smoke;
    Handle<Object> wear;
    RoutineHandle contribution;
    RoutineHandle phaseContribution;
    bool isDoContribute = false;
    /// The ticks spent in the super state, while it lasts.
    std::optional<int> superTicks;
};

/// Holds the attribute icons of the rising numbers. The seats lie on its object, so hiding that hides the staff.
class SorcererEx : public Component, public SceneInstance<SorcererEx> {
public:
    void DeclareFields(Fields& fields) override;

    std::array<Sprite, kAttributeCount> icons;

private:
    void OnCreate() override { BecomeInstance(); }
};

}  // namespace fc::prototype
