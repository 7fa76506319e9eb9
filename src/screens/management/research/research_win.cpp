/*
 * Deals the table rows to the entries of two grids each time the window is enabled, and keeps the
 * timers of running research between showings. Rows are added first, then filled, and after that
 * the first showing takes up saved research and closes the window, while later ones scroll to the
 * top and may guide the tutorial. An entry's row changes from one showing to the next, which is
 * why timers are found by kind and row.
 */
#include "screens/management/research/research_win.h"
#include "platform/storage/stored_settings.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "screens/main/tutorial/rect_mask_control.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/research/research_goods.h"
#include "screens/management/research/research_tips.h"
#include "screens/management/research/totem_goods.h"
#include "tables/config_controller.h"
#include "tables/random_draws.h"

namespace fc {
namespace {

constexpr int kEntriesPerRow = 2;
constexpr float kGuideDelay = 0.3f;
constexpr int kTutorialPrestige = 200;
constexpr std::string_view kGrantedKey = "ResearchLessonPaid";

/// A lesson that is taken up after a quit gives no more, unless the player could not go on without.
void GrantTutorialPrestige() {
    // With the key stored and 200 prestige in hand nothing is given; with the key and 150 the
    // player gets 200 more and has 350. Without the key the grant comes whatever the player holds.
    if (platform::StoredSettings::HasKey(kGrantedKey) && GameController::curPrestige >= kTutorialPrestige) return;
    platform::StoredSettings::SetInt(kGrantedKey, 1);
    GameController::AddPrestige(kTutorialPrestige);
}

}  // namespace

std::vector<Handle<ResearchGoods>> ResearchGrid::Entries() const { return content->AllInChildren<ResearchGoods>(true); }

// Rounds up to whole rows: 5 open entries need (5 + 2 - 1) / 2 = 3 rows. With none open, the
// grid's least number of rows remains.
int ResearchGrid::RowsWanted(int openCount) const {
    return std::max(leastRows, (openCount + kEntriesPerRow - 1) / kEntriesPerRow);
}

// The first row must exist, since it is what gets cloned. Each copy hides its heading.
void ResearchGrid::AddRows(int openCount) const {
    while (content->ChildCount() < RowsWanted(openCount)) content->Child(0).Clone(*content).Find("textMonster").Hide();
}

void ResearchGrid::Fill(const std::vector<int>& open, const std::vector<int>& unlocked) const {
    const int openCount = static_cast<int>(open.size());
    // AddRows must have run for this list, or there could be fewer places than open rows. With 3
    // rows and 3 open entries there are 6 places, so up to 3 unlocked ones are added. With nothing
    // open, only the least rows are used, however many exist.
    const int places = (open.empty() ? leastRows : content->ChildCount()) * kEntriesPerRow;

    std::vector<int> dealt = DrawDistinct(open, openCount);
    // Unlocked rows are dealt as negative numbers, which is how GetIdx tells them apart.
    for (const int row : DrawDistinct(unlocked, places - openCount)) dealt.push_back(-row);
    for (size_t i = 0; const auto& entry : Entries()) {
        entry->Self().SetActive(i < dealt.size());
        if (i < dealt.size()) entry->GetIdx(dealt[i++]);
    }
    // Entries are filled in order, so a row whose first item is empty has nothing to show and is
    // hidden whole.
    for (const auto& row : content->Children()) row->SetActive(row->Find("Item1").IsActive());
}

void ResearchWin::OnCreate() {
    WhenClicked("ResearchPanel/btnClose", [] { Ui().CloseBehindShadow(WindowType::ResearchWindow); });
}

void ResearchWin::OnEnable() {
    InitDispositionPanel();
    InitRacePanel();
    SetMspIdx();
    SetMraceIdxEx();
    // The flag is set as it is read, so this branch runs on the first showing only. The entries
    // need their rows by now, because each resumes the row it was dealt.
    if (!std::exchange(inited, true)) {
        TakeUpSavedResearch();
        Ui().CloseWindow(WindowType::ResearchWindow);
        return;
    }
    Find<ScrollView>("ResearchPanel/Scroll").ScrollToTop();
    maskControl->Self().SetActive(IsResearchLesson());
    maskControl->ResetTarget(0, 0);
    if (IsResearchLesson()) guideDelay = Animate().Delay(kGuideDelay, [this] { GuidShow(); });
}

void ResearchWin::InitDispositionPanel() const {
    personalities.AddRows(static_cast<int>(ConfigController::GetMspAvLockedIdList().size()));
}

void ResearchWin::InitRacePanel() const {
    const int openCount = static_cast<int>(ConfigController::GetMRaceAvlockedIdList().size());
    LogInfo("--- tmList ---{}", openCount);
    LogInfo("--- num ---{}", races.RowsWanted(openCount));
    races.AddRows(openCount);
}

void ResearchWin::SetMspIdx() const {
    personalities.Fill(ConfigController::GetMspAvLockedIdList(), ConfigController::GetMspUnlockedIdList());
}

void ResearchWin::SetMraceIdxEx() const {
    races.Fill(ConfigController::GetMRaceAvlockedIdList(), ConfigController::GetMRaceUnlockedIdList());
}

/// Every open row has one entry, and this runs once a scene, so each running research gets exactly one timer.
void ResearchWin::TakeUpSavedResearch() const {
    for (const auto& entry : Self().AllInChildren<ResearchGoods>()) entry->BeginResearchFromSave();
    Self().TryGetInChildren<TotemGoods>()->GetReSave();
}

// A first request creates an idle timer. The key uses the entry's dynamic type, so race row 3 and
// personality row 3 stay apart, and a map's references stay valid while other timers are added.
Timer& ResearchWin::FinishTimer(const ResearchGoods& entry, int row) { return finishTimers[{typeid(entry), row}]; }

void ResearchWin::GuidShow() const {
    for (const auto& entry : races.Entries()) {
        // The match is on the translated name shown by the entry, so the grid must be filled
        // before this runs.
        if (!entry->IsOnOffer() || !Contains(entry->Find<Text>("itemName").Value(), Tr("不死族"))) continue;
        GrantTutorialPrestige();
        maskControl->GuideTo(entry->Find("Bkg"));
        return;
    }
    // The game was left between the lesson's research and its tip.
    maskControl->Self().Hide();
    EndResearchLesson();
}

void ResearchWin::DeclareFields(Fields& fields) {
    fields("raceContent", races.content);
    fields("dispositionContent", personalities.content);
    fields("maskControl", maskControl);
}

}  // namespace fc
