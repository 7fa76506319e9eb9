/*
 * Runs the prestige recruitment, with a shortcut for the tutorial. Normally the base class
 * charges, waits and announces, and the pool is drawn only when the player goes to choose. In the
 * tutorial a click on go fills the pool and opens the hiring window at once.
 */
#include "screens/management/staff/pre_hire_win.h"

#include "engine/base/random.h"
#include "framework/tr.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/management/staff/hire_win.h"
#include "screens/management/staff/hiring_tutorial.h"

namespace fc {
namespace {

/// The window slides in first.
constexpr float kUnfoldDelay = 0.5f;

}  // namespace

void PreHireWin::ScrollShow() {
    // Until it has a target the mask takes every touch.
    Find("Mask").SetActive(IsHiringTutorial());
    Unfold(kUnfoldDelay).OnComplete([this] {
        GuideHiringTo(Find<RectMaskControl>("Mask"), Find(PrestigePlaces().front().button));
    });
}

void PreHireWin::HireStart(const RecruitPlace& place) {
    if (!IsHiringTutorial()) return RecruitWin::HireStart(place);
    // The tutorial's candidates are default draws, with no roll. Nothing is spent or stored on
    // this path, hence the empty refund below.
    SorcererController::instance->PreHireSummoner(kCandidates, [] { return CandidateDraw(); });
    HireWin::Open({});
    Tutorial::ShowLine(guide_line::kCandidates);
}

std::string PreHireWin::AnnounceApplicants(const RecruitPlace&) { return Tr("共有三位应聘者响应招募"); }

void PreHireWin::GatherApplicants(const RecruitPlace& place) {
    SorcererController::instance->PreHireSummoner(
        kCandidates, [&] { return place.RandomHireData(Random::Range(0, RecruitPlace::kRolls)); });
}

}  // namespace fc
