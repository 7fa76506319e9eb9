/// Presents the newest monster, lets the player rename it, and sends it off on its incursion.
#pragma once

#include "screens/main/making/monster_panel.h"

namespace fc {

class HatchDoneWin : public MonsterPanel {
public:
    /// A cue for the unveiling; the drum sounds when the window opens, so there is nothing left for it to play.
    static void SoundDongdongdong() {}

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowAttributes() const;
    void ShowPicture() const;
    void Upload() const;
    void TakeTypedName();
    void Confirm();
};

}  // namespace fc
