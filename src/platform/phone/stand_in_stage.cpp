/*
 * Runs delayed work and shows cards for the phone's substitutes, as routines started on one shared
 * component.
 */
#include "platform/phone/stand_in_stage.h"

#include "engine/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace fc::platform {
namespace {

constexpr int kAdvertSeconds = 3;

// The action is taken by value so that it lives in the coroutine while it waits.
Routine CallNextFrame(Action action) {
    co_await NextFrame();
    action();
}

Routine CountDown(Handle<Object> card, Action onEnd) {
    // Shows 3, 2 and 1 for a second each, then removes the card before calling back.
    for (int left = kAdvertSeconds; left > 0; --left) {
        card->Find<Text>("Card/Countdown/Seconds").Set(left);
        co_await WaitUnscaledSeconds(1);
    }
    card->Destroy();
    onEnd();
}

}  // namespace

StandInStage& StandInStage::Instance() {
    static Handle<StandInStage> stage;
    // Tested at each call, so an empty handle leads to a new stage.
    if (!stage) {
        stage = Object::Create("StandInStage").Add<StandInStage>();
        stage->Self().KeepAcrossScenes();
    }
    return *stage;
}

RoutineHandle StandInStage::OnNextFrame(Action action) { return StartRoutine(CallNextFrame(std::move(action))); }

void StandInStage::PlayAdvert(Action onEnd) {
    // The card is made during this call, before the countdown starts.
    StartRoutine(CountDown(ShowCard("framework/StandInAdvert"), std::move(onEnd)));
}

void StandInStage::ShowSharedFile(const std::string& path) {
    Object& card = ShowCard("framework/ShareNotice");
    card.Find<Text>("Card/Path").Set(path);
    // The handler outlives this function, so it holds its own handle.
    WhenClicked(card.Find<Button>("Card/btnOk"), [card = Handle(card)] { card->Destroy(); });
}

Object& StandInStage::ShowCard(std::string_view layout) { return Resources::GetTemplate(layout).Clone(Self()); }

}  // namespace fc::platform
