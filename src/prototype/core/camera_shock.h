/// Shakes the object of the main camera.
#pragma once

#include "prototype/core/singleton.h"

namespace fc::prototype {

class CameraShock : public AllScenesSingleton<CameraShock> {
public:
    /// A jitter that lasts that long.
    void Shock(float seconds);
    /// A rumble of five seconds that dies away.
    void ShockEx();

private:
    Routine Jitter(Handle<Object> camera, float seconds);

    RoutineHandle jitter;
};

}  // namespace fc::prototype
