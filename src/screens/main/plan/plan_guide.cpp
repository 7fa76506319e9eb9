/*
 * Moves the spotlight to the control to touch and slides in the page's advice. Both public methods
 * compare with `target` first, so calls repeated every frame change nothing until the control
 * does.
 */
#include "screens/main/plan/plan_guide.h"

#include <array>

#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "screens/main/tutorial/rect_mask_control.h"

namespace fc {
namespace {

struct Advice {
    const char* text;
    /// Where its panel comes to rest.
    Vec2 place;
};

// In page order, with the authorize page last; a page beyond these makes `at` throw.
constexpr std::array kAdvice{
    Advice{TrSource("首先，请点击地图上的地区图标，选择怪物进攻的位置"), {-30, -690}},
    Advice{TrSource("接着请选择怪物的种族，决定怪物的初始模板"), {-30, -589}},
    Advice{TrSource("个性可以影响怪物的能力，并和某些种族形成组合Combo"), {-30, -589}},
    Advice{TrSource("挑选制造方式能让制造流程更有针对性，请先选择标准制造"), {-30, -589}},
    Advice{TrSource("最后的数值配比可以进一步决定怪物的数值成长。"
                    "制造流程到此结束，如何制造出强大的怪物就需要魔神大人不断尝试摸索了"),
           {0, -830}},
    Advice{TrSource("点击授权 开始制造怪兽"), {0, -830}},
};

constexpr float kOffScreenX = -1000;
constexpr float kSlideSeconds = 0.35f;

}  // namespace

void PlanGuide::Explain(int page, Object& choice) {
    if (target == &choice) return;
    // Comes first because it hides the advice panel, which SetGuidInfo then fills and shows.
    PointAt(choice);
    SetGuidInfo(page);
}

void PlanGuide::PointAt(Object& control) {
    if (target == &control) return;
    target = control;
    Find("guidMask").Show();
    Find<RectMaskControl>("guidMask").SetCurTarget(control);
    Find("Advice/guidPanel").Hide();
}

void PlanGuide::SetGuidInfo(int page) {
    const Advice& advice = kAdvice.at(page);
    Object& panel = Find("Advice/guidPanel");
    panel.Find<Text>("guidInfo").Set(Tr(advice.text));
    panel.anchoredPosition = {kOffScreenX, advice.place.y};
    panel.Show();
    // Otherwise an unfinished slide would go on moving the same panel.
    slide.Kill();
    slide = Animate().AnchoredMove(panel, advice.place, kSlideSeconds).SetEase(Ease::InOutBounce);
}

}  // namespace fc
