/// The rows of the world outside the workshop: zones, random events, encounters and how an incursion ends.
#pragma once

#include "framework/tr.h"
#include "tables/enums.h"
#include "tables/library/config_base.h"

namespace fc {

/// A target zone, keyed by its name, with what the player has done to it.
struct TatkingdomConfig : IModel {
    bool isUnlocked = false;
    /// The destruction progress at which the next zone opens.
    int willUnlock = 0;
    std::string nextTar;
    int population = 666;
    int populationStart = 666;
    /// The destruction progress, 0 to 100.
    int unlockedProcess = 0;
    /// The caption of the defences, then in step: race key, strength, whether revealed, and the text shown.
    std::string defMracesName = Tr("针对");
    std::vector<std::string> defMraces;
    std::vector<float> defMraceValues;
    std::vector<bool> defMraceUnlocks;
    std::vector<std::string> defMraceVisable;
    /// The same for the weaknesses.
    std::string weaknessName = Tr("弱点");
    std::vector<std::string> weakness;
    std::vector<float> weakValues;
    std::vector<bool> weaknessUnlocks;
    std::vector<std::string> weaknessVisable;
    /// The base defence. Changes that wear off are never stored.
    int defineValue = 100;
    /// The destruction progress that brings the player fame, and whether it has.
    int bragTime = 50;
    bool bragFlag = false;
    std::string name_cns;
    std::string name_en;

    FC_ROW_FIELDS(isUnlocked, willUnlock, nextTar, population, populationStart, unlockedProcess, defMracesName,
                  defMraces, defMraceValues, defMraceUnlocks, defMraceVisable, weaknessName, weakness, weakValues,
                  weaknessUnlocks, weaknessVisable, defineValue, bragTime, bragFlag, name_cns, name_en)
};

/// A random event of any phase.
struct EventConfig : IModel {
    std::string eventName;
    /// The weight in a draw.
    float rate = 1;
    std::string descScroll;
    std::string eventDesc = Tr("随便写一点");
    int durTime = 0;
    UIEffectType uiEffectType = UIEffectType::None;
    /// The race and the zone that the event concerns, if any.
    std::string mkind;
    std::string tarkingdom;
    /// The positive effects, in step: target, percentage and value.
    std::vector<EffectTar> pEfTarList;
    std::vector<FloatPair> effectPecValue;
    std::vector<FloatPair> pEffectZone;
    /// When false, every second draw that lands on the event comes to nothing.
    bool isContinual = true;
    std::vector<EffectTar> nEfTarList;
    std::vector<FloatPair> nEffectZone;

    FC_ROW_FIELDS(eventName, rate, descScroll, eventDesc, durTime, uiEffectType, mkind, tarkingdom, pEfTarList,
                  effectPecValue, pEffectZone, isContinual, nEfTarList, nEffectZone)
};

struct EventsHatchConfig : EventConfig {
    EventsHatchConfig() { eventName = Tr("制造阶段事件"); }
};

struct EventsIncursionConfig : EventConfig {
    EventsIncursionConfig() { eventName = Tr("入侵阶段事件"); }
};

struct EventsAllTimeConfig : EventConfig {
    EventsAllTimeConfig() { eventName = Tr("全局阶段事件"); }

    Msize msize = Msize::Default;

    FC_ROW_FIELDS(eventName, rate, descScroll, eventDesc, durTime, uiEffectType, msize, mkind, tarkingdom, pEfTarList,
                  effectPecValue, pEffectZone, isContinual, nEfTarList, nEffectZone)
};

/// What one side of an encounter calls rock, scissors and paper.
struct EncounterMovesConfig : IModel {
    std::string shitou = Tr("石头");
    std::string jiandao = Tr("剪刀");
    std::string buu = Tr("布");
};

/// The monster's side of an encounter, keyed by race.
struct MEncounterConfig : EncounterMovesConfig {
    /// The chance to escape, in percent.
    float esprate = 100;

    FC_ROW_FIELDS(esprate, shitou, jiandao, buu)
};

/// The hero's side of an encounter, keyed by the kind of hero.
struct WEncounterConfig : EncounterMovesConfig {
    /// Added to the monster's chance to escape.
    float espex = 0;
    std::vector<std::string> nameList;

    FC_ROW_FIELDS(espex, nameList, shitou, jiandao, buu)
};

/// A death text, a victory text or both; "_name" stands for the monster's name.
struct MonsDeathAndWinConfig : IModel {
    bool isHolyPunished = false;
    std::string howDie = Tr("英勇就义");
    bool isLuckyWin = false;
    std::string howWin = Tr("大杀四方");

    FC_ROW_FIELDS(isHolyPunished, howDie, isLuckyWin, howWin)
};

}  // namespace fc
