/*
 * Runs the calendar as one routine that waits out a week, advances the date, and then acts on the
 * new one: the costume in the first month, the award in the third. A stop ends the routine in the
 * middle of a week and clears isYearTime, while the date itself stays. What the new date sets off
 * may stop the clock as well, so the loop checks for that before it begins another week.
 */
#include "prototype/game/time_ctrl.h"

#include "prototype/core/notifacition_center.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {
namespace {

constexpr int kWeeksInMonth = 4;
constexpr int kMonthsInYear = 12;
constexpr int kAwardMonth = 3;
constexpr int kAwardWeek = 3;
constexpr char kCostumedSorcerer[] = "度玛";

}  // namespace

void TimeCtrl::TimeElapse() {
    if (!IsElapsing()) weeks = StartRoutine(TimeElapseStart());
}

void TimeCtrl::StopTimeElapse() {
    weeks.Stop();
    if (const auto top = TopWindow::Instance()) top->TimeGlassStop();
    isYearTime = false;
}

Routine TimeCtrl::TimeElapseStart() {
    do {
        if (const auto root = CRootCrl::Instance()) root->ShowOrHideMysteryStore(monthNum);
        if (const auto top = TopWindow::Instance()) top->TimeGlassStart();
        co_await WaitSeconds(kElapseSec);

        AdvanceDate();
        ShowUpInFirstMonth();
        const auto root = CRootCrl::Instance();
        if (root && isYearTime && monthNum == kAwardMonth && weekNum == kAwardWeek) root->TimeToReword();
    } while (IsElapsing());
}

void TimeCtrl::AdvanceDate() {
    // Week 4 of month 12 in year 1 becomes month 13, then month 1 of year 2; the week goes through
    // 0 to 1.
    if (weekNum >= kWeeksInMonth) {
        ++monthNum;
        weekNum = 0;
    }
    if (monthNum > kMonthsInYear) {
        ++yearNum;
        monthNum = 1;
        isYearTime = true;
    }
    ++weekNum;
    NotifacitionCenter::GetInstance().PostNotification(
        {.type = NotifyType::TIME_UI, .param = {yearNum, monthNum, weekNum}, .sender = this});
}

// The costume goes on in the second week and comes off in the third.
void TimeCtrl::ShowUpInFirstMonth() const {
    if (monthNum != 1 || (weekNum != 2 && weekNum != 3) || TopWindow::IsMaking()) return;
    if (const auto sorcerer = SorcererManager::Instance().TryGetSorcerer(kCostumedSorcerer)) sorcerer->ShowUp();
}

}  // namespace fc::prototype
