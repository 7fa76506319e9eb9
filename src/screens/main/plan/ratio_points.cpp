/*
 * Trades the player's free ratio points for stored bar points or lit toggles, and back again.
 * MRatio fills its bars from the tables whenever it is enabled; after that a real change on a bar
 * is paid for or refunded through GameController and stored at once. TogglePoint trades one point
 * per toggle and keeps the lit ones in an unbroken run from the left. Both refuse refunds by the
 * same cap on free points.
 */
#include "screens/main/plan/ratio_points.h"

#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/sound/audio_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr int kMostPointsOnBar = 7;
/// No point comes back to a player who has this many free.
constexpr int kMostFreePoints = 15;

bool CanTakePointsBack() { return GameController::curRatioPoint < kMostFreePoints; }

// A bar past the end of the stored list counts as 0, and a stored value is brought into 0 to 7, so
// 9 reads as 7.
int StoredPoints(int idx) {
    const auto& bars = ConfigController::GetBarPoints();
    return idx < std::ssize(bars) ? std::clamp(bars[idx], 0, kMostPointsOnBar) : 0;
}

}  // namespace

void SliderRatio::SetCurPoint(int points) {
    curPoint = points;
    // Silent, because the slider's listener leads to OnSlide, which calls this method itself.
    Get<Slider>().SetValueSilently(static_cast<float>(points));
    Find<Text>("Num").Set(points);
}

void MRatio::OnCreate() {
    pointSliders = Self().AllInChildren<SliderRatio>();
    for (int idx = 0; const Handle<SliderRatio>& bar : pointSliders) {
        bar->idx = idx++;
        Slider& slider = bar->Get<Slider>();
        slider.wholeNumbers = true;
        slider.SetRange(0, kMostPointsOnBar);
        slider.onValueChanged.Add(*this, [this, bar](float value) { OnSlide(*bar, ToInt(value)); });
    }
}

void MRatio::ResetSliderInfo() {
    int pointUsed = 0;
    for (const Handle<SliderRatio>& bar : pointSliders) {
        bar->SetCurPoint(StoredPoints(bar->idx));
        pointUsed += bar->CurPoint();
    }
    LogInfo("-- pointUsed --{}", pointUsed);
    // Points on the bars and free points must add up to the limit: with a limit of 20 and 8 free,
    // the bars must hold 12. A mismatch is logged and changes nothing.
    if (pointUsed != GameController::curRatioPointLimt - GameController::curRatioPoint) {
        LogError("比配点数存档异常，可能被作弊修改");
    }
    ShowHint();
}

void MRatio::OnSlide(SliderRatio& bar, int wanted) {
    const int held = bar.CurPoint();
    const int least = CanTakePointsBack() ? 0 : held;
    // From 2 points with 3 free, a drag to 7 ends at 5. With 15 or more free the lower bound is
    // the held value, so the bar can only rise.
    const int points = std::clamp(wanted, least, SaturatingAdd(held, std::max(GameController::curRatioPoint, 0)));
    bar.SetCurPoint(points);
    // The knob has been set back by now, so a refused drag costs and stores nothing.
    if (points == held) return LogInfo("--- ---{}", points);

    if (points > held) {
        LogInfo("dv : {}  cur : {}", points - held, points);
        GameController::ReduceRatioPoint(points - held);
        if (points < wanted) LogInfo("here ------------{}", points);
    } else {
        GameController::AddRatioPoint(held - points);
    }
    ConfigController::SetOneOfTheBarPoints(bar.idx, points);
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
    ShowHint();
}

void MRatio::ShowHint() const {
    Find<Text>("Hint").Set(CanTakePointsBack() ? Tr("拖动滑杆分完点数，提升员工的能力")
                                               : Tr("剩余点数太多，先分掉一些才能收回"));
}

void TogglePoint::OnCreate() {
    togglePoints = Self().AllInChildren<Toggle>();
    for (size_t idx = 0; idx < togglePoints.size(); ++idx) {
        togglePoints[idx]->onValueChanged.Add(*this, [this, idx](bool isOn) { OnClick(idx, isOn); });
    }
}

void TogglePoint::OnEnable() {
    usedPoints = 0;
    // Silent, so that clearing the row does not run OnClick and refund points.
    for (const auto& toggle : togglePoints) toggle->SetOnSilently(false);
}

void TogglePoint::OnClick(size_t idx, bool isOn) {
    // The second toggle lights only while the first is lit, and goes out only while the third is
    // dark.
    const bool followsRow = idx == 0 || togglePoints[idx - 1]->IsOn();
    const bool endsRow = idx + 1 == togglePoints.size() || !togglePoints[idx + 1]->IsOn();
    if (isOn && followsRow && GameController::curRatioPoint > 0) {
        GameController::ReduceRatioPoint(1);
        ++usedPoints;
    } else if (!isOn && endsRow && CanTakePointsBack()) {
        LogInfo("--- 2---");
        GameController::AddRatioPoint(1);
    } else {
        // The toggle has already flipped when this runs, so a refusal flips it back.
        togglePoints[idx]->SetOnSilently(!isOn);
    }
}

}  // namespace fc
