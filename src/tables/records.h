/// The plain records that table lookups fill and that the rules and the screens pass around, by value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tables/enums.h"
#include "tables/library/config_base.h"

namespace fc {

/// A skill of a summoner or a monster.
struct SkillInfo {
    SkillInfo();

    std::string skillName;
    SkillLevel skillLevel = SkillLevel::Default;
    /// The position, from 1, in the table of its grade; -p for position p in the demon-lord skill table.
    int skillTableId = 0;
    int durTime = 0;
    /// The chance in percent that giving the skill to a monster succeeds.
    float rate_s = 0;
    std::vector<EffectTar> effectTars;
    std::vector<int> effectValue;
    /// A percentage for each target, drawn when the skill is made.
    std::vector<float> effectPrecValue;
};

/// A candidate, a member of staff or a demon lord.
struct SummonerInfo {
    static constexpr int kFemale = 0;
    static constexpr int kMale = 1;

    SummonerType summonerType = SummonerType::DEFUALT;
    std::string name;
    /// Demon lords count as `kFemale`.
    int sex = kFemale;
    std::string vocationName;
    int vocationLevel = 0;
    int summLevel = 0;
    int curExp = 0;
    int abtMould = 0;
    int abtSpiritAttach = 0;
    int abtInitiation = 0;
    int abtTraining = 0;
    FloatPair abtMouldUp;
    FloatPair abtSpiritAttachUp;
    FloatPair abtInitiationUp;
    FloatPair abtTrainingUp;
    std::optional<SkillInfo> skill_A;
    std::optional<SkillInfo> skill_B;
    /// The deposit paid on hiring.
    int bookWage = 0;
    int skillCount = 0;
    SkillType skill_1 = SkillType::Default;
    SkillType skill_2 = SkillType::Default;
    MainPower mainPower = MainPower::Default;
    /// The monthly wage.
    int wage = 0;
    /// The experience needed and the price of a level-up, by level.
    std::vector<int> exprange;
    std::vector<int> levelUpPrice;
    int attributeup = 0;
    std::string desc;
    /// The ID of its row in the staff table; 0 for a candidate.
    int idInSaveTable = 0;
};

/// A monster: planned, being made, in the field or entered for an award. It also carries attribute gains.
struct MonstereakInfo {
    std::string monsName;
    int sumAttr = 0;
    int killNum = 0;
    Msize size = Msize::Default;
    /// The keys of its race, personality and target zone.
    std::string kind;
    std::string sp;
    std::string tar;
    std::string _kind;
    std::string _tar;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int intell = 0;
    int spd = 0;
    int chr = 0;
    float curHp = 0;
    int imgIdx = 0;
    int tableIdx = 0;
    int aliveWeeks = 0;
    int curKillNum = 0;
    std::optional<SkillInfo> skillInfo_A;
    std::optional<SkillInfo> skillInfo_B;
    /// The making's progress, 0 to 1.
    float processValue = 0;
    std::string birth;
    std::string death;
    /// The row of the strengthening method that the plan paid for; 0 for none.
    int strengthenId = 0;

    /// Blanks the plan. The name, the picture and the results stay.
    void Reset();
};

/// A monster in the field as it is saved: `hp` is its maximum, `curHp` what is left, `curKillNum` its kills so far.
struct FieldMonsterInfo : MonstereakInfo {
    /// The ID of its row in the monster table; 0 while it has none.
    int idInSaveTable = 0;
    /// The coin and prestige bonuses from its skills, in percent.
    float skillReword_C = 0;
    float skillReword_P = 0;
    /// Whether a revive is still unused, and the percentage of hit points that it gives back.
    bool hasSkillReborn = false;
    float skillRebornValue = 0;
    /// Whether the player has confirmed the result of its making.
    bool isConfirmed = true;
    /// Its hit-point attribute as skills have raised it, while `hp` stays the length of its bar; 0 when unknown.
    int raisedHp = 0;
};

struct pnMaterialEffect {
    EffectTar materialEffect = EffectTar::Default;
    int effectValue = 0;
};

/// An item of the store or the bag, with its effects rolled.
struct MaterialInfo {
    std::string materialName;
    int price = 0;
    bool isBag = false;
    std::vector<pnMaterialEffect> pEffects;
    std::vector<pnMaterialEffect> nEffects;
};

struct pnEventEffect {
    EffectTar effectTar = EffectTar::Default;
    int effectValue = 0;
    float effectPrecValue = 0;
};

/// A random event, with its effects rolled.
struct RandomEventInfo {
    std::string eventName;
    std::string eventDesc;
    int durTime = 0;
    RandomEventType eventType = RandomEventType::MakingPhase;
    UIEffectType uiEffectType = UIEffectType::None;
    /// The race and the zone that it concerns, if any.
    std::string mkind;
    std::string tarkingdom;
    std::vector<pnEventEffect> pEffect;
    std::vector<pnEventEffect> nEffect;
};

/// The strengthening chosen for a making; the two lists are in step.
struct StrengthenInfo {
    std::vector<EffectTar> effectTars;
    std::vector<float> effectValues;

    void Clear() { *this = {}; }
};

struct SkillBookInfo {
    std::string bookName;
    int pricePrestige = 0;
    int priceDiamond = 0;
    std::vector<SkillLevel> skillLevels;
    std::vector<float> rateList;
    int skillPos = 0;
};

/// A snapshot of a target zone.
struct TarkingdomInfo {
    std::string tarkingdomName;
    std::string nextTar;
    int population = 0;
    int populationStart = 0;
    /// The destruction progress at which the next zone opens, and the progress reached.
    int willUnlockedProcess = 0;
    int unlockedProcess = 0;
    int defineValue = 0;
    std::vector<TarkingdomName> willUnlockList;
    std::vector<std::string> defMraces;
    std::vector<float> defValues;
    std::vector<std::string> weakness;
    std::vector<float> weakValues;
    std::string defMracesName;
    std::vector<std::string> defMracesVis;
    std::vector<bool> defVis;
    std::string weaknessName;
    std::vector<std::string> weaknessVis;
    std::vector<bool> weakVis;

    /// Takes the other zone's name, population, progress and unlock list.
    void Init(const TarkingdomInfo& other);

    /// The defence line and the weakness line, as the zone table has them now.
    std::array<std::string, 2> UpdateDefineText() const;
};

/// A zone's defence or weakness line: "？？？" until its last entry is revealed, then the caption and the entries.
std::string RevealText(const std::string& caption, const std::vector<std::string>& texts,
                       const std::vector<bool>& revealed);

/// A rival lord's entry for a yearly award.
struct OtherPlayerInfo {
    std::string name;
    MonstereakInfo monstereakInfo;
};

}  // namespace fc
