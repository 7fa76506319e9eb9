/*
 * Gathers the choices for a new monster, prices them and starts the making. Pick windows answer
 * through SelectionUpdate, which writes the choice into its button's label and closes the pick
 * window. Cost reads the labels back, both for the price on display and for Confirm, which takes
 * the money and calls StartToCreateMonster to clear the HUD and post the choices. The target takes
 * another path: this window closes for the pick, and TargetSelectionUpdate opens it again.
 */
#include "prototype/windows/making/hatch_window.h"

#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/game_event_manager.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/making/bottom_window.h"
#include "prototype/windows/staff/sorcerers_window.h"
#include "prototype/windows/tips.h"
#include "prototype/windows/top_window.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

using enum HatchWindow::Choice;

// The path leads to the button, whose child "Text" holds the choice; name and trace serve the log
// only.
struct ChoiceButton {
    const char* name;
    const char* path;
    const char* trace;
    WindowID pickWindow;
};

/// In the order of `Choice`.
constexpr ChoiceButton kButtons[] = {
    {"Size", "Selection1/btnMonsterSize", "体型按钮被点击", WindowID::SubWindowSize},
    {"Kind", "Selection1/btnMonsterKinds", "怪兽种类被点击", WindowID::SubWindowKinds},
    {"Sp", "Selection2/btnMonsterSp", "怪兽特征被点击", WindowID::SubWindowSp},
    {"Target", "Selection2/btnAttackTarget", "袭击目标区域被点击", WindowID::SubWindowTarget},
    {"Skill", "btnMonsterSkill", "技能按钮被点击", WindowID::SubWindowSkill},
};

/// In the order in which the HUD is told them.
constexpr HatchWindow::Choice kNeededChoices[] = {Size, Kind, Sp, Target};

// The enum's value is the index, so a choice added to Choice needs its row at the same place in
// kButtons.
const ChoiceButton& ButtonOf(HatchWindow::Choice choice) { return kButtons[static_cast<int>(choice)]; }

}  // namespace

void HatchWindow::OnCreate() {
    BecomeInstance();
    GameEventManager::Instance().Init();

    // Target is left out because it opens no pick window from here. The handler copies choice,
    // since the loop variable is gone when the button is pressed.
    for (const Choice choice : {Size, Kind, Sp, Skill}) {
        OnClick(Find(ButtonOf(choice).path), ButtonOf(choice).trace, [this, choice] { OpenPickWindow(choice); });
    }
    // Leaves this window for the pick. TargetSelectionUpdate makes the same camera call on the way
    // back, so the two calls belong together.
    OnClick(Find(ButtonOf(Target).path), ButtonOf(Target).trace, [this] {
        CRootCrl::Instance()->HideOrShowCameraAndBkg();
        Close();
    });
    for (const int slot : {1, 2}) {
        OnClick(Find(fmt::format("btnSorcerer{}", slot)), "选择主祭角色", [this, slot] {
            // Noted before the staff window opens, because SetMainSorcerer reads it to know which
            // slot the chosen row is for.
            mainSorcererNum = slot;
            WindowManager::Instance().OpenWindow(WindowID::SorcerersWindow);
        });
    }
    OnClick(Find("btnConfirm"), "点击确定 开始生产怪兽", [this] { Confirm(); });
}

Text& HatchWindow::Label(Choice choice) const { return Find(ButtonOf(choice).path).Find<Text>("Text"); }

// Each pick window, the skill window too, lies inside this window: it has no close button, so it must never cover
// the HUD's buttons.
void HatchWindow::OpenPickWindow(Choice choice) {
    const auto pickWindow = WindowManager::Instance().OpenWindow(ButtonOf(choice).pickWindow);
    pickWindow->Self().SetParent(Self());
}

void HatchWindow::SelectionUpdate(Choice choice, std::string text) {
    DebugHelper::Log("====== {}SelectionUpdate ========", ButtonOf(choice).name);
    // The price needs no call here: OnFrame works it out again from the labels.
    Label(choice).Set(std::move(text));
    WindowManager::Instance().CloseWindow(ButtonOf(choice).pickWindow);
}

void HatchWindow::TargetSelectionUpdate(std::string text) {
    SelectionUpdate(Target, std::move(text));
    Open();
    CRootCrl::Instance()->HideOrShowCameraAndBkg();
}

bool HatchWindow::SetMainSorcerer(SorcererItem& row) {
    // Compares with the last accepted row only, whichever slot that went to. The same row can't be
    // taken twice running, but after A and then B, A is accepted again.
    if (preSorcerer == &row) {
        DebugHelper::LogError("该角色已被选择！");
        return false;
    }
    // Every number but 1 means slot 2, the initial 0 included.
    const int slot = mainSorcererNum == 1 ? 1 : 2;
    Find<SpriteGraphic>(fmt::format("Sorcerer{0}/Sorcerer{0}", slot)).sprite = row.ImgSmart();
    Find<SpriteGraphic>(fmt::format("btnSorcerer{}/Img", slot)).sprite = row.ImgSorcerer();
    preSorcerer = row;
    return true;
}

void HatchWindow::Test() {
    SorcererManager::Instance().CreateSorcerer("Back_Sorcerer", VocationID::SpellSword);
    for (const auto& member : SorcererManager::Instance().Staff()) member->LogPowers();
}

std::optional<int> HatchWindow::Cost() const {
    // A skill and a main sorcerer are not among the needed choices, so a making can be priced and
    // started without them.
    if (std::ranges::any_of(kNeededChoices, [this](Choice choice) { return Label(choice).Value().empty(); })) return {};
    const DataManager& data = DataManager::Instance();
    // The kind's label is the key, and the map gives the position of its price row. If a kind maps
    // to 2, the label "中型" takes middlecost from the entry at 2. A button label spelt otherwise
    // than the table finds no price.
    const auto kind = data.monsterMap.find(Label(Kind).Value());
    const MonsterCostConf* prices =
        kind == data.monsterMap.end() ? nullptr : EntryAt(data.monsterCostData, kind->second);
    if (!prices) return {};

    const std::string& size = Label(Size).Value();
    if (size == "小型") return prices->smallcost;
    if (size == "中型") return prices->middlecost;
    if (size == "大型") return prices->bigcost;
    return {};
}

void HatchWindow::MoneyCostUpdate() const {
    const auto cost = Cost();
    // Without a price the text is emptied, so that the price of an earlier choice doesn't linger.
    Find<Text>("textMoney").Set(cost ? std::to_string(*cost) : "");
}

void HatchWindow::Confirm() {
    const auto cost = Cost();
    // Also empty when everything is chosen but the tables hold no price, so one message covers
    // both cases.
    if (!cost) {
        DebugHelper::LogError("必要属性不能为空！！！");
        return CommTip::Show("必要属性不能为空！", DealType::HatchStart);
    }
    // Asked before the payment, so that a making the HUD refuses costs nothing. MoneyReduce comes
    // last because its success already commits the player.
    if (BottomWindow::Instance()->RefusesNewMaking()) return;
    if (!PlayerItemManager::Instance().MoneyReduce(*cost, 0)) return CommTip::Refuse("金币不足无法制造！");
    StartToCreateMonster();
    Close();
}

void HatchWindow::StartToCreateMonster() {
    DebugHelper::Log("开始制造怪物啦！！！");
    TopWindow::PanelDoUpdate(true);
    CRootCrl::Instance()->ShowCameraAndBkg();
    BottomWindow& hud = *BottomWindow::Instance();
    // The traces of the last making are cleared before the new choices are posted below, so the
    // clearing can't wipe them out.
    hud.ResetAttibutesText();
    hud.ResetMonsterImg();
    hud.Battle().Reset();
    // Skipped when no row was chosen, or when the handle to it has become empty.
    if (preSorcerer) hud.SetMainSorcerer(preSorcerer->ImgSorcerer(), mainSorcererNum);
    SorcererManager::Instance().AllManStopMakeContributtions();
    MonsterManager::PreCreateMonster();

    NotifyEvent choices{.type = NotifyType::BATTRIBUTES_UI, .sender = this};
    // The texts travel without names, in the order Size, Kind, Sp, Target, so a receiver can tell
    // them apart by position only.
    for (const Choice choice : kNeededChoices) choices.param.emplace_back(Label(choice).Value());
    NotifacitionCenter::GetInstance().PostNotification(choices);
}

}  // namespace fc::prototype
