/// All that a settings component does, for the component of each framework to derive from: it applies the engine's
/// run-time settings, pauses and resumes, and offers typed access to the stored settings.
#pragma once

#include "common/json.h"
#include "engine/engine.h"
#include "platform/storage/stored_settings.h"

namespace fc {

class Fields;

class RunSettings : public platform::StoredSettings {
public:
    // ---- Engine settings; each setter applies at once

    int FrameRate() const { return frameRate; }
    void SetFrameRate(int value) { Application::Get().targetFrameRate = frameRate = value; }
    bool RunInBackground() const { return runInBackground; }
    void SetRunInBackground(bool value) { Application::Get().runInBackground = runInBackground = value; }
    bool NeverSleep() const { return neverSleep; }
    void SetNeverSleep(bool value) { Application::Get().neverSleep = neverSleep = value; }
    int SyncCount() const { return syncCount; }
    void SetSyncCount(int value) { Application::Get().vSyncCount = syncCount = value; }
    int AntiAliasing() const { return antiAliasing; }
    void SetAntiAliasing(int value) { Application::Get().antiAliasing = antiAliasing = value; }
    ShadowQuality Shadows() const { return shadowQuality; }
    void SetShadows(ShadowQuality value) { Application::Get().shadows = shadowQuality = value; }

    // For after the field itself has been edited.
    void OnFrameRateChanged() { SetFrameRate(frameRate); }
    void OnGameSpeedChanged() { SetGameSpeed(gameSpeed); }

    // ---- Game speed

    float GameSpeed() const { return gameSpeed; }
    /// A negative speed counts as 0.
    void SetGameSpeed(float value);
    bool IsGamePaused() const { return gameSpeed <= 0; }
    bool IsNormalGameSpeed() const { return gameSpeed == 1; }
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

    // ---- Stored settings, beyond the integers, floats and texts of the base

    /// False when the file could not be written.
    static bool Save() { return Flush(); }
    static bool HasSetting(std::string_view name) { return HasKey(name); }
    static void RemoveSetting(std::string_view name) { DeleteKey(name); }
    static void RemoveAllSettings() { DeleteAll(); }
    static bool GetBool(std::string_view name, bool fallback = false) { return GetInt(name, fallback) != 0; }
    static void SetBool(std::string_view name, bool value) { SetInt(name, value); }

    /// Throws when the stored text is not JSON.
    template <class T>
    static T GetObject(std::string_view name) {
        return JsonText::ToObject<T>(GetString(name));
    }
    template <class T>
    static T GetObject(std::string_view name, const T& fallback) {
        return HasKey(name) ? GetObject<T>(name) : fallback;
    }
    template <class T>
    static void SetObject(std::string_view name, const T& object) {
        SetString(name, JsonText::ToJson(object));
    }

protected:
    void DeclareSettings(Fields& fields);
    void ApplySettings();

private:
    float gameSpeedBeforePause = 1;
    int frameRate = 30;
    float gameSpeed = 1;
    bool runInBackground = true;
    bool neverSleep = true;
    int syncCount = 0;
    int antiAliasing = 4;
    ShadowQuality shadowQuality = ShadowQuality::All;
};

}  // namespace fc
