/*
 * Fills and shows the question before a research and the news after it. Both tips pick one page by
 * subject through the shared base, which sets name, emblem and frame size and returns the page for
 * the caller to complete. The question holds a single pending action that runs on agreement, while
 * each piece of news is a clone of its own, listed in ScreenState::resWindows until the player
 * confirms it. Confirming news during the tutorial's research also ends that lesson.
 */
#include "screens/management/research/research_tips.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/ports/screen_state.h"
#include "game/ports/tutorial.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/tips/research_queue.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// The two lists run in parallel: the percentage at a position belongs to the gift at the same
// position. Every attribute is written, so nothing remains from a race shown earlier.
void SetGiftValues(const AttributeTexts& texts, const std::vector<Mgift>& gifts, const std::vector<float>& percents) {
    for (const Attribute attribute : kAttributes) {
        // The two enumerations run in the same order.
        const auto gift = std::ranges::find(gifts, static_cast<Mgift>(attribute));
        const auto position = gift - gifts.begin();
        // An attribute without a gift shows 0, and so does a gift beyond the end of the
        // percentages. With three gifts and two percentages, the third gift reads 0.
        const float percent = gift != gifts.end() && position < std::ssize(percents) ? percents[position] : 0;
        Text& text = texts[attribute];
        text.Set(fmt::format("{}", percent));
        text.color = percent > 0 ? kMarkGreen : percent < 0 ? kMarkRed : colors::kWhite;
    }
}

}  // namespace

bool IsResearchLesson() { return Tutorial::IsUpTo(GuidState::Research); }

void EndResearchLesson() {
    Tutorial::ShowLine(guide_line::kResearchDone);
    Tutorial::SetTheGuidState(GuidState::AfterResearch);
}

Sprite TotemIcon(int totemIdx) { return Resources::GetSprite(fmt::format("Icons/Totem/{}", totemIdx)); }

// The name must be that of a child of Frame/Pages. The other pages are switched off, and the
// chosen one is returned so that callers can fill in what only their kind has.
Object& ResearchTip::ShowPage(std::string_view name, const std::string& subject, Sprite emblem) const {
    for (const auto& page : Find("Frame/Pages").Children()) page->SetActive(page->name == name);
    Object& page = Find("Frame/Pages").Find(name);
    page.Find<Text>("textName").Set(subject);
    page.Find<Image>("Emblem/Image").sprite = emblem;

    // A page's size is that of the frame that suits it.
    Find("Frame").SetSize(page.Size());
    return page;
}

Object& ResearchTip::ShowRacePage(const std::string& race) const {
    Object& page = ShowPage("bkgRace", ConfigController::GetMonsterRaceNameByMkind(race), RaceIcon(race));
    SetGiftValues(AttributeTexts(page), ConfigController::GetMGifts(race), ConfigController::GetMGiftPrecValues(race));
    return page;
}

Object& ResearchTip::ShowMspPage(const std::string& msp) const {
    return ShowPage("bkgMsp", ConfigController::GetMspNameByMsp(msp),
                    Resources::GetSprite("Icons/Msp/" + ConfigController::GetMspLevelByName(msp)));
}

Object& ResearchTip::ShowTotemPage(int totemIdx) const {
    return ShowPage("bkgTotem", ConfigController::GetTotemNameByIdx(totemIdx), TotemIcon(totemIdx));
}

// ---- The question

ResearchStartTip& ResearchStartTip::Open() {
    return Ui().OpenWindow(WindowType::ResearchStartTip)->Get<ResearchStartTip>();
}

void ResearchStartTip::OnCreate() {
    WhenClicked("Frame/btnNo", [this] { Dismiss(); });
    // Dismiss empties the stored action before it runs, so one agreement cannot run it twice, and
    // the action may itself open this tip with a new one. The No button drops what Dismiss
    // returns.
    WhenClicked("Frame/btnOk", [this] {
        if (const Action agreed = Dismiss()) agreed();
    });
}

void ResearchStartTip::InitOrUpdate(const std::string& race, Action callback) {
    const int raceId = ConfigController::GetMonsIdByRace(race);
    // The description is looked up by the folder name that the language table gives for the race's
    // ID, while the price goes by the ID itself.
    const std::string folder = ConfigController::languageConfig.RaceFolder(raceId);
    Ask(ShowRacePage(race), ConfigController::monsterRaceConfig.GetDescriptionByRace(folder),
        ConfigController::GetMRaceRePriceByIdx(raceId), std::move(callback));
}

void ResearchStartTip::InitOrUpdateMsp(const std::string& msp, Action callback) {
    Ask(ShowMspPage(msp), ConfigController::GetMspLevelByName(msp) + Tr("级") + Tr("怪兽个性"),
        ConfigController::GetMspRePriceByName(msp), std::move(callback));
}

void ResearchStartTip::InitOrUpdateTotem(int totemIdx, Action callback) {
    const int seats = ConfigController::GetTotemSeatsCountByIdx(totemIdx);
    Ask(ShowTotemPage(totemIdx), fmt::format("{}{}{}", Tr("可容纳"), seats, Tr("员工进行制造")),
        ConfigController::GetTotemPriceByIdx(totemIdx), std::move(callback));
}

// The page must already be on show, as the callers' Show calls see to. Only the price is wrapped
// in the colour tag, and a new action replaces one that was still waiting.
void ResearchStartTip::Ask(const Object& page, const std::string& info, int price, Action callback) {
    page.Find<Text>("textInfo").Set(info);
    Find<Text>("Frame/textCost")
        .Set(fmt::format("{}<color=#D4A647>{}</color>{}", Tr("是否消耗"), price, Tr("威望进行研究")));
    action = std::move(callback);
}

Action ResearchStartTip::Dismiss() {
    Self().Hide();
    return std::exchange(action, {});
}

// ---- The news

ResearchDoneTip& ResearchDoneTip::Queue() {
    const Object& original = *Ui().GetWindow(WindowType::ResearchDoneTip);
    Object& copy = original.Clone(*original.Parent());
    // The copy is listed before its place is worked out, so the count includes it. With the
    // original at index 4, the first waiting copy goes to 5 and the second to 6.
    ScreenState::resWindows.push_back(copy);
    // News that comes during the opening story waits behind it.
    if (!GameController::gameStart) copy.SetSiblingIndex(original.SiblingIndex() + std::ssize(ScreenState::resWindows));
    return copy.Get<ResearchDoneTip>();
}

void ResearchDoneTip::OnCreate() {
    AudioController::PlayUISoundEffect(AudioSound::UIDingdong3);
    WhenClicked("Frame/btnOk", [this] {
        Self().Hide();
        // The tip has to leave the list as well as the screen, or it would still count as waiting
        // news.
        RemoveFromResWindows(Self());
        if (IsResearchLesson()) EndResearchLesson();
    });
}

void ResearchDoneTip::InitOrUpdate(const std::string& race) const { Announce(ShowRacePage(race)); }

void ResearchDoneTip::InitOrUpdateMsp(int idx) const {
    // This takes a row number and not a key, and reads the key through GetMspUnlockedByIdx, so the
    // row is unlocked first.
    const Object& page = ShowMspPage(ConfigController::GetMspUnlockedByIdx(idx));
    MonstereakController::SetMspTextColor(page.Find<Text>("textName"), idx);
    Announce(page);
}

void ResearchDoneTip::InitOrUpdateTotem(int totemIdx) const {
    const Object& page = ShowTotemPage(totemIdx);
    page.Find<Text>("textInfo").Set(ConfigController::GetTotemDescByIdx(totemIdx));
    // Floor sprites are counted one lower than totems: totem 3 takes sprite 2.
    page.Find<Image>("imgFloor").sprite = SorcererController::ChangeTotemSprite(totemIdx - 1);
    Announce(page);
}

// The title is built from the name already on the page, so the page must be filled in before this
// call.
void ResearchDoneTip::Announce(const Object& page) const {
    Find<Text>("Frame/textTitle").Set(Tr("大魔神！") + page.Find<Text>("textName").Value() + Tr("研究完毕"));
}

}  // namespace fc
