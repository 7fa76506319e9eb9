/*
 * Moves a ball in two phases, with a component for each on the same object. SpBall adds a velocity
 * per frame, rests, and draws its next move; SpBallEx carries the ball along an arc to the
 * collector and removes it. SpBallAttri, on a child, takes the touch, switches from the first to
 * the second and reports the catch.
 */
#include "screens/main/making/spirit_ball.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/graphic.h"
#include "engine/time/clock.h"
#include "engine/widgets/button.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/common/stat_texts.h"

namespace fc {
namespace {

constexpr Rect kDriftBox{{-2.3f, -0.8f}, {2.3f, 4.3f}};
constexpr float kFirstMoveSeconds = 1.5f;
constexpr Vec2 kFirstSpeeds{0.04f, 0.07f};
constexpr Vec2 kLaterSpeeds{0.02f, 0.05f};
constexpr int kLongestRest = 4;
constexpr int kLongestMove = 19;

constexpr Rect kBends{{0, -5}, {1, 5}};
constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsInCollector = 0.2f;

/// By `BallColor`.
constexpr std::array kTints{Color::Bytes(32, 196, 255), colors::kRed, colors::kYellow};

float DrawSeconds(int most) { return static_cast<float>(Random::Range(1, most + 1)); }

float DrawSpeed(Vec2 range) { return Random::Range(range.x, range.y); }

/// Turns and stretches `from` that share of the way toward `to`.
Vec2 Slerp(Vec2 from, Vec2 to, float share) {
    const float start = std::atan2(from.y, from.x);
    // std::remainder brings the difference within half a turn either way, so the turn takes the
    // short side: from 170 to -170 degrees, the raw -340 becomes 20.
    const float angle = start + std::remainder(std::atan2(to.y, to.x) - start, 2 * kPi) * share;
    return Vec2(std::cos(angle), std::sin(angle)) * Lerp(Length(from), Length(to), share);
}

}  // namespace

void SpBall::OnFirstFrame() {
    stopTime = DrawSeconds(kLongestRest);
    moveTime = kFirstMoveSeconds;
    for (int axis : {0, 1}) {
        velocity[axis] = DrawSpeed(kFirstSpeeds);
        if (Random::Range(0, 2) == 0) velocity[axis] = -velocity[axis];
    }
}

void SpBall::OnFrame() {
    elapsed += Time::Delta();
    if (elapsed < moveTime) Self().anchoredPosition += velocity;
    // The first move lasts 1.5 s; with a rest of 3 s, the next one is drawn once 4.5 s have
    // passed.
    if (elapsed > moveTime + stopTime) DrawNextMove();
    StayInBox();
}

void SpBall::DrawNextMove() {
    elapsed = 0;
    stopTime = DrawSeconds(kLongestRest);
    moveTime = DrawSeconds(kLongestMove);
    // Both parts are positive here, unlike the first move's, whose signs are drawn; a later move
    // turns back by bouncing.
    velocity = {DrawSpeed(kLaterSpeeds), DrawSpeed(kLaterSpeeds)};
}

void SpBall::StayInBox() {
    Vec2& place = Self().anchoredPosition;
    for (int axis : {0, 1}) {
        const float inside = std::clamp(place[axis], kDriftBox.min[axis], kDriftBox.max[axis]);
        // A place of 2.33 is clamped to 2.3 and the speed turns round, so the next step leads
        // inward.
        if (inside != place[axis]) velocity[axis] = -velocity[axis];
        place[axis] = inside;
    }
}

void SpBallEx::OnFirstFrame() {
    bend = kBends.At({Random::Looks().Range(0.0f, 1.0f), Random::Looks().Range(0.0f, 1.0f)});
}

void SpBallEx::OnFrame() {
    progress = Clamp01(progress + Time::Delta() / kFlightSeconds);
    // `from` is where the ball is now, not where it was caught, so a frame covers the share
    // `progress` of the way that is left. After 0.25 s that is half the rest, and after 0.5 s the
    // ball lands on the collector.
    const Vec2 from = Self().WorldPosition();
    const Vec2 to = SorcererController::instance->ballEnd->WorldPosition();
    const Vec2 centre = (from + to) / 2.0f - bend;
    Self().SetWorldPosition(centre + Slerp(from - centre, to - centre, progress));
    if (progress < 1) return;
    SetEnabled(false);
    Destroy();
}

void SpBallEx::Destroy() const { Self().DestroyAfter(kSecondsInCollector); }

void SpBallAttri::OnCreate() {
    Get<TouchArea>().onPress.Add(*this, [this] { Catch(); });
}

void SpBallAttri::SetFace(BallColor newColor, Attribute newAttribute) {
    color = newColor;
    attribute = newAttribute;
    Get<SpriteRenderer>().color = kTints.at(static_cast<size_t>(color));
    LogInfo("-- SetAttrImg --{}", IndexOf(attribute) + 1);
    Find<SpriteRenderer>("img").sprite = IconOf(attribute);
}

void SpBallAttri::Catch() {
    if (!Making::canBeCollected) return;
    // A ball in flight takes no more touches, so it counts once and shields no other.
    Get<TouchArea>().SetEnabled(false);
    // Both movers write the position of the same object, so one stops before the other starts.
    Find<SpBall>("..").SetEnabled(false);
    Find<SpBallEx>("..").SetEnabled(true);
    SorcererController::CatchBall(color, attribute);
    AudioController::PlayUISoundEffect(AudioSound::UI_Spirit_Catch);
}

}  // namespace fc
