/// The two rigs that let the player drag a view about.
#pragma once

#include <array>

#include "prototype/core/singleton.h"

namespace fc::prototype {

/// The world map's camera. It stands at a distance from a focus point, which dragging moves and limits hold in. The
/// engine's cameras have no perspective, so the distance sets the size of the view.
class CameraControllerEx : public Component, public SceneInstance<CameraControllerEx> {
public:
    /// Drags the view along from the last pointer position to this one.
    void MoveCamera(Vec2 screenPoint);
    /// Brings the selected button to the middle, and starts its effect.
    void SetCameraPos();
    /// Zooms by the way that two fingers have made since the last call.
    void ScaleCamera();

    void DeclareFields(Fields& fields) override;

    Handle<Object> theSelectedBtn;
    float distance = 10;
    float minDistance = 8;
    float maxDistance = 15;
    float scaleFactor = 1;
    float spd = 2.5f;
    bool useMouse = true;
    float xMin = -6.49f;
    float xMax = 6.49f;
    /// These two follow the distance.
    float yMin = -4.13f;
    float yMax = -4.15f;

private:
    void OnCreate() override;
    void OnFixedStep() override { YAxisUpdate(); }
    void OnFrame() override;
    void OnLateFrame() override;

    void YAxisUpdate();
    void FollowTouches();
    void FollowMouse();
    void Approach(float way);

    Vec2 cameraOffset{0};
    Vec2 lastSingleTouchPosition{0};
    std::array<Vec2, 2> oldPositions{};
    bool isSingleFinger = false;
};

/// Drags its own object within a rectangle.
class CameraController : public Component {
    void OnFrame() override;
};

}  // namespace fc::prototype
