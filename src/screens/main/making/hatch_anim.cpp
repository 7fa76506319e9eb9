/*
 * Runs the cauldron by named animation clips. A caller starts a stage with its opening clip, and
 * the handlers set up in OnCreate go on from there: kChain names the clip that follows, and the
 * ends of the two spirit-collecting clips also start and finish the ball game. The countdown and
 * the hint are separate objects, shown and hidden from here.
 */
#include "screens/main/making/hatch_anim.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

/// The clips that play once, each with the one that follows it.
constexpr std::pair<std::string_view, std::string_view> kChain[] = {
    {"mouldStart", "mouldNow"},
    {"spiritAttachStart", "spiritAttachNow"},
    {"spiritCollectStart", "spiritCollectNow"},
    {"spiritCollectEnd", "spiritAttachNow"},
    {"initiationStart", "initiationNow"},
    {"trainingStart", "trainingStartOut"},
    {"trainingStartOut", "trainingStartNow"},
    {"trainingStartEnd", "trainingStartEndOut"},
};

constexpr float kCountSwollenScale = 2.1f;
constexpr float kCountSwellSeconds = 0.8f;
constexpr float kCountShrinkSeconds = 0.1f;

}  // namespace

void HatchAnim::DeclareFields(Fields& fields) {
    fields("timeCount", timeCount);
    fields("ballGameHint", ballGameHint);
}

void HatchAnim::OnCreate() {
    auto& animator = Get<SpriteAnimator>();
    for (const auto& link : kChain) {
        // Each handler keeps its own copy of the link. The names in it are views of string
        // literals, so they stay valid for as long as the handler does.
        animator.AtEnd(link.first).Add(*this, [this, link] { HatchAnimChange(link.second); });
    }
    animator.AtEnd("spiritAttachStart").Add(*this, [] { LogInfo("fuling 结束"); });
    // Added beside the handler from kChain, which moves on to spiritCollectNow. The balls wait for
    // this clip to end, so none are drawn while the cauldron is still opening.
    animator.AtEnd("spiritCollectStart").Add(*this, [] {
        LogInfo("开始 DrawSpBalls");
        SorcererController::instance->DrawSpBalls();
    });
    animator.AtEnd("spiritCollectEnd").Add(*this, [] {
        LogInfo("-- SpiritCollectEndComplete --");
        SorcererController::CollectionEnd();
    });
}

// A restored making shows the cauldron without starting a stage.
void HatchAnim::OnFirstFrame() {
    if (Get<SpriteAnimator>().CurrentClip().empty()) FirstAnimPlay();
}

// Also hides the countdown, which belongs to the ball game and not to the first stage.
void HatchAnim::FirstAnimPlay() {
    HatchAnimChange("mouldStart");
    SetTimeCountSate(false);
}

void HatchAnim::SpiritAttachStart() {
    LogInfo("开始 fuling");
    HatchAnimChange("spiritAttachStart");
}

void HatchAnim::InitiationStart() {
    LogInfo("开始 启蒙");
    HatchAnimChange("initiationStart");
}

void HatchAnim::HatchAnimChange(std::string_view clip) const { Get<SpriteAnimator>().Play(clip); }

void HatchAnim::SpiritCollectStart() {
    LogInfo("开始 SpiritCollectStart");
    OpenOrShut("spiritCollectStart", true);
}

void HatchAnim::SpiritCollectEnd() { OpenOrShut("spiritCollectEnd", false); }

void HatchAnim::OpenOrShut(std::string_view clip, bool isOpen) const {
    AudioController::PlayUISoundEffect(AudioSound::UI_MagicGate_Boom);
    HatchAnimChange(clip);
    ballGameHint->SetActive(isOpen);
}

void HatchAnim::SetTimeCountSate(bool isShown) { timeCount->SetActive(isShown); }

void HatchAnim::SetTimeCountText(int count) {
    // The zero is always put in front, so 7 reads 07; this suits counts of one digit. A negative
    // count leaves the last text standing.
    if (count >= 0) timeCount->Get<Text>().Set("0" + std::to_string(count));
}

void HatchAnim::SetTimeCountScale(bool isOut) {
    // Ends the previous pulse first, or two animations would pull at the same scale. A swell of
    // 0.8 seconds and a shrink of 0.1 make a beat of 0.9.
    countPulse.Kill();
    countPulse = isOut ? Animate().Scale(*timeCount, kCountSwollenScale, kCountSwellSeconds)
                       : Animate().Scale(*timeCount, 1, kCountShrinkSeconds);
    countPulse.SetEase(Ease::Linear);
}

}  // namespace fc
