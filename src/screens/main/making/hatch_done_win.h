/// Presents the newest monster, lets the player rename it, and sends it off on its incursion.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Monstereak;

class HatchDoneWin : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowAttributes() const;
    void ShowPicture() const;
    void Upload() const;
    void TakeTypedName();
    void Confirm();

    Handle<Monstereak> monstereak;
};

}  // namespace fc
