/// Names that are reserved for things the prototype never got round to. None of them has any behaviour.
#pragma once

#include "prototype/core/records.h"
#include "prototype/core/singleton.h"

namespace fc::prototype {

class HumanZone;

class AnimiationManager : public AllScenesSingleton<AnimiationManager> {};
class ButtonMainBkgClick : public Component {};
class Character : public Component {};
class EventSystem : public Component {};
class GameInit : public OneSceneSingleton<GameInit> {};
class SorcererPool : public AllScenesSingleton<SorcererPool> {};
class TextNumSroll : public Component {};
class VZREventSystem : public Component {};

struct TestC {
    int effectTar = 0;
    Vec2 zone{0};
};

struct Def {
    std::string race;
    int effect = 0;
};

struct ToBeUnLock {
    std::string zoneId;
    int whenBe = 0;
};

struct NormalPanel {
    Handle<Object> panel;
    Handle<Object> imgMonster;
    int timeAlive = 0;
    int damageNum = 0;
};
using SuccessPanel = NormalPanel;

// A fuller record book than the list of hires.

struct VRZTime {
    std::string year;
    std::string month;
    std::string week;
};

struct HatchStartRec : VRZTime {
    std::string race;
    std::string size;
    std::string disposition;
};

struct HatchDone : VRZTime {
    std::string name;
};

struct BattleProcess : VRZTime {
    Handle<HumanZone> humanZone;
};

struct VRZRec {
    std::vector<HireRec> hireAndFireRec;
    std::vector<HatchStartRec> hatchStartRec;
    std::vector<HatchDone> hatchDone;
    std::vector<BattleProcess> battleProcess;
};

}  // namespace fc::prototype
