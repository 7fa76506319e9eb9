/*
 * Carries a candidate from the recruiting place into the staff, and lets a member be dismissed. A
 * visit adds candidates to the shared sorcererData and opens the pool, which pages through that
 * list. Hire runs its checks, creates the member, takes the wage and passes the member to the
 * staff window, which strikes the candidate off the list. Firing goes by the name of the member on
 * show in the staff carousel.
 */
#include "prototype/windows/staff/hiring_windows.h"

#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/staff/sorcerers_window.h"
#include "prototype/windows/tips.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {

void PreHireWindow::OnCreate() {
    OnClick(Find("imgWildLand"), "无法之地", [this] { VisitWildLand(); });
    CloseOnClick("btnClose", "放弃招募");
}

void PreHireWindow::VisitWildLand() {
    constexpr int kCandidateIds[] = {4, 5};
    Close();
    // The candidates are added before the pool opens, so that it finds them when it first draws.
    for (const int id : kCandidateIds) DataManager::Instance().CreateSorcererConfAndAdd(id);
    WindowManager::Instance().OpenWindow(WindowID::HirePoolWindow);
}

void HirePoolWindow::OnCreate() {
    WireArrows(Self());
    OnClick(Find("btnHireConfirm"), "确认雇佣", [this] { Hire(); });
    CloseOnClick("btnClose", "结束招募");
}

// The length is read from the live list, so hires and new visits count at once.
int HirePoolWindow::EntryCount() const { return static_cast<int>(DataManager::Instance().sorcererData.size()); }

void HirePoolWindow::ShowEntry(int index) {
    const SorcererConf& candidate = DataManager::Instance().sorcererData.at(index);
    const Object& card = Find("SorcererAttributes");
    const auto write = [&card](std::string_view path, const auto& value) { card.Find<Text>(path).Set(value); };

    card.Find<SpriteGraphic>("imgSorcerer").sprite =
        ResourcesManager::LoadSprite(fmt::format("巫师{}", candidate.imgId));
    write("imgStory/textName", candidate.name);
    write("textAge", candidate.age);
    write("textHomeplace", candidate.homeplace);
    write("textLevel", candidate.level);
    write("textHobby", candidate.hobby);
    write("textAverseness", candidate.averseness);
    write("textRarity", candidate.rarity);
    write("imgAttribute/textVocation", candidate.vocation);
    write("imgAttribute/textWages", candidate.wages);
    write("imgAttribute/textMoulding", candidate.power1);
    write("imgAttribute/textSpiritattach", candidate.power2);
    write("imgAttribute/textInitiation", candidate.power3);
    write("imgAttribute/textTraining", candidate.power4);
}

void HirePoolWindow::Hire() {
    const SorcererConf* candidate = EntryAt(DataManager::Instance().sorcererData, Selected());
    // The selection is 0 even when the pool is empty, so this is where an empty pool is caught.
    if (!candidate) return DebugHelper::LogError("这批已经全招募了！");
    SorcererManager& staff = SorcererManager::Instance();
    if (staff.Count() >= SorcererManager::kLimtNum) return CommTip::Refuse("四个座位都坐满了，先解雇一位吧！");
    // Names must be unique among the staff, because firing looks a member up by name.
    if (staff.TryGetSorcerer(candidate->name)) return CommTip::Refuse("工坊里已经有一位同名的召唤师了！");
    PlayerItemManager& wallet = PlayerItemManager::Instance();
    // Up to here nothing has changed, so any refusal leaves staff, coins and candidates untouched.
    if (wallet.coin < candidate->wages) return CommTip::Refuse("金币不足无法雇佣！");

    const auto member = staff.CreateSorcererEx(*candidate);
    // The wage is taken only after a member exists; a failed creation costs nothing.
    if (!member) return;
    wallet.MoneyReduce(member->wage, 0);
    // This erases the candidate's record, so the pointer `candidate` must not be used afterwards.
    // If the staff window does not exist yet, the record stays until that window is created and
    // adds rows for the whole staff.
    if (const auto staffWindow = SorcerersWindow::Instance()) staffWindow->HireSorcerer(*member);
    // The list may now be shorter: after hiring the second of two, the selection falls back from 1
    // to 0. After the last hire the card keeps its old contents.
    SorcererUIUpdate();
}

void SorcererOperationWindow::OnCreate() {
    // The id is captured by value, since the handler runs long after this function has returned.
    const auto opening = [](WindowID id) { return [id] { WindowManager::Instance().OpenWindow(id); }; };
    OnClick(Find("btnTrain"), "培养按钮被点击", opening(WindowID::TrainWindow));
    OnClick(Find("btnLevelUp"), "升级按钮被点击");
    OnClick(Find("btnHire"), "雇佣按钮被点击");
    OnClick(Find("btnFire"), "解雇按钮被点击", opening(WindowID::FireSorcererWindow));
}

void FireSorcererWindow::OnCreate() {
    UsePage(Self());
    OnClick(Find("btnConfirm"), "确定 解雇", [this] {
        if (curSorcerer) SorcererManager::Instance().FireTheSorcerer(curSorcerer->name);
        // The windows close whether or not there was a member to fire.
        WindowManager::Instance().CloseWindowExceptTopAndBottomAndCreations();
    });
}

}  // namespace fc::prototype
