/// Boots the prototype: brings its managers into being and starts the loading of tables and templates.
#pragma once

#include "prototype/core/singleton.h"

namespace fc::prototype {

class GlobalMgr : public AllScenesSingleton<GlobalMgr> {
public:
    void Init() override;
    /// Makes sure that the opening zones exist.
    static void DefaultHumanZoneInit();

private:
    void OnCreate() override;
};

}  // namespace fc::prototype
