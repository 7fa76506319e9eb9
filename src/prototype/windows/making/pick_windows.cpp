/*
 * Turns the buttons of a small window into choices for the making window. Each subclass gives
 * Offer its buttons and the HatchWindow method that takes the pick; a press stores the button's
 * label in strText, and Send passes that to the method, which also closes the pick window.
 */
#include "prototype/windows/making/pick_windows.h"

#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"

namespace fc::prototype {

void PickWindow::Offer(Update update, std::initializer_list<Option> options) {
    // The handler needs its own copy of the option, because the list's array is gone once Offer
    // has returned.
    for (const Option option : options) {
        OnClick(Find(option.button), [this, update, option] {
            // Read at the press, so the text then on display is what counts. HatchWindow prices
            // size and kind by this very text, so relabelling a button there affects the price.
            strText = Find(option.button).Find<Text>("Text").Value();
            if (option.trace) DebugHelper::Log("{}", option.trace);
            Send(update);
        });
    }
}

void PickWindow::Send(Update update) const {
    // With no making window found, the pick goes nowhere and this window stays open.
    if (const auto plan = Scene::FindComponent<HatchWindow>()) (plan.Get()->*update)(strText);
}

void SubWindowSize::OnCreate() {
    Offer(&HatchWindow::SizeSelectionUpdate,
          {{"btnSmall", "小型按钮被点击"}, {"btnMiddle", "中型按钮被点击"}, {"btnBig", "大型按钮被点击"}});
}

void SubWindowKinds::OnCreate() {
    Offer(&HatchWindow::KindSelectionUpdate, {{"btnSeaKing", "海王类"},
                                              {"btnDragon", "龙类"},
                                              {"btnBeast", "野兽种"},
                                              {"btnInsect", "昆虫种"},
                                              {"btnNaga", "选择娜迦"},
                                              {"btnUndead", "选择不死"},
                                              {"btnHumanBird", "选择鸟人"}});
}

// These options have no trace, so Offer logs nothing for them.
void SubWindowSp::OnCreate() { Offer(&HatchWindow::SpSelectionUpdate, {{"btnHAtk"}, {"btnHSpeed"}, {"btnHHp"}}); }

void SubWindowSkill::OnCreate() { Offer(&HatchWindow::SkillSelectionUpdate, {{"btnHurtSkill"}, {"btnDefSkill"}}); }

void SubWindowTarget::OnCreate() {
    Offer(&HatchWindow::TargetSelectionUpdate,
          {{"btnAsia", "选择亚洲"}, {"btnEurope", "选择欧洲"}, {"btnAmerica", "选择美洲"}, {"btnAfrica", "选择非洲"}});
    // A press beside the buttons sends the last pick again. Before any pick the text is empty,
    // which Cost counts as no target.
    OnClick(Find("Bkg"), [this] { Send(&HatchWindow::TargetSelectionUpdate); });
}

}  // namespace fc::prototype
