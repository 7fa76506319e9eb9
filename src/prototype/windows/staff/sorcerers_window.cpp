/*
 * Shows the staff as rows and keeps them in step with the members. The window builds a row for
 * everyone present when it is created, and HireSorcerer adds later arrivals. Rows hold a handle to
 * their member and reread its numbers on every fixed step, so training or firing done elsewhere
 * shows up without a message. A row's clicks fire, train or level up its member, or choose it for
 * the hatch window.
 */
#include "prototype/windows/staff/sorcerers_window.h"

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/making/hatch_window.h"
#include "prototype/windows/staff/train_window.h"
#include "prototype/windows/tips.h"
#include "prototype/windows/top_window.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {

void SorcerersWindow::OnCreate() {
    BecomeInstance();
    OnClick(Find("recruitBkg/btnRecruit1"), "威望招募",
            [] { WindowManager::Instance().OpenWindow(WindowID::PreHireWindow); });
    OnClick(Find("recruitBkg/btnRecruit2"), "血钻招募");
    CloseOnClick("btnClose", "关闭");
    for (const auto& member : SorcererManager::Instance().Staff()) HireSorcerer(*member);
}

void SorcerersWindow::HireSorcerer(Sorcerer& member) const {
    Object& rows = Find("staffBkg/ScrollView/Viewport/Content");
    ResourcesManager::Instantiate("UI/Prefebs/Others/imgSorcererItem", rows).Get<SorcererItem>().Init(member);

    auto& candidates = DataManager::Instance().sorcererData;
    // The record is matched by its whole content. No match is normal, for example when the window
    // is rebuilt for members whose records went earlier.
    if (const auto record = std::ranges::find(candidates, member.conf); record != candidates.end()) {
        candidates.erase(record);
    }
}

void SorcerersWindow::ShowTotals() const {
    constexpr int kMonthsPerPayDay = 6;
    const auto& staff = SorcererManager::Instance().Staff();
    int wages = 0;
    // Wages of 100 and 150 give 600 + 900 = 1500. Both operations saturate, so huge wages stop at
    // the limit instead of overflowing.
    for (const auto& member : staff) wages = SaturatingAdd(wages, SaturatingMultiply(member->wage, kMonthsPerPayDay));
    Find<Text>("monthSumWage").Set(fmt::format("每半年需要支付工资{}金", wages));
    Find<Text>("sorcererCanBeHire").Set(fmt::format("可雇佣员工{}/{}", staff.size(), SorcererManager::kLimtNum));
}

void SetStars(const Object& stars, int level) {
    // A level above the top leaves the stars as they are. Otherwise all of them are set, so
    // `stars` needs at least kTopLevel children; level 2 lights children 0 and 1.
    if (level > Sorcerer::kTopLevel) return DebugHelper::LogError("已经满级！");
    for (int i = 0; i < Sorcerer::kTopLevel; ++i) {
        stars.Child(i).Get<SpriteGraphic>().SetSprite(i < level ? "Icons/Star/lit" : "Icons/Star/dark");
    }
}

void SorcererItem::OnCreate() {
    OnClick(Self(), [this] { PressRow(); });
    OnClick(Find("btnFire"), "解雇", [this] { PressFire(); });
    OnClick(Find("btnTrain"), "培训", [this] { PressTrain(); });
    OnClick(Find("btnLevelUp"), [this] {
        // The fixed step does not redraw the stars, so they are updated here when the experience
        // gained is reported as true.
        if (sorcerer && sorcerer->GainExperience()) SetStars(Find("Stars"), sorcerer->level);
    });
}

void SorcererItem::Init(Sorcerer& member) {
    sorcerer = member;
    Find<SpriteGraphic>("Image/imgSorcerer").sprite = SorcererManager::Instance().littleImg[member.portraitKey];
    Find<Text>("textName").Set(member.name);
    Find<Text>("vocation/Text").Set(member.strVocation);
    SetStars(Find("Stars"), member.level);
    ItemBindAndUpdate();
}

void SorcererItem::ItemBindAndUpdate() {
    // Once the handle is empty the member is gone, and the row removes itself. This is how rows
    // disappear after a firing that did not start from them.
    if (!sorcerer) return Self().Destroy();
    Find<Text>("moulding").Set(sorcerer->moulding);
    Find<Text>("spiritattach").Set(sorcerer->spiritattach);
    Find<Text>("initiation").Set(sorcerer->initiation);
    Find<Text>("training").Set(sorcerer->training);
    Find<Text>("wage").Set(sorcerer->wage);
    Find<Slider>("Slider").SetValue(sorcerer->exp / Sorcerer::kFullExp);
}

// The large picture is loaded by the image number of the record, and is an empty sprite when the
// member is gone.
Sprite SorcererItem::ImgSmart() const {
    return sorcerer ? ResourcesManager::LoadSprite(fmt::format("巫师{}", sorcerer->conf.imgId)) : Sprite();
}

Sprite SorcererItem::ImgSorcerer() const { return Find<SpriteGraphic>("Image/imgSorcerer").sprite; }

void SorcererItem::FireThisOne() {
    if (sorcerer) {
        // The small picture goes first, because its key is read from the member, who is fired on
        // the next line.
        SorcererManager::Instance().littleImg.erase(sorcerer->portraitKey);
        SorcererManager::Instance().FireTheSorcerer(sorcerer->name);
    }
    Self().Destroy();
}

void SorcererItem::PressFire() {
    // Only the last remaining member needs a dialog; with more staff the firing happens at once.
    // During a making the dialog says that the last one cannot go, otherwise it asks for
    // confirmation.
    if (SorcererManager::Instance().Count() != 1) return FireThisOne();
    if (TopWindow::IsMaking()) return CommTip::Show("您不能解雇正在召唤怪兽的召唤师！", DealType::Hatch);
    CommTip::Show("至少要有一个召唤师才能召唤，确定解雇吗！", DealType::Fire);
}

void SorcererItem::PressTrain() const {
    // The window must be opened before the member can be handed to it. The small picture is the
    // one passed along.
    WindowManager::Instance().OpenWindow(WindowID::TrainWindow)->Get<TrainWindow>().SetSocerer(sorcerer, ImgSorcerer());
}

void SorcererItem::PressRow() {
    // Choosing a member makes sense only while the hatch window is showing; at other times a click
    // on the row has no effect.
    if (!sorcerer || !WindowManager::Instance().IsShowing(WindowID::HatchWindow)) return;
    HatchWindow::Instance()->SetMainSorcerer(*this);
    WindowManager::Instance().CloseWindow(WindowID::SorcerersWindow);
    DebugHelper::Log("选择:{}", sorcerer->name);
}

}  // namespace fc::prototype
