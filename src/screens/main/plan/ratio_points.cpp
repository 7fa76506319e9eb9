#include "screens/main/plan/ratio_points.h"

#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/game_controller.h"
#include "game/sound/audio_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr int kMostPointsOnBar = 7;
/// No point comes back to a player who has this many free.
constexpr int kMostFreePoints = 15;

bool CanTakePointsBack() { return GameController::curRatioPoint < kMostFreePoints; }

int StoredPoints(int idx) {
    const auto& bars = ConfigController::GetBarPoints();
    return idx < std::ssize(bars) ? std::clamp(bars[idx], 0, kMostPointsOnBar) : 0;
}

}  // namespace

void MRatio::OnCreate() {
    pointSliders = Self().AllInChildren<Slider>();
    for (int idx = 0; idx < std::ssize(pointSliders); ++idx) {
        Slider& bar = *pointSliders[idx];
        bar.wholeNumbers = true;
        bar.SetRange(0, kMostPointsOnBar);
        bar.onValueChanged.Add(*this, [this, idx](float value) { OnSlide(idx, ToInt(value)); });
    }
}

void MRatio::ResetSliderInfo() {
    int pointUsed = 0;
    for (int idx = 0; idx < std::ssize(pointSliders); ++idx) {
        ShowPoints(idx, StoredPoints(idx));
        pointUsed += StoredPoints(idx);
    }
    if (pointUsed != GameController::curRatioPointLimt - GameController::curRatioPoint) {
        LogError("比配点数存档异常，可能被作弊修改");
    }
}

void MRatio::OnSlide(int idx, int wanted) {
    const int held = StoredPoints(idx);
    const int least = CanTakePointsBack() ? 0 : held;
    const int points = std::clamp(wanted, least, SaturatingAdd(held, std::max(GameController::curRatioPoint, 0)));
    ShowPoints(idx, points);
    if (points == held) return;

    if (points > held) {
        GameController::ReduceRatioPoint(points - held);
    } else {
        GameController::AddRatioPoint(held - points);
    }
    ConfigController::SetOneOfTheBarPoints(idx, points);
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
}

void MRatio::ShowPoints(int idx, int points) {
    pointSliders[idx]->SetValueSilently(static_cast<float>(points));
    pointSliders[idx]->Find<Text>("Num").Set(points);
}

void TogglePoint::OnCreate() {
    togglePoints = Self().AllInChildren<Toggle>();
    for (size_t idx = 0; idx < togglePoints.size(); ++idx) {
        togglePoints[idx]->onValueChanged.Add(*this, [this, idx](bool isOn) { OnClick(idx, isOn); });
    }
}

void TogglePoint::OnEnable() {
    for (const auto& toggle : togglePoints) toggle->SetOnSilently(false);
}

void TogglePoint::OnClick(size_t idx, bool isOn) {
    const bool followsRow = idx == 0 || togglePoints[idx - 1]->IsOn();
    const bool endsRow = idx + 1 == togglePoints.size() || !togglePoints[idx + 1]->IsOn();
    if (isOn && followsRow && GameController::curRatioPoint > 0) {
        GameController::ReduceRatioPoint(1);
    } else if (!isOn && endsRow && CanTakePointsBack()) {
        GameController::AddRatioPoint(1);
    } else {
        togglePoints[idx]->SetOnSilently(!isOn);
    }
}

}  // namespace fc
