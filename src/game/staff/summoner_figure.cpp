/*
 * Gives a summoner its pictures, clips, fire and floating gains, and opens training on a click.
 * InitFigure loads what the object's name selects, and SitOn later shows the figure on its seat.
 * From then on two end-of-clip handlers keep it going: the idle clip may lead to the special idle,
 * which leads back to idle. The fire state set by SetOnFire also changes how ShowGain presents a
 * gain.
 */
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/resources.h"
#include "engine/scene/fields.h"
#include "engine/sound/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/ports/screen_state.h"
#include "game/ports/window_screens.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

/// Whoever has this seat stands behind the cauldron.
constexpr int kBackSeat = 3;
constexpr int kBackSeatOrder = -2;

constexpr float kInFront = -0.1f;

/// So many idle rounds out of `kFidgetDraws` end in the special idle.
constexpr int kFidgets = 3;
// 3 out of 25 is a chance of 12 percent at the end of each idle round.
constexpr int kFidgetDraws = 25;

constexpr float kBallSwellSeconds = 0.7f;
constexpr float kBallRiseSeconds = 0.8f;
constexpr float kBallHeight = 1.2f;
constexpr float kBallCountSeconds = 2;

void SetSortingOrder(const Object& object, int order) {
    for (const Handle<Graphic>& graphic : object.AllInChildren<Graphic>(true)) graphic->sortingOrder = order;
}

}  // namespace

void Summoner::DeclareFields(Fields& fields) {
    fields("tVoc", tVoc, {"Mage", "Warlock", "Sage", "Warrior", "DemonLord"});
    // This is the template's preset; InitSumm compares it with 1 to choose between the record's
    // level and the one passed in.
    fields("summLevel", summLevel);
    fields("idleAnim", idleAnim);
    fields("idleSpAnim", idleSpAnim);
    fields("hatchAnim", hatchAnim);
    fields("snores", snores);
}

void Summoner::InitFigure() {
    // The clone's name has to keep its digits, since each picture but the vocation's icon is found
    // by them.
    artNumber = NumberIn(Self().name);
    imgSprite = Resources::GetSprite(fmt::format("SummonerTexture/su_{}", artNumber));
    imgHead = Resources::GetSprite(fmt::format("SummonerTexture/sh_{}", artNumber));
    drawImg = Resources::GetSprite(fmt::format("SummonerTexture/summ{}", artNumber));
    vocImg = Resources::GetSprite(fmt::format("Icons/Vocation/{}", static_cast<int>(tVoc)));

    // The fire is optional, so the other methods test `manfire` before they use it.
    if (const Handle<Object> fire = SorcererController::instance->manFire) {
        manfire = fire->Clone(Self());
        manfire->name = "manFire";
        manfire->Hide();
    }
}

void Summoner::OnCreate() {
    spriteAnimator = Get<SpriteAnimator>();
    audioSource = Get<AudioSource>();
    // The clip names are read once, here. Changing idleAnim or idleSpAnim afterwards would leave
    // the handlers on the old clips.
    spriteAnimator->AtEnd(idleAnim).Add(*this, [this] { MaybeFidget(); });
    spriteAnimator->AtEnd(idleSpAnim).Add(*this, [this] { PlayClip(idleAnim); });
    Get<TouchArea>().onClick.Add(*this, [this] { OpenTraining(); });
}

void Summoner::SitOn(Object& seat) {
    Self().SetParent(seat);
    const int order = NumberIn(seat.name) == kBackSeat ? kBackSeatOrder : 0;
    Get<SpriteRenderer>().sortingOrder = order;
    // The fire is drawn one step behind its summoner: -1 on an ordinary seat, -3 on the back seat.
    if (manfire) SetSortingOrder(*manfire, order - 1);
    Self().Show();
    PlayClip(idleAnim);

    if (const Handle<Object> smoke = SorcererController::instance->smoke) {
        // The figure starts transparent under the puff. Without a smoke template its alpha is left
        // alone and it is visible at once.
        Get<SpriteRenderer>().color.a = 0;
        Object& puff = smoke->Clone(Self());
        puff.depth = kInFront;
        puff.Show();
        puff.Get<SmokePuff>().PlaySmoke();
    }
}

void Summoner::PlayClip(const std::string& clip) {
    // Whatever it does next wakes it from a nap.
    AudioController::StopSoundEffect(*audioSource);
    spriteAnimator->Play(clip);
}

void Summoner::MaybeFidget() {
    if (Random::Looks().Range(0, kFidgetDraws) >= kFidgets) return;
    PlayClip(idleSpAnim);
    if (snores && GameController::gameStart) AudioController::PlaySoundEffect(*audioSource, AudioSound::CHSnore2);
}

// Asking for the present state changes nothing, so a burning summoner keeps its `fireCount`. The
// state flips even without a fire object, because gains depend on it and not only the picture.
void Summoner::SetOnFire(bool isOnFire) {
    if (isOnFire == isPlayFire) return;
    isPlayFire = isOnFire;
    fireCount = 0;
    if (!manfire) return;
    if (isOnFire) {
        manfire->Show();
        manfire->Get<SummonerFire>().PlayFire();
    } else {
        manfire->Get<SummonerFire>().StopFire();
        manfire->Hide();
    }
}

// A gain of 12 normally floats up as +12 and is gone after 0.8 seconds, the longer of the two
// joined moves. On fire the label begins at +1, then counts up to +12 for 2 more seconds. The
// choice is made at the start, so a fire that goes out meanwhile doesn't alter a ball in flight.
void Summoner::ShowGain(Attribute attribute, int gain) {
    Object& ball = SorcererController::instance->attribuesBall->Clone(Self());
    ball.scale = Vec2(0);
    ball.Show();
    ball.Find<SpriteRenderer>("Icon").SetSprite(AttributeIconPath(attribute));
    const Handle<Text> label = ball.Find<Text>("Text");
    const auto showPoints = [label](float points) { label->Set(fmt::format("+{}", ToInt(points))); };
    showPoints(isPlayFire ? 1 : static_cast<float>(gain));

    const Tweener animate(ball);
    const Tween flight = animate.Sequence()
                             .Append(animate.Scale(ball, 1, kBallSwellSeconds))
                             .Join(animate.LocalMoveY(ball, kBallHeight, kBallRiseSeconds));
    if (isPlayFire) {
        flight.Append(animate.Number(1, static_cast<float>(gain), kBallCountSeconds, showPoints).SetEase(Ease::Linear));
    }
    // `ball` is itself a reference, so the capture refers to the cloned object and outlives this
    // method.
    flight.OnComplete([&ball] { ball.Destroy(); });
}

void Summoner::OpenTraining() {
    const bool isBusy = TimeController::isStop || ScreenState::isStoryShowing || ScreenState::isShowing;
    // A click counts only in a started game with the tutorial done, and not while time is stopped
    // or a story or window is showing.
    if (isBusy || !GameController::gameStart || !Tutorial::IsAccomplished()) return;
    GameController::UIController->OpenWindow(WindowType::TrainWindow);
    LogInfo("-- trainWin --");
    // The window has to be opened first, as the screen is looked up afterwards and then told whom
    // to train.
    if (const auto training = FindScreen<TrainingScreen>()) training->InitSumm(*this);
}

}  // namespace fc
