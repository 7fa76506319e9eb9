/*
 * Draws one summoner into whichever widgets the layout has bound. DeclareFields ties the handles
 * and the two popup operations to names; ShowSummoner then fills the handles that are set and
 * skips the rest. Derived windows and panels set `summoner` before calling it, because it is
 * dereferenced without a check.
 */
#include "screens/management/staff/summoner_view.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/slider.h"
#include "game/rules/calendar.h"
#include "screens/common/skill_texts.h"
#include "screens/common/stat_texts.h"

namespace fc {

int PayDayWage(int monthlyWage) { return SaturatingMultiply(monthlyWage, kMonthsPerPayDay); }

void SummonerView::DeclareFields(Fields& fields) {
    fields("summImg", summImg);
    fields("imgVoc", imgVoc);
    fields("textName", textName);
    fields("textVocation", textVocation);
    fields("textLevel", textLevel);
    fields("textWage", textWage);
    fields("textMainPower", textMainPower);
    fields("expSlider", expSlider);
    fields("Stars", Stars);
    fields("abilities", abilities);
    fields("skill_A", skill_A);
    fields("skill_B", skill_B);
    // The lambda calls the virtual method, so in a SummonerSheet the layout reaches the override.
    fields.Operation("ShowSkillInfo", [this](int id) { ShowSkillInfo(id); });
    fields.Operation("HideSkillInfo", [this] { HideSkillInfo(); });
}

void SummonerView::ShowSkillInfo(int id) const {
    // Ids other than 1 and 2 are ignored.
    if (id == 1 || id == 2) ShowSkillPopup(id == 1 ? summoner->skill_A : summoner->skill_B, id);
}

void SummonerView::HideSkillInfo() const { HideSkillPopup(); }

void SummonerSheet::ShowSkillInfo(int id) const {
    LogInfo("-- ShowSkillInfo --");
    SummonerView::ShowSkillInfo(id);
}

void SummonerView::ShowSummoner() const {
    if (summImg) summImg->sprite = summoner->imgHead;
    // Without a vocation picture the widget keeps the one it had.
    if (imgVoc && summoner->vocImg) imgVoc->sprite = summoner->vocImg;
    if (textName) textName->Set(summoner->name);
    if (textVocation) textVocation->Set(summoner->vocationName);
    if (textLevel) textLevel->Set(summoner->summLevel);
    if (textWage) textWage->Set(PayDayWage(summoner->wage));
    if (textMainPower) {
        textMainPower->Set(NameOf(summoner->mainPower));
        textMainPower->Self().Parent()->SetActive(summoner->mainPower != MainPower::Default);
    }
    if (abilities) AbilityTexts(*abilities).Show(*summoner);
    if (skill_A) ShowSkillName(skill_A->Find<Text>("Text"), summoner->skill_A);
    if (skill_B) ShowSkillName(skill_B->Find<Text>("Text"), summoner->skill_B);
    if (Stars) ShowStars();
    if (expSlider) ShowExperience();
}

// Unlike ShowSummoner this tests no handle, so the layout must have bound these texts, both skill
// plates and the ability grid.
void SummonerView::ResetAttribuesText() const {
    for (const Handle<Text>& text : {textName, textVocation, textMainPower, textWage}) text->Set("");
    for (const Handle<Object>& plate : {skill_A, skill_B}) plate->Find<Text>("Text").Set("");
    for (const Ability ability : kAbilities) AbilityText(ability).Set("");
}

void SummonerView::ShowStars() const {
    for (int star = 0; star < Stars->ChildCount(); ++star) {
        // A vocation level of 3 lights children 0, 1 and 2 and darkens the rest.
        const bool isLit = star < summoner->vocationLevel;
        Stars->Child(star).Get<Image>().SetSprite(isLit ? "Icons/Star/lit" : "Icons/Star/dark");
    }
}

void SummonerView::ShowExperience() const {
    // No requirement counts as 0, which fills the bar and avoids a division by zero; 30 of 120
    // gives 0.25.
    const int needed = summoner->ExpNeeded().value_or(0);
    expSlider->SetValue(needed > 0 ? static_cast<float>(summoner->curExp) / static_cast<float>(needed) : 1);
}

Text& SummonerView::AbilityText(Ability ability) const { return AbilityTexts(*abilities)[ability]; }

void SummonerView::WhitenAbilities() const {
    for (const Ability ability : kAbilities) AbilityText(ability).color = colors::kWhite;
}

bool SummonerView::CanLevelUp() const {
    const std::optional<int> needed = summoner->ExpNeeded();
    // Prices start at level 1, so nine prices let level 9 rise and stop level 10.
    // TrainWin::LevelUpPrice relies on this bound for its index.
    return needed && summoner->curExp >= *needed && summoner->summLevel <= std::ssize(summoner->levelUpPrice);
}

}  // namespace fc
