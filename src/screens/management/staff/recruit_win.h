/// What the two recruitment windows share: scrolls that unfold, one recruitment at a time that is confirmed, paid for
/// and waited for, and the way from its result to the hiring window.
///
/// The first showing comes from the restore of a saved game: the window takes up a stored recruitment and hides again.
#pragma once

#include <string>

#include "game/ports/window_type.h"
#include "screens/management/paying.h"
#include "screens/management/staff/recruit_places.h"

namespace fc {

class GoToSelectBar;

class RecruitWin : public Component {
public:
    bool IsRecruiting() const { return running != nullptr; }

    void DeclareFields(Fields& fields) override;

protected:
    static constexpr int kCandidates = 3;

    RecruitWin(WindowType type, Currency currency, std::span<const RecruitPlace> places)
        : type(type), currency(currency), places(places) {}

    /// Called when the recruiter is back; gives the line that counts the applicants.
    virtual std::string AnnounceApplicants(const RecruitPlace& place) = 0;
    /// Sees to it that the pool holds the applicants.
    virtual void GatherApplicants(const RecruitPlace& place) = 0;

    virtual void HireStart(const RecruitPlace& place);
    /// Runs once, before a stored recruitment is taken up.
    virtual void Init() {}
    virtual void ScrollShow() { Unfold(0); }

    /// Opens the scrolls one after the other.
    Tween Unfold(float delay);

private:
    void OnCreate() override;
    void OnEnable() override;

    void LabelScroll(const RecruitPlace& place) const;
    void Close();

    void Choose(const RecruitPlace& place);
    void ShowBar(const RecruitPlace& place) const;
    void Go();
    void Decline() const;
    void ResumeHire();
    void SendRecruiter(const RecruitPlace& place);
    void HireSomeOne();
    void GoToHire();

    const WindowType type;
    const Currency currency;
    const std::span<const RecruitPlace> places;
    Handle<GoToSelectBar> bar;
    /// From the top down. Each has a child "Text", which holds what is written on it.
    std::vector<Handle<Object>> scrolls;
    Tween folding;
    bool isClosing = false;
    bool inited = false;

    /// The place that the bar asks about.
    const RecruitPlace* chosen = nullptr;
    /// Set from the start of a recruitment until its result is taken.
    const RecruitPlace* running = nullptr;
    bool isDelivered = false;
    /// 0 for a recruitment that was taken up from a saved game.
    int paid = 0;
};

}  // namespace fc
