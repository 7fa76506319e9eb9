#include "prototype/windows/making/pick_windows.h"

#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"

namespace fc::prototype {

using enum HatchWindow::Choice;

void PickWindow::Offer(HatchWindow::Choice choice, std::initializer_list<Option> options) {
    for (const Option option : options) {
        OnClick(Find(option.button), [this, choice, option] {
            strText = Find(option.button).Find<Text>("Text").Value();
            if (option.trace) DebugHelper::Log("{}", option.trace);
            Send(choice);
        });
    }
}

void PickWindow::Send(HatchWindow::Choice choice) const {
    const auto plan = Scene::FindComponent<HatchWindow>();
    if (!plan) return;
    if (choice == Target) return plan->TargetSelectionUpdate(strText);
    plan->SelectionUpdate(choice, strText);
}

void SubWindowSize::OnCreate() {
    Offer(Size, {{"btnSmall", "小型按钮被点击"}, {"btnMiddle", "中型按钮被点击"}, {"btnBig", "大型按钮被点击"}});
}

void SubWindowKinds::OnCreate() {
    Offer(Kind, {{"btnSeaKing", "海王类"},
                 {"btnDragon", "龙类"},
                 {"btnBeast", "野兽种"},
                 {"btnInsect", "昆虫种"},
                 {"btnNaga", "选择娜迦"},
                 {"btnUndead", "选择不死"},
                 {"btnHumanBird", "选择鸟人"}});
}

void SubWindowSp::OnCreate() { Offer(Sp, {{"btnHAtk"}, {"btnHSpeed"}, {"btnHHp"}}); }

void SubWindowSkill::OnCreate() { Offer(Skill, {{"btnHurtSkill"}, {"btnDefSkill"}}); }

void SubWindowTarget::OnCreate() {
    Offer(Target,
          {{"btnAsia", "选择亚洲"}, {"btnEurope", "选择欧洲"}, {"btnAmerica", "选择美洲"}, {"btnAfrica", "选择非洲"}});
    OnClick(Find("Bkg"), [this] { Send(Target); });
}

}  // namespace fc::prototype
