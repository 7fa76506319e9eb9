/*
 * Follows a monster from its choices to the result of its battle, driven by notifications. One
 * event brings the choices, others add points to totals, and progress events move the slider,
 * which lights candles on its way and starts FinishMaking when full. That routine moves the totals
 * into monster and opens the judges' window; ToBattle later swaps the creation panel for the
 * damage panel. Both panels are filled through kPanels, so they show the same monster.
 */
#include "prototype/windows/making/bottom_window.h"

#include "engine/base/random.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "prototype/core/camera_shock.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/core/global_mgr.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/windows/making/give_make_window.h"
#include "prototype/windows/making/monster_card.h"
#include "prototype/windows/making/result_windows.h"
#include "prototype/windows/tips.h"
#include "prototype/windows/top_window.h"
#include "prototype/windows/window_manager.h"
#include "prototype/windows/world_map.h"

namespace fc::prototype {
namespace {

// The value names follow the order of Attribute, because AttributesImgShake uses an Attribute as
// index into them.
constexpr MonsterCard kCreationCard{{"textHP", "textATK", "textDEF", "textIQ", "textSPD", "textCharm"},
                                    "imgRace/textRace",
                                    "imgSize/textSize",
                                    "imgDisposition/textDisposition",
                                    "textTarget",
                                    {"imgSkill1/Text", "imgSkill2/Text"},
                                    "imgMonster"};

// The nullptr entries are charm and target, for which this panel names no text.
constexpr MonsterCard kDamageCard{{"textHP", "textATK", "textDEF", "textIQ", "textSPD", nullptr},
                                  "imgRace/textRace",
                                  "imgSize/textSize",
                                  "imgDisposition/textDisposition",
                                  nullptr,
                                  {"textSkill1/Text", "textSkill2/Text"},
                                  "imgMonster"};

/// Each panel with its card.
constexpr std::pair<const char*, const MonsterCard&> kPanels[] = {{"objCreate", kCreationCard},
                                                                  {"objDamage/objAttributes", kDamageCard}};

constexpr int kPicturesPerRace = 5;
constexpr int kMainSorcererBonus = 10;

/// Closes the window if it shows, and else opens it.
void Toggle(WindowID id, bool clearsScreen) {
    WindowManager& windows = WindowManager::Instance();
    if (windows.IsShowing(id)) return windows.CloseWindow(id);
    // Reached only when the window is about to open; closing it leaves the others as they are.
    if (clearsScreen) windows.CloseWindowExceptTopAndBottomAndCreations();
    windows.OpenWindow(id);
}

}  // namespace

void BottomWindow::OnCreate() {
    BecomeInstance();
    WireFunctionButton("btnMenu", "点击 菜单", [] { Toggle(WindowID::MenuWindow, false); });
    WireFunctionButton("btnCreate", "点击 制造", [this] { PressCreate(); });
    WireFunctionButton("btnSorcerers", "点击 人员", [] { Toggle(WindowID::SorcerersWindow, true); });

    // Ties a notification to a member function; bind_front supplies the object, so only the event
    // is left to pass.
    const auto listen = [this](NotifyType type, void (BottomWindow::*handler)(const NotifyEvent&)) {
        NotifacitionCenter::GetInstance().RegisterObserver(type, {*this, std::bind_front(handler, this)});
    };
    listen(NotifyType::PERCENT_UI, &BottomWindow::SliderUIUpdate);
    listen(NotifyType::CATTRIBUTES_UI, &BottomWindow::MonsterAttributesUpdate);
    listen(NotifyType::BATTRIBUTES_UI, &BottomWindow::MonsterBaseAttribuesUpdate);
    listen(NotifyType::BWINDOWSEND, &BottomWindow::SendMonsterAttributes);
}

void BottomWindow::OnFirstFrame() { monster.imgIdx = Random::Range(1, kPicturesPerRace + 1); }

void BottomWindow::WireFunctionButton(std::string_view name, std::string trace, Action action) {
    OnClick(Find("FunctionButtons").Find(name), std::move(trace), [action = std::move(action)] {
        // While a finished monster waits for its name, the function buttons do nothing.
        if (CreationDoneWindow::AwaitsName()) return;
        CRootCrl::Instance()->ShowCameraAndBkg();
        action();
    });
}

void BottomWindow::PressCreate() const {
    // Comes first, so that a making or battle under way is reported before a lack of staff.
    if (RefusesNewMaking()) return;
    if (SorcererManager::Instance().Count() == 0) {
        DebugHelper::LogError("至少要先有一个巫师");
        return CommTip::Show("至少要有一个召唤师才能召唤！", DealType::Hatch);
    }
    GlobalMgr::DefaultHumanZoneInit();
    Toggle(WindowID::HatchWindow, true);
}

bool BottomWindow::RefusesNewMaking() const {
    // Either is enough: IsMaking speaks for the making itself, the flag for the time from
    // FinishMaking to the battle's result.
    if (!TopWindow::IsMaking() && !hasMonsterUnderway) return false;
    // A zone picked during a battle brings that window back, and it would hold the clock with no way to close it.
    WindowManager& windows = WindowManager::Instance();
    if (windows.IsShowing(WindowID::HatchWindow)) windows.CloseWindow(WindowID::HatchWindow);
    CommTip::Refuse("目前正在制造！");
    return true;
}

// Clears only what the creation panel shows; the running totals stay until ResetTempAttributes.
void BottomWindow::ResetAttibutesText() const { kCreationCard.ShowValues(Find("objCreate"), {}); }

void BottomWindow::ResetMonsterImg() const {
    const Sprite unborn = ResourcesManager::TrySprite("UI/Texture/bcCharacterImg");
    for (const auto& [path, card] : kPanels) card.ShowPicture(Find(path), unborn);
}

void BottomWindow::CanShowEventBar() { DebugHelper::LogError("===CanShowEventBar==="); }

void BottomWindow::SetMainSorcerer(Sprite portrait, int slot) {
    Find<SpriteGraphic>(slot == 1 ? "objCreate/imgMainS1" : "objCreate/imgMainS2").sprite = portrait;
    // Set and not added, so that choosing another member for the slot does not pile up the bonus.
    // A ResetTempAttributes after this call would wipe it out.
    totals[slot == 1 ? kHp : kAtk] = kMainSorcererBonus;
}

void BottomWindow::MonsterBaseAttribuesUpdate(const NotifyEvent& event) {
    size_t position = 0;
    // The order of these pointers is the order of the strings in event.param: size, race,
    // disposition, target.
    for (std::string* choice : {&monster.size, &monster.race, &monster.disposition, &monster.target}) {
        *choice = std::get<std::string>(event.param.at(position++));
    }
    // The last battle may have left the damage panel in front; new choices bring the creation
    // panel back.
    Find("objDamage").Hide();
    Find("objCreate").Show();
    for (const auto& [path, card] : kPanels) card.ShowChoices(Find(path), monster);
}

void BottomWindow::MonsterAttributesUpdate(const NotifyEvent& event) {
    for (int i = 0; i < kAttributeCount; ++i) {
        const auto points = event.arguments->find(kAttributeKeys[i]);
        // The event carries points gained, not new totals. An attribute without a key in it keeps
        // its total, and a sum too large for an int stops at the limit instead of wrapping round.
        if (points != event.arguments->end()) totals[i] = SaturatingAdd(totals[i], std::get<int>(points->second));
    }
    MonsterAttributesUpdateEx();
}

void BottomWindow::MonsterAttributesUpdateEx() const {
    for (const auto& [path, card] : kPanels) card.ShowValues(Find(path), totals);
}

void BottomWindow::SliderUIUpdate(const NotifyEvent& event) {
    const auto& slider = Find<Slider>("objCreate/Slider");
    // The event counts in percent and the slider in shares of 1, so 5 moves it by 0.05.
    ShowProgress(slider.Value() + std::get<float>(event.arg) / 100);

    const float share = slider.Value();
    // curPhase lets each candle be lit once: at a quarter it goes from 1 to 2, at half to 3, at
    // three quarters back to 1. The upper bound of 0.5 is needed because of that return to 1;
    // without it the first branch would match again near the end.
    if (share >= 0.25f && share < 0.5f && curPhase == 1) {
        EnterPhase(2, 1);
    } else if (share >= 0.5f && curPhase == 2) {
        EnterPhase(3, 2);
        CRootCrl::Instance()->ShowEventBar(totals);
        DebugHelper::Log("aft ShowEventBar:{}", totals[kHp]);
        // Drawn after the event bar, so that the panels show the totals as they stand once it has
        // been called.
        MonsterAttributesUpdateEx();
    } else if (share >= 0.75f && curPhase == 3) {
        EnterPhase(1, 3);
    } else if (share >= 1) {
        StartRoutine(FinishMaking());
    }
}

void BottomWindow::EnterPhase(int phase, int candle) {
    // Candle 1 opens the second stage, hence the 1 added for the log.
    DebugHelper::Log("阶段{}", candle + 1);
    curPhase = phase;
    CRootCrl::Instance()->FireFade(candle);
}

void BottomWindow::ShowProgress(float share) const {
    auto& slider = Find<Slider>("objCreate/Slider");
    slider.SetValue(share);
    slider.Find<Text>("textPer").Set(fmt::format("{}%", ToInt(slider.Value() * 100)));
}

Routine BottomWindow::FinishMaking() {
    constexpr float kHushSeconds = 1;
    constexpr float kRumbleSeconds = 4.1f;
    constexpr float kAdmireSeconds = 1.5f;

    DebugHelper::Log("完成 弹出完成界面");
    TopWindow::PanelDoUpdate(false);
    // Set before the first wait, so that RefusesNewMaking already holds while this routine sleeps.
    hasMonsterUnderway = true;
    SorcererManager::Instance().AllManGiveSurperState();
    SorcererManager::Instance().AllManStopMakeContributtions();
    CRootCrl::Instance()->FireFade(CRootCrl::kCandles);

    // Opening a window would cancel the award of a year that has just begun.
    while (TimeCtrl::Instance().isYearTime) co_await NextFrame();
    // Once no year award is in the way, the values are fixed after 1 + 4.1 = 5.1 seconds and the
    // judges' window opens 1.5 seconds later, at 6.6.
    co_await WaitSeconds(kHushSeconds);
    CameraShock::Instance().ShockEx();
    co_await WaitSeconds(kRumbleSeconds);
    SetAttributes();
    co_await WaitSeconds(kAdmireSeconds);
    WindowManager::Instance().OpenWindow(WindowID::GiveMakeWindow);
    CRootCrl::Instance()->FireReset();
}

void BottomWindow::SetAttributes() {
    monster.values = totals;
    // Must follow the copy into monster, which would otherwise receive the emptied totals.
    ResetTempAttributes();
    for (const auto& [path, card] : kPanels) card.Show(Find(path), monster);

    // The score counter comes into being with the judges' window.
    WindowManager::Instance().OpenWindow(WindowID::GiveMakeWindow)->Close();
    TextNumScroll::Instance()->attributes = monster.values;
}

void BottomWindow::SendMonsterAttributes(const NotifyEvent&) {
    // Answers a BWINDOWSEND request by posting the monster as a list; the request's own content is
    // not used.
    NotifacitionCenter::GetInstance().PostNotification(
        {.type = NotifyType::FATTRIBUTES_UI, .param = monster.ToList(), .sender = this});
}

void BottomWindow::ToBattle() {
    Find("objCreate").Hide();
    Find("objDamage").Show();
    CRootCrl::Instance()->HideCameraAndBkg();
    MapCrl::Instance()->ShowBoomEffect(monster.target);
    // The callback ends the refusal of new makings and empties the slider before the result window
    // opens. curPhase needs no reset here, as it went back to 1 with the third candle.
    Battle().Fight(monster.target, [this] {
        hasMonsterUnderway = false;
        ShowProgress(0);
        WindowManager::Instance().OpenWindow(WindowID::BattleDoneWindow);
    });
}

void BottomWindow::AttributesImgShake(Attribute attribute) {
    constexpr float kRise = 10.5f;
    constexpr float kJumpPower = 5;
    constexpr float kSeconds = 0.2f;

    // A jump that is still under way lands first, or the icon would creep upward.
    iconJumps[attribute].Complete();
    Object& icon = Find("objCreate").Find(kCreationCard.values[attribute]).Find("Image");
    // Has to be read after the earlier jump is completed, since it is the height that the icon
    // returns to.
    const float home = icon.anchoredPosition.y;
    const auto lift = [&icon, home](float t) {
        // A straight rise plus an arc: t 0 is home, 0.5 is 10.25 above it and 1 is 10.5 above it,
        // after a peak of about 11.6.
        icon.anchoredPosition.y = home + t * (kRise + 4 * kJumpPower * (1 - t));
    };
    // As t 1 lies above home, lift(0) at the end sets the icon back exactly, and the next jump
    // starts from the same height.
    iconJumps[attribute] = Animate().Number(0, 1, kSeconds, lift).SetLoops(2).OnComplete([lift] { lift(0); });
}

}  // namespace fc::prototype
