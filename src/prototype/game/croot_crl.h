/// The root of the workshop's scenery: the backdrop with its candles, and the panels that are not windows.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/game/monster_attributes.h"

namespace fc::prototype {

class CRootCrl : public Component, public SceneInstance<CRootCrl> {
public:
    static constexpr int kCandles = 4;

    /// The world map shows while this is hidden.
    Object& GetBkg() const { return Find("Bkg"); }
    void ShowCameraAndBkg() const;
    void HideCameraAndBkg() const;
    /// Hides the staff, and swaps workshop and map.
    void HideOrShowCameraAndBkg() const;
    void HideOrShowBkgChild(bool isShow) const;
    static void ShowStaff(bool isShow);

    /// Lights a candle, counted from 1.
    void FireFade(int num) const;
    void FireReset() const;
    /// Brightens the flame of the quarter that a making is in, by its progress in percent.
    void CandyFade(float rate) const;

    /// Draws an event, which may change the totals. One that is drawn halts clock and staff until it is confirmed.
    void ShowEventBar(AttributeValues& totals) const;
    void ShowZoneInfo(const std::string& name, int population) const;
    void ShowOrHideMysteryStore(int month) const;
    void TimeToReword() const;
    void TimeToSelectSorcerer() const;

private:
    void OnCreate() override;

    Object& Flame(int num) const;
    /// Draws an event and writes it on the bar. False when none happens.
    bool GetGameEvent(AttributeValues& totals) const;
    void ConfirmEvent() const;
    void ConfirmZone() const;
};

}  // namespace fc::prototype
