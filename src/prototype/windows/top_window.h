/// The top panel: date, hourglass, money, and the activity label, which is also the flag of a running making.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class TopWindow : public Window, public SceneInstance<TopWindow> {
public:
    static bool IsMaking();
    /// Shows whether a making runs. Does nothing before the panel is made.
    static void PanelDoUpdate(bool isMaking);

    const std::string& TextYear() const;
    const std::string& TextMonth() const;
    const std::string& TextWeek() const;

    void PanelDateUpdate(int year, int month, int week) const;
    void PnaelYearUpdate(int year) const;
    void PanelWeakUpdate(int week) const;
    void PanelMoneyUpdate() const;
    void TimeGlassStart() const { RestartTimeGlass(1); }
    void TimeGlassStop() const { RestartTimeGlass(0); }

private:
    void OnCreate() override;
    void OnFrame() override { KeepTopLayer(); }

    void RestartTimeGlass(float speed) const;
    void KeepTopLayer() const;
};

}  // namespace fc::prototype
