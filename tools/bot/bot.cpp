/*
 * Plays the game in small turns: Turn looks up an answer to the controls in reach, Respond carries
 * it out, and the driver then steps so that the game can react. When the answer is to work, Work
 * counts the weeks and takes up the next chore of a fixed round. Choices come from a Strategy that
 * Think makes from a fresh look, which also goes into the chronicle. Coin spent is booked by Pay
 * or, in the store, purchase by purchase.
 */
#include "bot/bot.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace fc::bot {
namespace {

constexpr std::string_view kPlayerName = "机关魔王";
constexpr double kReactionSeconds = 0.2;
constexpr double kAnimationSeconds = 0.5;
constexpr double kWorkSeconds = 1;
/// With no coin for a plan, the bot looks again after this long.
constexpr double kIdleSeconds = 4;
/// The longest honest wait, from the splash through the story to the first making, takes about a hundred.
constexpr int kMostTurnsInAWeek = 600;
constexpr int kWeeksOfProof = 2;
constexpr int kMostWeeksOfTutorial = 100;

constexpr size_t kMould = 0;
constexpr size_t kInitiation = 2;

}  // namespace

Outcome Bot::PlayWeeks(int weeks) {
    // The count runs on across calls and games, so only the difference from here matters.
    const int start = weeksPassed;
    return PlayUntil([&] { return weeksPassed - start >= weeks; });
}

Outcome Bot::PlayUntil(const std::function<bool()>& isDone) {
    // Someone else may have played since the last call.
    lastWeek.reset();
    turnsThisWeek = 0;
    Outcome outcome = Outcome::Playing;
    while (outcome == Outcome::Playing && !isDone()) outcome = Turn();
    return outcome;
}

bool Bot::GetCalendarMoving() {
    for (int weeks = 0, freeWeeks = 0; weeks < kMostWeeksOfTutorial; ++weeks) {
        const Outcome outcome = PlayWeeks(1);
        if (outcome == Outcome::Stalled) return false;
        // A week in the tutorial, or one cut short by the end of a game, sets the count back to 0,
        // so the free weeks must follow one another.
        freeWeeks = outcome == Outcome::Playing && TutorialState() == GuidState::Accomplished ? freeWeeks + 1 : 0;
        if (freeWeeks == kWeeksOfProof) return true;
    }
    return false;
}

Outcome Bot::Turn() {
    if (!driver.IsRunning()) driver.Restart();
    // The record of a finished game is kept until the next turn, so that a caller can still read
    // it after the outcome.
    if (std::exchange(hasGameEnded, false)) chronicle = {};
    // Work sets the count back when the week moves on, so it is the 601st turn within one week
    // that reports a stall.
    if (++turnsThisWeek > kMostTurnsInAWeek) return Outcome::Stalled;

    const std::optional<Answer> answer = AnswerTo(driver.Controls(), TutorialState());
    const Outcome outcome = answer ? Respond(*answer) : Outcome::Playing;
    // Asked again, as the response may have stopped the game.
    if (driver.IsRunning()) driver.Step(answer ? kReactionSeconds : kAnimationSeconds);
    return outcome;
}

std::string Bot::DescribeScreen() const {
    std::string paths;
    for (const ControlInfo& control : driver.Controls()) paths += control.path + '\n';
    return paths;
}

GuidState Bot::TutorialState() const {
    const nlohmann::json state = driver.Setting("fst");
    // Anything but an integer, a null included, counts as a finished tutorial.
    return state.is_number_integer() ? state.get<GuidState>() : GuidState::Accomplished;
}

Strategy Bot::Think() {
    Strategy strategy(style, Situation::Of(driver));
    chronicle.Observe(strategy.Now());
    return strategy;
}

void Bot::Pay(Expense expense, const std::function<void()>& errand) {
    const Coin before = Glance::At(driver).coin;
    errand();
    // An errand that takes nothing, or during which the balance rises, is booked as 0.
    chronicle.NotePayment(expense, std::max<Coin>(before - Glance::At(driver).coin, 0));
}

// ---- Answering

Outcome Bot::Respond(const Answer& answer) {
    switch (answer.reply) {
        case Reply::Tap: driver.Tap(answer.path); break;
        case Reply::GiveName: GiveName(hands, kPlayerName); break;
        case Reply::SpendRatioPoints: SpendRatioPoints(hands); break;
        case Reply::PickLeader: PickLeader(); break;
        case Reply::PickApplicant: PickApplicant(); break;
        case Reply::PayWages: Pay(Expense::Wages, [&] { driver.Tap(answer.path); }); break;
        case Reply::Decide: return Decide(answer.path);
        case Reply::RestartBankrupt: return EndGame(Outcome::Bankrupt, answer.path);
        case Reply::Work: Work(); break;
    }
    return Outcome::Playing;
}

Outcome Bot::Decide(const std::string& noButton) {
    // With no target left, the tip is accepted through the button beside the one found:
    // "Buttons/btnClose" becomes "Buttons/btnConfirm". Otherwise it is declined.
    if (!Think().Now().Target()) return EndGame(Outcome::Conquered, ReplaceAll(noButton, "btnClose", "btnConfirm"));
    driver.Tap(noButton);
    return Outcome::Playing;
}

Outcome Bot::EndGame(Outcome outcome, const std::string& button) {
    // Called for its entry in the chronicle alone, and before the tap, after which the old game
    // can no longer be seen.
    Think();
    driver.Tap(button);
    hasGameEnded = true;
    return outcome;
}

void Bot::PickLeader() {
    const Strategy strategy = Think();
    const std::vector<Employee>& staff = strategy.Now().staff;
    const size_t ability = driver.IsShowing("SkillTimeWindow/mouldAttr") ? kMould : kInitiation;
    // With no staff there is nobody to index, so an empty name is passed.
    AppointLeader(hands, staff.empty() ? "" : staff[strategy.ChooseLeader(ability)].name);
}

void Bot::PickApplicant() {
    const std::optional<size_t> chosen = Think().ChooseApplicant(ReadApplicants(hands));
    if (chosen) {
        Pay(Expense::Deposits, [&] { Hire(hands, *chosen); });
    } else {
        hands.Press("HireWindow/btnClose");
    }
}

// ---- Working

void Bot::Work() {
    // Each may be taken up several times a round, but a chore that keeps failing must not hold up the making.
    static constexpr std::array kChores{&Bot::Recruit, &Bot::Study, &Bot::Promote, &Bot::Promote,
                                        &Bot::Promote, &Bot::Shop,  &Bot::Teach,   &Bot::Make};

    const Glance glance = Glance::At(driver);
    // The exchange stores the new week and yields the old one. After a reset there is no old one,
    // so the week is compared with itself and the first look counts nothing. A calendar that has
    // gone back to a new game's start counts nothing either.
    if (std::exchange(lastWeek, glance.Week()).value_or(glance.Week()) < glance.Week()) {
        ++weeksPassed;
        turnsThisWeek = 0;
    }
    if (glance.isMaking || TutorialState() != GuidState::Accomplished) return driver.Step(kWorkSeconds);

    const Strategy strategy = Think();
    while (nextChore < kChores.size()) {
        // The index moves on before the chore runs, so one that opened something is followed by
        // the next and not repeated at once. After Make, the eighth, 8 % 8 leads back to the
        // first.
        if ((this->*kChores[nextChore++])(strategy)) {
            nextChore %= kChores.size();
            return;
        }
    }
    // The rest of the round found nothing to do, so the next one starts from the top after a wait.
    nextChore = 0;
    driver.Step(kIdleSeconds);
}

bool Bot::Recruit(const Strategy& strategy) {
    const std::optional<Recruitment> recruitment = strategy.ChooseRecruitment();
    if (recruitment) SendRecruiter(hands, *recruitment);
    return recruitment.has_value();
}

bool Bot::Study(const Strategy& strategy) {
    const std::optional<Research> research = strategy.ChooseResearch();
    if (research) StartResearch(hands, *research);
    return research.has_value();
}

bool Bot::Promote(const Strategy& strategy) {
    const std::optional<size_t> employee = strategy.ChooseLevelUp();
    if (employee) Pay(Expense::Levels, [&] { BuyLevel(hands, *employee); });
    return employee.has_value();
}

bool Bot::Shop(const Strategy& strategy) {
    std::vector<Material> wanted = strategy.Now().materials;
    std::erase_if(wanted, [&](const Material& material) { return !strategy.WouldBuy(material); });
    if (wanted.empty()) return false;
    // True even if the store was not entered: the chore counts as taken up, and Work ends its turn
    // here.
    if (!EnterStore(hands)) return true;

    std::ranges::stable_sort(wanted, {}, &Material::price);
    Situation after = strategy.Now();
    for (const Material& material : wanted) {
        // The strategy passed in knows only the balance from before the shopping, so a new one is
        // asked before each purchase, with the price taken off a copy. From 100 coin at a price of
        // 30 it sees 100, 70, 40 and so on, until it declines or a purchase fails.
        while (Strategy(style, after).WouldBuy(material) && BuyMaterial(hands, material)) {
            after.coin -= material.price;
            chronicle.NotePurchase(material);
        }
    }
    return true;
}

bool Bot::Teach(const Strategy& strategy) {
    if (!strategy.Now().hasMaterialsInBag || strategy.Now().staff.empty()) return false;
    UseMaterials(hands, strategy.ChoosePupil());
    return true;
}

bool Bot::Make(const Strategy& strategy) {
    const std::optional<Plan> plan = strategy.ChoosePlan();
    if (!plan) return false;
    Pay(Expense::Plans, [&] { StartMaking(hands, *plan); });
    // Looks at the game again, so that a start that did not succeed is not counted as a making.
    if (Glance::At(driver).isMaking) chronicle.NoteMaking(strategy.IsShortOfCoin());
    return true;
}

}  // namespace fc::bot
