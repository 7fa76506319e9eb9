/*
 * Serves two confirmations with one component: the yearly award and the dismissal of a summoner.
 * The object's name decides which it is, for the Ok button and for the window to close.
 */
#include "screens/management/staff/comm_tips.h"

#include "engine/base/strings.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {

void CommTips::OnCreate() {
    WhenClicked("Frame/btnOk", [this] { Confirm(); });
    WhenClicked("Frame/btnNo", [this] { Close(); });
}

void CommTips::GetSummAndSummPanel(Summoner& target) {
    summoner = target;
    ShowSummoner();
}

void CommTips::SetActionOk(Action action) {
    // An empty action is ignored and leaves the earlier one in place.
    if (action) ActionOk = std::move(action);
}

void CommTips::SetActionNo(Action action) {
    if (action) ActionNo = std::move(action);
}

bool CommTips::IsAwardTip() const { return Contains(Self().name, NameOf(WindowType::YearRewordTip)); }

// Without a summoner set beforehand, Ok merely closes the tip.
void CommTips::Confirm() const {
    if (IsAwardTip()) {
        Ui().ShowYearReword();
    } else if (summoner) {
        SorcererController::instance->FireSummoner(*summoner);
    }
    Close();
}

void CommTips::Close() const { Ui().CloseWindow(IsAwardTip() ? WindowType::YearRewordTip : WindowType::CommTip); }

}  // namespace fc
