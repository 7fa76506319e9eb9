/*
 * Fills one summoner's panel and routes its buttons: fire leads to the CommTip window, while train
 * and level-up both open the training window for the same summoner.
 */
#include "screens/management/staff/summ_info_panel.h"

#include "engine/base/log.h"
#include "framework/tr.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/staff/comm_tips.h"

namespace fc {

void SummInfoPanel::OnCreate() {
    WhenClicked("btnFire", [this] { AskToFire(); });
    WhenClicked("btnTrain", [this] {
        LogInfo("-- trainWin --");
        OpenTraining();
    });
    WhenClicked("btnLevelUp", [this] { OpenTraining(); });
}

void SummInfoPanel::OnEnable() {
    // A panel with no summoner bound yet skips the refresh, which would dereference it.
    if (summoner) UpdatePanelInfo();
}

void SummInfoPanel::InitPanelInfo(Summoner& shown) {
    InitSumm(shown);
    // TrainWin refreshes the panel through this link after training or a level-up.
    shown.summInfoPanel = Self();
    UpdatePanelInfo();
}

void SummInfoPanel::UpdatePanelInfo() const {
    ShowSummoner();
    Find("btnLevelUp/Ready").SetActive(CanLevelUp());
}

void SummInfoPanel::AskToFire() const {
    LogInfo("解雇");
    // With one summoner left, a tip replaces the firing window.
    if (SorcererController::summHiredDic.size() == 1) {
        Ui().ShowTips(Tr("魔神大人！请您冷静一些，这是您最后的员工啦！！"));
        return;
    }
    Ui().OpenWindow(WindowType::CommTip)->Get<CommTips>().GetSummAndSummPanel(*summoner);
}

void SummInfoPanel::OpenTraining() const {
    Ui().OpenWindow(WindowType::TrainWindow)->Get<TrainingScreen>().InitSumm(*summoner);
}

}  // namespace fc
