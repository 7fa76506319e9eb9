/*
 * Shows the finished monster for naming, and later the outcome of its battle. Both windows get the
 * monster through ResultWindow: it posts BWINDOWSEND, and a FATTRIBUTES_UI event brings the data
 * to MonsterAttributeUpdate. The first window keeps that data until Confirm creates the monster
 * and sends the HUD to battle. The second reads the tally from the HUD's damage panel, pays the
 * reward and clears the monsters away.
 */
#include "prototype/windows/making/result_windows.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "prototype/core/camera_controller.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/making/bottom_window.h"
#include "prototype/windows/making/monster_card.h"
#include "prototype/windows/window_manager.h"
#include "prototype/windows/world_map.h"

namespace fc::prototype {
namespace {

constexpr MonsterCard kCreationCard{
    {"HP", "ATK", "DEF", "IQ", "SPD", "charm"}, "imgRace/Text",         "imgSize/Text", "imgDisposition/Text", "Target",
    {"imgSkill1/Text", "imgSkill2/Text"},       "ImgMonster/ImgMonster"};

// Shown in "Lower/Middle", so the target's path climbs to "Lower/Top/Target/Text", the text that
// GetDamagePercent reads. The picture is null because it lies in the success or failure panel, and
// MonsterAttributeUpdate sets it there.
constexpr MonsterCard kBattleCard{kCreationCard.values,
                                  kCreationCard.race,
                                  kCreationCard.size,
                                  kCreationCard.disposition,
                                  "../Top/Target/Text",
                                  {"Skill1/Text", "Skill2/Text"},
                                  nullptr};

constexpr int kPlunder = 3000;
constexpr int kBonus = 100;
constexpr char kPlayerName[] = "你";

// The HUD has to exist whenever this is called.
const DamagePanel& Battle() { return BottomWindow::Instance()->Battle(); }

}  // namespace

void ResultWindow::NotifacitionInit() {
    NotifacitionCenter& hub = NotifacitionCenter::GetInstance();
    // This runs at every showing, but the exchange lets only the first one register. A second
    // observer would handle each event twice.
    if (!std::exchange(isListening, true)) {
        const auto show = [this](const NotifyEvent& event) {
            MonsterAttributeUpdate(MonsterAttributes::FromList(event.param));
        };
        hub.RegisterObserver(NotifyType::FATTRIBUTES_UI, {*this, show});
    }
    // Posted after the registration, so that an answer given during the post is not missed at the
    // first showing.
    hub.PostNotification({.type = NotifyType::BWINDOWSEND, .sender = this});
}

bool CreationDoneWindow::AwaitsName() { return WindowManager::Instance().IsShowing(WindowID::CreationDoneWindow); }

void CreationDoneWindow::OnCreate() {
    WindowManager::Instance().CloseWindow(WindowID::GiveMakeWindow);
    SorcererManager::Instance().AllManStopMakeContributtions();
    OnClick(Find("btnConfirm"), "确定 完成怪兽制造", [this] { Confirm(); });
    OnClick(Find("btnEditorName"), "编辑名字", [this] { Find<InputField>("InputName").Focus(); });
}

void CreationDoneWindow::MonsterAttributeUpdate(const MonsterAttributes& monster) {
    // Kept because Confirm needs the whole monster later, when the event is gone.
    attributes = monster;
    kCreationCard.Show(Self(), monster);
    // Proposes the picture's name, so the player can confirm without typing. Another update would
    // replace a name already typed.
    Find<InputField>("InputName").SetValue(monster.PictureName());
}

void CreationDoneWindow::MonsterAttributeUpdate0(const PhaseTotals& totals) {
    // Takes exactly four totals: three become values, and the fourth goes into the first skill's
    // text.
    const auto [hp, atk, def, skill] = totals;
    attributes.values = {hp, atk, def};
    kCreationCard.ShowValues(Self(), attributes.values);
    Find<Text>(kCreationCard.skills[0]).Set(skill);
}

void CreationDoneWindow::Confirm() const {
    const std::string& name = Find<InputField>("InputName").Value();
    // Leaves the window open and the monster kept, so the player can enter a name and confirm
    // again.
    if (name.empty()) return DebugHelper::Log("先取个名字吧");
    // The monster must be created before the HUD goes to battle, because BattleLoop looks up the
    // newest one only once, at its start.
    MonsterManager::Instance().CreateMonster(name, attributes);
    WindowManager::Instance().CloseWindowExceptTopAndBottomAndCreations();
    CameraControllerEx::Instance()->SetCameraPos();
    BottomWindow::Instance()->ToBattle();
}

void BattleDoneWindow::OnCreate() {
    OnClick(Find("Lower/Middle/btnConfirm"), "点击退出", [this] {
        Close();
        MapCrl::Instance()->StopAndDestroyBoom();
    });
}

void BattleDoneWindow::OnEnable() {
    const BattleTally& tally = Battle().Tally();
    Find("Success").SetActive(tally.isSuccess);
    Find("Bkg/GX").SetActive(tally.isSuccess);
    Find("Failure").SetActive(!tally.isSuccess);
    Outcome().Find<Text>("Time/Number").Set(Battle().GetLiveTime());
    Outcome().Find<Text>("Damage/Number").Set(tally.damgeNum);

    // The monster is asked for while it still exists; the next call destroys it.
    NotifacitionInit();
    RetireMonster(tally.damgeNum);
    SetReward();
}

void BattleDoneWindow::MonsterAttributeUpdate(const MonsterAttributes& monster) {
    kBattleCard.Show(Find("Lower/Middle"), monster);
    Outcome().Find<SpriteGraphic>("Image/ImgMonster").sprite = ResourcesManager::LoadSprite(monster.PictureName());
}

void BattleDoneWindow::GetDamagePercent() const {
    // Looks the zone up by the text on display, so MonsterAttributeUpdate must have written the
    // target first.
    const auto zone = HumanZoneManager::Instance().FindTarget(Find<Text>("Lower/Top/Target/Text").Value());
    // Starting with 100.0 makes the whole calculation floating point: 150 of 400 is 37.5 before
    // ToInt, not 0. An unknown or unpopulated zone gives 0, without a division.
    const int percent = zone && zone->population > 0 ? ToInt(100.0 * Battle().Tally().damgeNum / zone->population) : 0;
    // Damage can exceed the population: 500 of 400 would be 125, and shows as 100%.
    TargetNum().Set(fmt::format("{}%", std::min(percent, 100)));
}

Object& BattleDoneWindow::Outcome() const { return Find(Battle().Tally().isSuccess ? "Success" : "Failure"); }

Text& BattleDoneWindow::TargetNum() const { return Find<Text>("Lower/Top/Target/Number"); }

void BattleDoneWindow::RetireMonster(int damage) const {
    MonsterManager& monsters = MonsterManager::Instance();
    if (const auto monster = monsters.Newest()) {
        Find<Text>("textName").Set(monster->name);
        // The order matters: the damage is set first so that the clone carries it, and the clone
        // is taken before the original is destroyed. The entry under this key is replaced at the
        // next battle.
        monster->damage = damage;
        monsters.monsterForReword[kPlayerName] = monster->Clone();
        monster->Self().Destroy();
    }
    // Done even when there was no newest monster, so no entry for a destroyed one is left behind.
    monsters.monsterList.clear();
}

void BattleDoneWindow::SetReward() const {
    Find<Text>("Lower/Top/Money/Number").Set(kPlunder);
    Find<Text>("Lower/Top/Reward/Number").Set(kBonus);
    // Paid as the window shows, without waiting for its button: 3000 + 100 = 3100.
    PlayerItemManager::Instance().MoneyIncrease(kPlunder + kBonus, 0);
}

}  // namespace fc::prototype
