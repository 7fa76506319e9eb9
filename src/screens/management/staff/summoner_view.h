/// The base of whatever shows one summoner: a staff panel, a wage row, the hiring window and the training window. A
/// layout sets the widgets that it has and leaves the others out.
#pragma once

#include "game/staff/summoner.h"

namespace fc {

class Image;
class Slider;
class Text;

/// Every wage on screen is what a pay day costs.
int PayDayWage(int monthlyWage);

class SummonerView : public Component {
public:
    Handle<Summoner> GetSummoner() const { return summoner; }

    /// Describes the main skill (1) or the reverse skill (2) in the shared popup. The layout binds both to the plates.
    virtual void ShowSkillInfo(int id) const;
    void HideSkillInfo() const;

    void DeclareFields(Fields& fields) override;

protected:
    /// Fills the widgets from `summoner`.
    void ShowSummoner() const;
    /// Empties the texts that `ShowSummoner` fills.
    void ResetAttribuesText() const;
    Text& AbilityText(Ability ability) const;
    void WhitenAbilities() const;
    bool CanLevelUp() const;

    Handle<Summoner> summoner;
    Handle<Text> textName;
    Handle<Text> textWage;

private:
    void ShowStars() const;
    void ShowExperience() const;

    Handle<Image> summImg;
    Handle<Image> imgVoc;
    Handle<Text> textVocation;
    Handle<Text> textLevel;
    /// Its parent is hidden for a summoner who has no main power.
    Handle<Text> textMainPower;
    Handle<Slider> expSlider;
    /// Its children are the stars.
    Handle<Object> Stars;
    /// An AbilityGrid and two SkillPlates.
    Handle<Object> abilities;
    Handle<Object> skill_A;
    Handle<Object> skill_B;
};

/// A whole window about one summoner.
class SummonerSheet : public SummonerView {
public:
    void ShowSkillInfo(int id) const override;
};

}  // namespace fc
