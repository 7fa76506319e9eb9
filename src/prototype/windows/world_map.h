/// The world map behind the workshop: its zone buttons, and the explosions of an invasion.
#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "prototype/core/records.h"
#include "prototype/core/singleton.h"

namespace fc::prototype {

/// A sprite that can be pressed. Its object's name says what it is: a zone, as in "btnZone_2", or a continent.
class MapItem : public Component {
public:
    /// How a press shows: by a grey tint, or by another sprite.
    enum class BtnType { Default, Normal };

    void PlayEffect() const;
    void StopEffect() const;

    void DeclareFields(Fields& fields) override;

    /// What was last picked with this button.
    std::string strTargetName;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// The zone number in the button's name, or -1.
    int GetBtnIndex() const;
    bool IsLocked() const;
    void Press() const;
    void Release();
    void OnZoneClick();

    BtnType btnType = BtnType::Default;
    Sprite clickedSprite;
    /// Shows while the zone is locked.
    Handle<Object> lockMark;
    Sprite defauleSprite;
    Color defaultColor;
};

class MapCrl : public Component, public SceneInstance<MapCrl> {
public:
    /// Lights four explosions in turn: on the target if it is a continent, else where the last ones were.
    void ShowBoomEffect(std::string_view target);
    void StopAndDestroyBoom();

private:
    void OnCreate() override { BecomeInstance(); }

    void SetCubes(std::string_view target);
    void CreateBoomEffect();
    Routine BoomStart();

    /// The number of the first of the four children "Cube<number>" that the explosions stand on.
    int firstCube = 0;
    std::array<Handle<Object>, 4> booms;
    RoutineHandle cycle;
};

}  // namespace fc::prototype
