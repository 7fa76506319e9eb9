/*
 * Shows a zone's picture, name, population and defences, or tells why it can't be chosen, and
 * hands a confirmed zone to the plan. InfoTextUpdate keeps a copy of the zone, which Confirm
 * judges again, so it must run before the confirm button is of use.
 */
#include "screens/main/plan/tar_info_win.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/rules/incursion_formulas.h"
#include "screens/main/plan/incursion_win.h"
#include "screens/main/plan/tar_map.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

std::string ConqueredNotice() {
    LogInfo("该地区已被攻破");
    return Tr("魔神大人！该地区已被您攻破，请重新选择入侵地点！");
}

}  // namespace

void TarInfoWin::OnCreate() {
    WhenClicked("btnClose", [this] { Close(); });
    WhenClicked("btnConfirm", [this] { Confirm(); });
}

void TarInfoWin::InfoTextUpdate(const TarkingdomInfo& zone) {
    tarkingdomInfo = zone;
    const std::string& key = zone.tarkingdomName;
    const bool isUnlocked = ConfigController::GetTarZoneLockFlag(key);
    if (!isUnlocked) LogInfo("--- InfoTextUpdate ---");
    const auto [defences, weaknesses] = zone.UpdateDefineText();
    const std::string name = isUnlocked ? ConfigController::GetTarZoneNameByTarkingdomName(key)
                                        : Tr("魔神大人！该地区尚未解锁，请重新选择入侵地点！");

    Find<Image>("Landmark").sprite = ZonePicture(key);
    Find("Lock").SetActive(!isUnlocked);
    // Conquest outranks both the name and the locked notice.
    Find<Text>("textName").Set(zone.unlockedProcess == kFullyDestroyed ? ConqueredNotice() : name);
    Find<Text>("textPopulation").Set(isUnlocked ? std::to_string(zone.population) : Tr("？？？"));
    Find<Text>("textDefine")
        .Set(isUnlocked ? defences + "\n" + weaknesses : Tr("继续破坏前一个地区，才能找到来这里的路"));
    // On a locked zone the button merely acknowledges, since Confirm then does no more than close
    // the window.
    Find<Text>("btnConfirm/Text").Set(isUnlocked ? Tr("投放") : Tr("好的"));
}

void TarInfoWin::Confirm() {
    // The window closes whatever the outcome; only an unlocked zone that is not fully destroyed
    // goes on to the plan.
    Close();
    if (!ConfigController::GetTarZoneLockFlag(tarkingdomInfo.tarkingdomName)) return;
    if (tarkingdomInfo.unlockedProcess == kFullyDestroyed) return Ui().ShowTips(ConqueredNotice());
    PlanWindow().OperationOneDone(tarkingdomInfo.tarkingdomName);
}

void TarInfoWin::Close() { Ui().CloseWindow(WindowType::TarInfoWindow); }

}  // namespace fc
