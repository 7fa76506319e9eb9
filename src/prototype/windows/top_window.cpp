/*
 * Writes the date, the money and the activity into text widgets, and reads some of them back: the
 * getters and IsMaking return or compare what is on screen, so the widgets are the only store this
 * class has. Dates arrive as TIME_UI notifications, while money is copied from PlayerItemManager
 * at creation and whenever PanelMoneyUpdate is called. Each frame KeepTopLayer settles the panel's
 * place among its siblings.
 */
#include "prototype/windows/top_window.h"

#include "engine/graphics/sprite_animator.h"
#include "engine/widgets/text.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/core/notifacition_center.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

// IsMaking compares the label with this text, so whatever writes the label has to use these two
// constants. Any other text counts as idle.
constexpr char kMaking[] = "有生产";
constexpr char kIdle[] = "无生产";

}  // namespace

void TopWindow::OnCreate() {
    BecomeInstance();
    PanelMoneyUpdate();
    OnClick(Self(), "Top Clicked");

    const auto showDate = [this](const NotifyEvent& event) {
        // The sender must supply year, month and week as ints in that order; std::get throws when
        // an entry holds another type.
        const auto number = [&](size_t position) { return std::get<int>(event.param.at(position)); };
        PanelDateUpdate(number(0), number(1), number(2));
    };
    NotifacitionCenter::GetInstance().RegisterObserver(NotifyType::TIME_UI, {*this, showDate});
}

bool TopWindow::IsMaking() { return Instance() && Instance()->Find<Text>("textDo").Value() == kMaking; }

void TopWindow::PanelDoUpdate(bool isMaking) {
    if (Instance()) Instance()->Find<Text>("textDo").Set(isMaking ? kMaking : kIdle);
}

const std::string& TopWindow::TextYear() const { return Find<Text>("textYear").Value(); }

const std::string& TopWindow::TextMonth() const { return Find<Text>("textMonth").Value(); }

const std::string& TopWindow::TextWeek() const { return Find<Text>("textWeak").Value(); }

void TopWindow::PanelDateUpdate(int year, int month, int week) const {
    PnaelYearUpdate(year);
    Find<Text>("textMonth").Set(fmt::format("{}月", month));
    PanelWeakUpdate(week);
}

void TopWindow::PnaelYearUpdate(int year) const { Find<Text>("textYear").Set(fmt::format("第{}年", year)); }

void TopWindow::PanelWeakUpdate(int week) const { Find<Text>("textWeak").Set(fmt::format("第{}周", week)); }

void TopWindow::PanelMoneyUpdate() const {
    Find<Text>("textMoney").Set(PlayerItemManager::Instance().coin);
    Find<Text>("textDiamond").Set(PlayerItemManager::Instance().diamond);
}

// Stopping is also a Play, at speed 0: the animation is held still rather than switched off.
void TopWindow::RestartTimeGlass(float speed) const {
    auto& sand = Find<SpriteAnimator>("timer");
    sand.speed = speed;
    sand.Play("timer");
}

void TopWindow::KeepTopLayer() const {
    const WindowManager& windows = WindowManager::Instance();
    if (windows.GetWindow(WindowID::SplashWindow)) return;
    // The first of these two that exists decides. While it is open the panel goes behind its
    // siblings; when it is merely hidden the order stays as it is. Only when neither has been made
    // does the panel come to the front.
    for (const WindowID id : {WindowID::CreationDoneWindow, WindowID::BattleDoneWindow}) {
        if (windows.IsShowing(id)) Self().SetAsFirstSibling();
        if (windows.GetWindow(id)) return;
    }
    Self().SetAsLastSibling();
}

}  // namespace fc::prototype
