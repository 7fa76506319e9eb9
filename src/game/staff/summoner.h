/// One member of staff, or a candidate waiting in the pool: its record, its growth, its work on a making and its
/// figure on the magic circle.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/rules/attributes.h"
#include "tables/records.h"

namespace fc {

class AudioSource;
class SpriteAnimator;

/// Name, level, abilities, skills (`skill_A`, `skill_B`), wage and experience (`curExp`) are those of the record.
class Summoner : public Component, public SummonerInfo {
public:
    /// The demon lords' art numbers begin here, well after those of the others.
    static constexpr int kFirstLordArt = 111;

    /// The chance out of 2000, each tick, of catching fire: the making's own and what an event adds.
    static inline int getFireRate = 0;
    static inline int getFireRateAdd = 0;
    static void ResetFireRates();

    TrueVoction tVoc = TrueVoction::Mage;
    /// The figure, the head, the portrait and the vocation's icon.
    Sprite imgSprite;
    Sprite imgHead;
    Sprite drawImg;
    Sprite vocImg;

    /// The caps on each ability at this level.
    int trainLimt = 0;
    int levelUpLimt = 0;
    /// The wage at the last pay day.
    int preWageInTable = 0;
    /// How many times in a row it has led a making; the leader pick counts it.
    int mainPowerUseCount = 0;
    /// Its panel in the staff window, which sets this. Firing destroys it.
    Handle<Object> summInfoPanel;

    void InitSumm(const SummonerInfo& record, int level);
    /// The digits of its object's name; they select its pictures.
    int ArtNumber() const { return artNumber; }
    /// The four abilities without bonuses.
    int SumPower() const;
    /// Updates its row in the staff table.
    void Save();

    // ---- Growth

    void InitOrUpdateAttributesLimt(int level);
    /// The experience that its level asks for; none at the top level.
    std::optional<int> ExpNeeded() const;
    /// Adds experience, with no cap, and saves.
    void GainExp(int amount);
    void LevelUp();

    // ---- Work

    void MakeContribution();
    void StopMakeContribution();
    /// Drops what belonged to the making that has ended, and takes the experience for it.
    void FinishMaking();
    bool IsDo() const { return ContributeCorStart.IsRunning(); }

    void PowerUpByRatioPoints();
    void ResetPowerUpValue() { ratioBonus = {}; }
    void SetEventAddValue(float percent, Ability ability);
    void ResetEventAddValue() { eventBonus = {}; }
    /// An ability with its ratio and event bonuses.
    int WorkingAbility(Ability ability) const;

    /// Tries to give the monster being made its first (`fs` 1) or second skill. A `tm` of 0 is drawn here, 1 to 100.
    void GiveOneSkill(const std::optional<SkillInfo>& skill, int fs, int tm);
    void SpBallStart();

    /// Takes the seat and appears.
    void SitOn(Object& seat);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    void InitFigure();
    void PlayClip(const std::string& clip);
    void MaybeFidget();
    void OpenTraining();
    void ShowGain(Attribute attribute, int gain);

    Routine Contribute(float perAdd);
    void UpdateFire();
    void SetOnFire(bool isOnFire);
    void Gain();
    Routine ThrowBalls();
    void ThrowBall();

    int artNumber = 0;
    PerAbility ratioBonus{};
    PerAbility eventBonus{};
    /// The running work and the running throw of spirit balls.
    RoutineHandle ContributeCorStart;
    RoutineHandle dspb;
    bool isPlayFire = false;
    int fireCount = 0;

    std::string idleAnim = "idle";
    std::string idleSpAnim = "idleSp";
    std::string hatchAnim = "hatch";
    /// Whether its special idle is a nap.
    bool snores = false;
    Handle<SpriteAnimator> spriteAnimator;
    Handle<AudioSource> audioSource;
    Handle<Object> manfire;
};

}  // namespace fc
