#include "screens/main/making/leader_figure.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/resources.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/making/count_up.h"
#include "screens/main/motion/typewriter_effect.h"

namespace fc {
namespace {

constexpr float kSecondsPerCharacter = 0.1f;
constexpr float kReadingSeconds = 1.1f;
constexpr float kThrowHeight = 200;
constexpr float kThrowSeconds = 0.6f;
constexpr float kLingerSeconds = 1.5f;

}  // namespace

int LeaderFigure::GetAttrValue(int ability) {
    constexpr int kAbilityPerGrade = 10;
    constexpr int kTopGrade = 40;
    const auto grade = static_cast<float>(std::clamp(ability / kAbilityPerGrade, 1, kTopGrade));
    const float worst = std::max(grade - 4, 0.0f) * 1.5f;
    const float best = 3 * grade;
    return std::max(FloorToInt(Making::mainPowerRate * Random::Range(worst, best)), 1);
}

void LeaderFigure::DeclareFields(Fields& fields) {
    fields("figureAttrBall", figureAttrBall);
    fields("wordsBalloon", wordsBalloon);
}

void LeaderFigure::StartCasting(int artNumber) {
    auto& animator = Get<SpriteAnimator>();
    animator.clips = Resources::GetClips(fmt::format("{}{}", SorcererController::figure_SpUrl, artNumber));
    animator.Play("cast");
    figureAttrBall->Hide();
}

void LeaderFigure::StopCasting() const { Get<SpriteAnimator>().Stop(); }

void LeaderFigure::SetWordsBalloon(const std::string& words) const {
    wordsBalloon->SetActive(!words.empty());
    if (!words.empty()) wordsBalloon->Find<TypewriterEffect>("Text").Init(words);
}

Routine LeaderFigure::BallAnim(std::string remark, Attribute attribute, int gain) {
    SetWordsBalloon(remark);
    co_await WaitUnscaledSeconds(static_cast<float>(Utf16Length(remark)) * kSecondsPerCharacter + kReadingSeconds);

    AudioController::PlayUISoundEffect(AudioSound::UIMainpower);
    SetWordsBalloon("");
    Text& counter = figureAttrBall->Find<Text>("Text");
    counter.Set("");
    figureAttrBall->Find<Image>("Icon").sprite = IconOf(attribute);
    figureAttrBall->anchoredPosition = Vec2(0);
    figureAttrBall->Show();
    Animate().LocalMoveY(*figureAttrBall, kThrowHeight, kThrowSeconds);
    co_await WaitUnscaledSeconds(kThrowSeconds);
    co_await CountUp(counter, 1, gain);
}

Routine LeaderFigure::LetBallFade() {
    co_await WaitUnscaledSeconds(kLingerSeconds);
    figureAttrBall->Hide();
}

}  // namespace fc
