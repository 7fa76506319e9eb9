/// The enumerations that the tables, the rules and the screens share. Table files store their values as integers,
/// so members are only ever appended.
#pragma once

#include <string>

namespace fc {

/// What an effect of an event, a skill, an item or a strengthening method acts on.
enum class EffectTar {
    Default,
    Exp,
    Mould,
    SpiritAttach,
    Initiation,
    Training,
    MonsterHp,
    MonsterAtk,
    MonsterDef,
    MonsterInt,
    MonsterSpd,
    MonsterCharm,
    RewardCoin,
    RewardPrestige,
    MonsterAll,
    MakingSpeed,
    ZoneDefence,
    RandomBag,
    PlayerCoin,
    PlayerPrestige,
    MonsterCurHp,
    RampageRate,
    Revive,
};

enum class EffectType { Default, Buff, Debuff, Chaos };

/// The grade of a skill; `Default` means no skill.
enum class SkillLevel { Default, A, B, C, D, S };

enum class SkillType {
    Default,
    Test1,
    Test2,
    Test3,
    Test4,
    DemonLordMajesty,
    NaturalSelection,
    ScorchedEarth,
    EgoistParadise,
    HeavyLevies,
    DevourWorld,
    GreatCharm,
};

enum class MainPower { Default, ATK, DEF, HP, INT, SPD, CHR };

/// An attribute that a race is gifted in.
enum class Mgift { Hp, Atk, Def, Int, Spd, Charm };

enum class Msize { Default, Big, Mid, Small };
enum class Mkind { Default, Drg, Bst, Sk };

/// The grade of a race.
enum class MraceLevel { D, C, B, A, S };

/// The grade of a personality.
enum class MspLevel { None, D, C, B, A, S };

enum class Msp { Default, H_hp, H_spd, H_atk };
enum class RandomEventType { MakingPhase, IncursionPhase, GlobalPhase };
enum class UIEffectType { None, ScreenFlash, ScreenQuake, ScreenJitter, DeviceVibrate };
enum class DeathAndWinType { None, HolyPunished, LuckyWin };
enum class RankType { HatchNum, MonsterAbt, SummonerAbt };

/// A summoner's vocation. Those from `Diablo` on are the demon lords.
enum class SummonerType {
    DEFUALT,
    Pagan,
    BoneMaster,
    BlackBushi,
    BlackSage,
    Alchemy,
    Necromancer,
    DarkKnight,
    BlackMage,
    DemonWarlock,
    WITCH,
    Lich,
    DarkSuperintendent,
    DarkProphet,
    ChaosMagus,
    LichLord,
    DarkChampion,
    DarkMaster,
    SORCERER,
    SCHOLAR,
    Diablo,
    Levitan,
    Lucifer,
    Samaei,
};

/// The class that a vocation belongs to; it picks the vocation's icon.
enum class TrueVoction { Mage, Warlock, Sage, Warrior, DemonLord };

/// The language of the table set and of the name lists: Simplified Chinese, Traditional Chinese or English.
enum class LanguageType { Cn, Cnt, En };

enum class TarkingdomName { Default, SairenBarony, BellFederation, HymnForest };

enum class MaterialType {
    Default,
    ExpBook1,
    ExpBook2,
    ExpBook3,
    ExpBook4,
    ExpBook5,
    ExpBook6,
    ExpBook7,
    ExpBook8,
    ExpBook9,
    SummoningPrimer,
    SpiritAttachGuide,
    TrainingBigBag,
};

enum class SETarget { None, MakingMonster, IncursionMonster, Zone };

/// The four yearly awards; an award's row ID is its value plus one.
enum class YrType { Behemoth, GreatCharm, Frail, Cataclysm };

/// A member's own name ("S", "Mid", "ATK"); the number for a value that has no member.
std::string NameOf(SkillLevel value);
std::string NameOf(MainPower value);
std::string NameOf(Msize value);
std::string NameOf(MraceLevel value);
std::string NameOf(MspLevel value);
std::string NameOf(RandomEventType value);
std::string NameOf(UIEffectType value);
std::string NameOf(SummonerType value);

/// What the player reads for an effect's target, in the player's language.
std::string TextOf(EffectTar target);

}  // namespace fc
