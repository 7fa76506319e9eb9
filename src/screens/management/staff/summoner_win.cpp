/*
 * Runs the staff window: on enable it refreshes the seat and wage totals and points the hiring
 * tutorial at the prestige button. Summoner panels are added one at a time by InitSummInfoPanel,
 * and the recruit buttons open their windows unless the controller's seat check stops them.
 */
#include "screens/management/staff/summoner_win.h"

#include "engine/base/log.h"
#include "engine/widgets/text.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/staff/hiring_tutorial.h"
#include "screens/management/staff/summ_info_panel.h"

namespace fc {
namespace {

// Shared by the click handler and the tutorial, which must address the same button.
constexpr std::string_view kPrestigeButton = "recruitBkg/btnRecruit1";
/// With more panels than these, the list covers the ornament behind it, and then the hint.
constexpr size_t kPanelsAboveOrnament = 1;
constexpr size_t kPanelsAboveHint = 2;

void OpenRecruitment(WindowType window, std::string_view trace) {
    if (SorcererController::instance->IsSeatsLess()) return;
    LogInfo("{}", trace);
    Ui().OpenWindow(window);
}

}  // namespace

void SummonerWin::OnCreate() {
    WhenClicked(kPrestigeButton, [] { OpenRecruitment(WindowType::PreHireWindow, "威望招募界面"); });
    WhenClicked("recruitBkg/btnRecruit2", [] { OpenRecruitment(WindowType::DiaPreHireWindow, "血钻招募"); });
    WhenClicked("recruitBkg/btnClose", [] {
        Ui().CloseBehindShadow(WindowType::SummonerWindow);
        Ui().SetWinActiveStatus(WindowType::SummonerWindow, false);
    });
}

void SummonerWin::OnEnable() {
    InitOrUpdateText();
    GuideHiringTo(Find<RectMaskControl>("Mask"), Find(kPrestigeButton));
}

void SummonerWin::InitOrUpdateText() {
    const size_t hired = SorcererController::summHiredDic.size();
    Find<Text>("sorcererCanBeHire/Text").Set(fmt::format("{}/{}", hired, SorcererController::instance->seats.size()));
    Find<Text>("monthSumWage/Text").Set(PayDayWage(SorcererController::GetSummWageSum()));
    // One panel shows both, two hide the ornament and three hide the hint too.
    Find("staffBkg/Vacancy").SetActive(hired <= kPanelsAboveOrnament);
    Find("staffBkg/Hint").SetActive(hired <= kPanelsAboveHint);
}

void SummonerWin::InitSummInfoPanel(Summoner& summoner) {
    // The controller's `summInfoPanel` is the template to copy; InitPanelInfo stores the copy in
    // the summoner's own field of that name.
    Object& panel = SorcererController::instance->summInfoPanel->Clone(Find("staffBkg/ScrollView/Viewport/Content"));
    panel.Get<SummInfoPanel>().InitPanelInfo(summoner);
}

}  // namespace fc
