/// The yearly award ceremony, on the panel that the backdrop slides in. Every tap takes it a step further: each award
/// is announced and its winner rolled, then come the closing words and the prizes.
#pragma once

#include "engine/scene/component.h"
#include "screens/management/award/awards.h"

namespace fc {

class Image;
class Text;

class YearReword : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClick();
    void ShowBfReword(const AwardContest& contest);
    void RollTheName(const AwardContest& contest);
    void ShowCandidate(const OtherPlayerInfo& candidate) const;
    void ShowWinner(const AwardContest& contest);
    void RewordCupAnim(const AwardContest& contest);
    void GetRewords() const;

    void ClearStage() const;
    void SetClickable(bool isClickable) const;

    /// A tap on any of them counts.
    std::vector<Handle<Button>> clickTargets;
    Handle<Text> textWords;
    Handle<Text> textRewordName;
    Handle<Text> textDaibloName;
    Handle<Text> textMonsName;
    /// The banner that holds the award's name, and the podium's lord with both names.
    Handle<Object> banner;
    Handle<Object> nominee;
    Handle<Image> imgLord;
    /// The lights and confetti of the player's win.
    Handle<Object> triumph;
    Handle<Object> tapHint;
    /// In the order of the awards.
    std::vector<Handle<Object>> cups;

    std::vector<AwardContest> contests;
    int clickCount = 0;
};

}  // namespace fc
