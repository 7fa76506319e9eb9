/*
 * Creation publishes the first instance, then sets the root path and loads the lore; the first
 * frame raises `doClear` if the reset marker is stored.
 */
#include "tables/config_controller.h"

#include "platform/storage/stored_settings.h"

namespace fc {

void ConfigController::OnCreate() {
    if (!instance) instance = this;
    SetRootPath();
    LoadLore();
}

void ConfigController::OnFirstFrame() {
    const char* wasSet = doClear ? "True" : "False";
    LogInfo("--- CanDoClear 1---{}", wasSet);
    if (!platform::StoredSettings::HasKey(kResetMarker)) return;
    LogInfo("--- CanDoClear ---{}", wasSet);
    doClear = true;
}

}  // namespace fc
