/*
 * Holds the engine's run-time settings in fields; DeclareSettings lists them by name, and
 * ApplySettings pushes them through the setters that pass them to the engine. A pause is simply a
 * speed of 0, with the former speed kept aside.
 */
#include "common/run_settings.h"

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc {

void RunSettings::SetGameSpeed(float value) {
    // With 0 as the first argument, NaN also becomes 0.
    gameSpeed = std::max(0.0f, value);
    Time::SetScale(gameSpeed);
}

void RunSettings::PauseGame() {
    // A second pause would store 0 as the speed to return to, and ResumeGame could then no longer
    // end it.
    if (IsGamePaused()) return;
    gameSpeedBeforePause = gameSpeed;
    SetGameSpeed(0);
}

void RunSettings::ResumeGame() {
    if (IsGamePaused()) SetGameSpeed(gameSpeedBeforePause);
}

void RunSettings::ResetNormalGameSpeed() {
    if (!IsNormalGameSpeed()) SetGameSpeed(1);
}

void RunSettings::DeclareSettings(Fields& fields) {
    fields("frameRate", frameRate);
    fields("gameSpeed", gameSpeed);
    fields("runInBackground", runInBackground);
    fields("neverSleep", neverSleep);
    fields("syncCount", syncCount);
    fields("antiAliasing", antiAliasing);
    fields("shadowQuality", shadowQuality, {"disable", "hardOnly", "all"});
}

void RunSettings::ApplySettings() {
    SetFrameRate(frameRate);
    SetGameSpeed(gameSpeed);
    SetRunInBackground(runInBackground);
    SetNeverSleep(neverSleep);
    SetAntiAliasing(antiAliasing);
    SetSyncCount(syncCount);
    SetShadows(shadowQuality);
}

}  // namespace fc
