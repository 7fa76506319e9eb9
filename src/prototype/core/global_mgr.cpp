/*
 * Creating this manager starts the prototype: four other managers are initialised, then the tables
 * are opened, then the staff pictures and templates are requested. OnCreate runs Init itself. The
 * opening zones are made apart from this, by DefaultHumanZoneInit, which reads the zone rows and
 * so needs that table loaded first.
 */
#include "prototype/core/global_mgr.h"

#include "prototype/core/assert_manager.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/game/npc_manager.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

constexpr int kStaffTemplates = 2;
constexpr size_t kOpeningZones = 2;

}  // namespace

void GlobalMgr::OnCreate() {
    AllScenesSingleton::OnCreate();
    // The base call destroys the object of a second copy; going on would initialise the managers
    // and open the tables again.
    if (!IsAlive()) return;
    DebugHelper::enableLog = true;
    Init();
}

void GlobalMgr::Init() {
    PlayerItemManager::Instance().Init();
    WindowManager::Instance().Init();
    TimeCtrl::Instance().Init();
    NPCManager::Instance().Init();

    DataManager& data = DataManager::Instance();
    data.Init();
    data.OpenSorcererDatabase();
    data.OpenHumanZoneDataBase();
    data.OpenMonsterCostDataBase();
    data.OpenMonsterMap();
    data.OpenMonsterSizeMap();
    data.OpenMakeWordsDataBase();
    data.OpenSorcererAttributeDatabase();
    data.OpenSorcererNameDatabase();
    data.OpenSorcererFNameDatabase();
    data.OpenVrzEventData();
    data.OpenMaterialDataBase();

    AssertManager::Instance().LoadSorcererSprite();
    AssertManager::Instance().LoadSorcererTemplates(kStaffTemplates);
}

void GlobalMgr::DefaultHumanZoneInit() {
    const auto& rows = DataManager::Instance().humanZoneData;
    HumanZoneManager& zones = HumanZoneManager::Instance();
    // A table with fewer than two rows gives fewer zones, and a zone is counted as unlocked only
    // if its creation reports success.
    for (size_t i = 0; i < std::min(kOpeningZones, rows.size()); ++i) {
        if (zones.CreateHumanZoneEx(rows[i])) ++zones.unlockedNum;
    }
}

}  // namespace fc::prototype
