/// What the bot wants in a situation. Nothing here knows of windows or taps.
#pragma once

#include <optional>

#include "bot/forecast.h"

namespace fc::bot {

enum class Style {
    /// Keeps the wages and the next plan in hand, and spends the rest on what raises kills.
    Sensible,
    /// Wants the dearest of everything, and hires on credit.
    Spendthrift,
};

struct RecruitingPlace {
    /// The name of its scroll.
    std::string_view name;
    bool takesDiamonds;
    int cost;
    /// Those of the best of three applicants, as a rule.
    int stars;
};

struct Recruitment {
    RecruitingPlace place;
    /// The employee who has to make room first.
    std::optional<size_t> toFire;
};

struct Applicant {
    Abilities abilities{};
    Coin deposit = 0;
    bool isHired = false;
};

struct Research {
    /// Of a race or a personality; empty for the next totem.
    std::string name;
    int price = 0;
};

/// Employees are given by their place in `now.staff`.
class Strategy {
public:
    Strategy(Style style, Situation now);

    const Situation& Now() const { return now; }

    std::optional<Plan> ChoosePlan() const;
    std::optional<Research> ChooseResearch() const;
    std::optional<Recruitment> ChooseRecruitment() const;
    std::optional<size_t> ChooseApplicant(const std::vector<Applicant>& applicants) const;
    std::optional<size_t> ChooseLevelUp() const;
    /// Who gets the materials. The staff must not be empty.
    size_t ChoosePupil() const;
    /// Who leads a step that draws on that ability. The staff must not be empty.
    size_t ChooseLeader(size_t ability) const;
    bool WouldBuy(const Material& material) const;
    /// Whether an employee has the experience for a level that the purse does not allow.
    bool IsShortOfCoin() const;

private:
    bool IsSpendthrift() const { return style == Style::Spendthrift; }
    /// What may be spent without putting the next pay day or the next making at risk.
    Coin SpareCoin() const;
    bool CanCarryRaise(Coin monthlyRaise) const;
    bool CanAffordLevel(const Employee& employee) const;
    std::optional<Recruitment> WantedRecruitment() const;
    std::vector<Research> UsefulResearch() const;
    std::vector<Research> OpenResearch() const;

    Style style;
    Situation now;
    /// The plan that would be chosen with coin to spare.
    Plan favourite;
};

}  // namespace fc::bot
