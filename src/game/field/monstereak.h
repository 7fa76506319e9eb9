/// A finished monster, from the judges' marks to the end of its incursion.
///
/// Each week sets its kill number and gives its card a bar. On every tick of that bar the card calls
/// `GoToAnotherZone` and `KillInRealTime`, lowers `fhp`, and then calls `DoDamageEnd`.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/leaderboard/rank_info.h"
#include "tables/records.h"

namespace fc {

class DamageCard;

/// The dressing of a monster's picture at one effect level: a layer behind it and one in front.
struct MonsterMaterial {
    /// Ends in the picture number, "_" and the level.
    std::string name;
    Sprite back;
    Sprite front;
    /// Off at level 0, where the picture stands alone.
    bool isEffectOn = false;
};

/// What the end of an incursion really paid.
struct IncursionResult {
    int coin = 0;
    int prestige = 0;
    int ratioPoints = 0;
    /// This monster took the zone. It is false too when another had taken it already.
    bool hasZoneFallen = false;
};

class Monstereak : public Component {
public:
    /// At or under this many hit points a monster is spent.
    static constexpr float kSpentHp = 0.01f;

    /// The roots of the pictures and of their dressings.
    static constexpr std::string_view spriteURL = "MonsterTexture/";
    static constexpr std::string_view matURL = "Grimorbit/";

    /// The percentages that the running any-time event gives the six attributes.
    static inline int hNum = 0, aNum = 0, dNum = 0, iNum = 0, sNum = 0, cNum = 0;

    /// The coin a kill that the latest incursion drew. What it paid in all is in its `result`.
    static inline float reRandom = 0;

    /// The newest monster repeats the race, personality and target of the one before it.
    static inline bool isSameToP = false;

    /// Unique in the field; see `Rename`.
    std::string name;
    Msize size = Msize::Default;
    /// The keys of its race, personality and present target.
    std::string kind;
    std::string sp;
    std::string tar;
    std::optional<SkillInfo> skill_A;
    std::optional<SkillInfo> skill_B;
    std::string birth;
    std::string death;

    int hp = 0;
    int atk = 0;
    int def = 0;
    int intell = 0;
    int spd = 0;
    int chr = 0;
    /// The present and the full hit points.
    float fhp = 0;
    float fmhp = 0;

    int imgIdx = 1;
    Sprite mhsprite;
    MonsterMaterial mspriteMaterial;

    /// What its skills give: bonuses in percent, and one revive to that percentage of its hit points.
    float skillReword_C = 0;
    float skillReword_P = 0;
    bool hasSkillReborn = false;
    float skillRebornValue = 0;
    bool isReborning = false;

    bool isAlive = true;
    bool isArrived = false;
    int weekAlive = 0;
    /// Its kills so far, kept up by `KillInRealTime` and never above the populations that it has met.
    int curTotalBlood = 0;
    IncursionResult result;

    /// Its card, and the card's container of weekly bars. The card sets both.
    Handle<Object> objD;
    Handle<Object> histoP;

    // ---- Creation

    void InitMonstereak(const MonstereakInfo& made);
    void RestoreMonstereak(const FieldMonsterInfo& saved);
    static void ForgetPrevious();

    /// Takes that picture of the race, at that effect level, and records it as seen. -1 draws either at random.
    void InitSprite(const std::string& mkind, int index, int matIdx);
    static int PictureCount(const std::string& mkind);
    static Sprite LoadPicture(const std::string& mkind, int index);
    static MonsterMaterial LoadMaterial(const std::string& mkind, int index, int matIdx);

    /// Takes the name or, if another monster has it, a numbered one. An empty name changes nothing.
    void Rename(const std::string& wanted);
    /// The result window's confirm: the monster sets out. It writes the journal and the event line, keeps the best
    /// monster, moves the tutorial to `Incursion` if it has not passed that, and saves. A second call does nothing.
    void ConfirmResult();
    /// Stores this monster if it is at least as good as the best so far, and gives the best.
    MonsterRankInfo RecordAsBest() const;

    // ---- The incursion

    bool IsGo() const { return isGo; }
    bool IsSpent() const { return fhp <= kSpentHp; }
    int Sum() const;
    Handle<DamageCard> Card() const;

    /// The weekly step.
    void DoDamge();
    /// Leaves a conquered zone for the next that still stands, if there is one.
    void GoToAnotherZone();
    void KillInRealTime(int perKillNum);
    /// True when the incursion has ended; the monster and its card are then destroyed. A spent monster that has a
    /// revive is offered it here, with the clock stopped.
    bool DoDamageEnd(int perKillNum);
    /// Ends the incursion if its zone and all those after it are conquered.
    bool EndIfStranded();
    /// Uses its revive.
    void Reborn();
    /// Revives it to that percentage of its hit points, with no animation.
    void Reborn(float percent);
    /// Marks it dead if its hit-point attribute is gone.
    void GetHurt();

    using SkillAction = std::function<void(const SkillInfo&, Monstereak&)>;
    void SkillCall(const std::optional<SkillInfo>& skill, const SkillAction& action);

    /// Opens the encounter window for it.
    void GetEncounter();
    /// The names of its race's rock, scissors and paper.
    std::string GetShiTou() const;
    std::string GetJianDao() const;
    std::string GetBuu() const;

    FieldMonsterInfo Record() const;
    void Save();

private:
    void TakeRecord(const MonstereakInfo& record);
    void NoteRepeat();
    void InitName(const std::string& nv);

    void ApplySkills();
    int FirstWeekKills() const;
    int NextWeekKills() const;
    void AddWeeklyBar();
    void MeetTrouble();

    void End();
    void SettleZone();
    void TakeZone();
    void PayCoin(const TarkingdomInfo& zone);
    void Report(const std::string& outcome) const;
    void ShowResult() const;

    /// The race, personality and target of the monster that was made last.
    static inline std::string kind_p, sp_p, tar_p;

    int idInSaveTable = 0;
    bool isGo = false;
    /// Restored in mid-incursion and not yet past a weekly step, which then takes up the saved week again.
    bool isFromSave = false;
    bool fisrtEncounter = true;
    /// Its own tick killed the zone's last inhabitant.
    bool hasEmptiedZone = false;

    /// `hp` as it was made. A skill that raises `hp` does not lengthen the bar.
    int mhp = 0;
    int killNum = 0;
    int firstWeekBlood = 0;
    /// The kills that ticks have really made; a weekly step counts its own into `curTotalBlood` in advance.
    int tickedKills = 0;
    /// The most that it can have killed: the populations of the zones, each as it found them.
    int popWhenArrive = 0;
    /// The target as it was when the monster was created or moved there.
    TarkingdomInfo TarInfo;
};

}  // namespace fc
