/// The calendar: weeks of six seconds, four to a month. Windows stop it and start it again.
#pragma once

#include "prototype/core/singleton.h"

namespace fc::prototype {

class TimeCtrl : public AllScenesSingleton<TimeCtrl> {
public:
    /// The seconds of a week.
    static constexpr float kElapseSec = 6;

    /// Starts a whole new week, unless the clock runs.
    void TimeElapse();
    void StopTimeElapse();
    bool IsElapsing() const { return weeks.IsRunning(); }
    /// Always 0: a week has no parts.
    int GetSubNumOfWeekNum() const { return 0; }
    /// Does nothing: the years are counted with the weeks.
    void YearElapse() {}

    int yearNum = 1;
    int monthNum = 1;
    /// 0 until the first week has passed.
    int weekNum = 0;
    /// Set from a new year until the next stop. The award is held only in a year that gets that far unstopped.
    bool isYearTime = false;

private:
    void OnFirstFrame() override { TimeElapse(); }

    Routine TimeElapseStart();
    void AdvanceDate();
    void ShowUpInFirstMonth() const;

    RoutineHandle weeks;
};

}  // namespace fc::prototype
