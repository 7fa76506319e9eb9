/*
 * Runs the research of one totem at a time, from the question to the new seats. BeginResearch pays
 * and stores the weeks, GetReSave turns the stored weeks into a timer, and the end of the timer
 * starts a screen blink that leads to BuildTotem. The stored kTotemTime key marks a research as
 * running, for the button as well as for the timer, and is deleted only when the totem is built.
 */
#include "screens/management/research/totem_goods.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/setting_keys.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/management/paying.h"
#include "screens/management/research/research_goods.h"
#include "screens/management/research/research_tips.h"
#include "screens/management/widgets/offer_button.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;
using setting_keys::kTotemTime;

constexpr int kLastTotem = 6;
constexpr int kResearchWeeks = 3;
/// What remains of a research that was saved with no whole week left.
constexpr float kLastStretchWeeks = 0.3f;

constexpr float kBlinkAlpha = 0.45f;
constexpr float kBlinkSeconds = 0.1f;
constexpr int kBlinkLoops = 12;

// After the last totem this gives 7, one more than kLastTotem, which the callers read as nothing
// left to research.
int NextTotem() { return ConfigController::GetCurTotemId() + 1; }

}  // namespace

void TotemGoods::OnCreate() {
    WhenClicked("Item/btnResearch",
                [this] { ResearchStartTip::Open().InitOrUpdateTotem(NextTotem(), [this] { BeginResearch(); }); });
}

void TotemGoods::InitOrUpdateText() const {
    // Once all are built the entry goes on showing totem 6, since there is no row 7 to describe.
    const int totemIdx = std::min(NextTotem(), kLastTotem);
    Find<Image>("Item/imgTotem").sprite = TotemIcon(totemIdx);
    Find<Text>("Item/totemName").Set(ConfigController::GetTotemNameByIdx(totemIdx));
    Find<Text>("Item/totemDesc").Set(ConfigController::GetTotemDescByIdx(totemIdx));
    Find<Text>("Item/totemCost").Set(PriceText(Currency::Prestige, ConfigController::GetTotemPriceByIdx(totemIdx)));

    const Object& button = Find("Item/btnResearch");
    if (NextTotem() > kLastTotem) {
        ShowOffer(button, Offer::Gone, Tr("已完成"));
    } else if (StoredSettings::HasKey(kTotemTime)) {
        ShowOffer(button, Offer::Running,
                  fmt::format("{}{}{}", Tr("剩余"), StoredSettings::GetInt(kTotemTime), Tr("周")));
    } else {
        ShowOffer(button, Offer::Open, Tr("研究"));
    }
}

void TotemGoods::BeginResearch() {
    if (!PayForResearch(ConfigController::GetTotemPriceByIdx(NextTotem()))) return;
    // The weeks must be stored before the two calls below, since the button text and the timer
    // both read them.
    StoredSettings::SetInt(kTotemTime, kResearchWeeks);
    InitOrUpdateText();
    GetReSave();
}

void TotemGoods::GetReSave() {
    if (!StoredSettings::HasKey(kTotemTime) || NextTotem() > kLastTotem) return;
    // The blink counts as running too. The key is still stored during it, so without this test a
    // call at that moment would start a second timer for the same totem.
    if (finishTimer.IsRunning() || blink.IsRunning()) return;
    // A stored 2 gives two weeks, and a stored 0 gives 0.3 of a week.
    const float weeks = std::max(static_cast<float>(StoredSettings::GetInt(kTotemTime)), kLastStretchWeeks);
    finishTimer = After(weeks * TimeController::weekTime, [this] { ResearchDone(); });
}

void TotemGoods::ResearchDone() {
    // The image is moved behind its siblings in order, so that it is drawn over them.
    imgScreenBlink->Self().SetAsLastSibling();
    blink = Animate()
                .Fade(*imgScreenBlink, kBlinkAlpha, kBlinkSeconds)
                .SetLoops(kBlinkLoops, Loop::Yoyo)
                .OnComplete([this] { BuildTotem(); });
}

void TotemGoods::BuildTotem() const {
    const int totemIdx = NextTotem();
    // The table holds total seats, so the gain is a difference: 8 seats after 5 adds 3.
    const int newSeats =
        ConfigController::GetTotemSeatsCountByIdx(totemIdx) - ConfigController::GetTotemSeatsCountByIdx(totemIdx - 1);
    // The key goes before the text is refreshed, or the button would still show a running
    // research.
    StoredSettings::DeleteKey(kTotemTime);
    SorcererController::instance->AddSeats(newSeats, totemIdx - 1);
    ResearchDoneTip::Queue().InitOrUpdateTotem(totemIdx);
    InitOrUpdateText();
}

void TotemGoods::DeclareFields(Fields& fields) { fields("imgScreenBlink", imgScreenBlink); }

}  // namespace fc
