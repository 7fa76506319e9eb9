/// The game's clock. It restores the saved game, decides every frame whether time runs, and sets off what each second,
/// week and month brings.
#pragma once

#include "engine/scene/component.h"
#include "game/rules/calendar.h"

namespace fc {

class TimeController : public Component {
public:
    /// The seconds of unpaused play in a game week.
    static constexpr float weekTime = 20;

    /// The owner of timers that last as long as the scene.
    static inline Handle<TimeController> instance;
    /// The pause. Anyone may set or clear it; the clock's next frame decides afresh.
    static inline bool isStop = false;
    /// True until the first new year of this run of the program.
    static inline bool isFirstYear = true;

    static const auto& Instacne() { return instance; }

    GameDate Date() const { return {yearNum, monthNum, weekNum}; }
    int Year() const { return yearNum; }
    int Month() const { return monthNum; }
    int Week() const { return weekNum; }
    /// Today's date as the player reads it.
    std::string DateText() const;

    /// Takes the saved date and fills the top bar, once the tables are in.
    void Init();
    /// Whether the saved staff and monsters are back in the scene.
    bool IsRestored() const { return isRestored; }

    /// The clock runs these itself, each second and each week of unpaused play.
    void SecUpdate();
    void WeekUpdate();

private:
    void OnCreate() override;
    void OnFrame() override;

    void RestoreSavedGame();
    void CountTime();
    void SetDate(GameDate date);
    void AdvanceCalendar();
    void MonthUpdate();
    static void YearUpdate() { isFirstYear = false; }

    int weekNum = 1;
    int monthNum = 1;
    int yearNum = GameDate::kFirstYear;
    bool isRestored = false;
    bool hasSeenGameStart = false;
    double timeInSecond = 0;
    int secondsInWeek = 0;
};

}  // namespace fc
