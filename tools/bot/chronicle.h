/// The record of one game from its start to its conquest or bankruptcy, year by year.
#pragma once

#include <map>
#include <set>

#include "bot/situation.h"

namespace fc::bot {

enum class Expense { Plans, Wages, Deposits, Levels, Materials };

class Chronicle {
public:
    /// Notes what has changed since the last look.
    void Observe(const Situation& now);
    void NotePayment(Expense expense, Coin amount);
    void NotePurchase(const Material& material);
    /// `wasShortOfCoin`: something wanted had to wait.
    void NoteMaking(bool wasShortOfCoin);

    double Years() const;
    /// The longest time, in years, with no new zone, race or totem, and nobody with more stars than before.
    double LongestLull() const;
    /// Of the income in the last third of the years, the share that was spent.
    double LateShareSpent() const;
    /// The game as it was last seen.
    const Situation& Last() const { return last; }

    std::string Table() const;
    /// One line.
    std::string Summary() const;

private:
    struct Year {
        Coin Spent() const;

        Situation end;
        Coin income = 0;
        std::map<Expense, Coin> spending;
        int makings = 0;
        int makingsShortOfCoin = 0;
    };

    Year& ThisYear() { return years[last.date.year]; }
    Year LastThird() const;

    std::map<int, Year> years;
    Situation last;
    /// Each by its price at the first totem.
    std::set<Coin> storeTiers;
    /// In years from the start.
    std::vector<double> zoneFalls;
    int64_t firstWeek = 0;
    int64_t weekOfNovelty = 0;
    int64_t longestLull = 0;
    int mostStars = 0;
};

}  // namespace fc::bot
