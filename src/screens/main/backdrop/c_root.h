/// The workshop behind the windows: the four candles that a making lights, the magic circle, the target map and the
/// mystery store's button. It also slides the yearly award in and out.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Image;

class CRoot : public Component {
public:
    /// Lights the candle of the band that holds this progress, and starts the cauldron's stage with it.
    void FireBurn(int percent);
    void FireDown();

    void ShowTarMap();
    void HideTarMap();
    void ShowOrHideMysteryStore(bool isShow);
    Image& GetMagicTotemSprite() const;

    void ShowYearReword();
    void HideYearReword();
    bool IsYearReword() const { return yearReword && yearReword->IsActive(); }

    void EathShake(Action then);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Object& Fire(int candle) const;

    Handle<Button> btnMysteryStore;
    /// Stands where the making's cauldron does while that is hidden.
    Handle<Object> coldCauldron;

    /// The ceremony's panel, which rests hidden beside the screen, and the two optional masks that show behind it.
    Handle<Object> yearReword;
    Handle<Object> imgSrceenMask;
    Handle<Object> mask;
    Vec2 yrOrgPos{0};
};

}  // namespace fc
