/// The framework's door to the phone: its identifier, its notch, vibration and sharing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/time/routine.h"

namespace fc::framework {

enum class IOSFeedback { Success, Error, SelectionChanged, Light, Medium, Heavy };

/// The values are the phone's own and are passed as they are.
enum class AndroidFeedback {
    LongPress = 0,
    VirtualKey = 1,
    KeyboardTap = 3,
    KeyboardPress = 3,
    ClockTick = 4,
    CalendarDate = 5,
    ContextClick = 6,
    KeyboardRelease = 7,
    VirtualKeyRelease = 8,
    TextHandleMove = 9,
    EntryBump = 10,
    DragCrossing = 11,
    GestureStart = 12,
    GestureEnd = 13,
    EdgeSqueeze = 14,
    EdgeRelease = 15,
    Confirm = 16,
    Reject = 17,
};

class Device {
public:
    static std::string GetID();

    static void SetLogEnabled(bool enabled) { logEnable = enabled; }
    /// While this is off, vibration and haptics do nothing.
    static void SetVibratorEnabled(bool enabled) { vibratorEnable = enabled; }
    static bool GetVibratorEnabled() { return vibratorEnable; }

    struct Generation {
        /// Measures `topOffset`.
        static void JudgeDevice();
        /// The notch's inset in pixels.
        static inline float topOffset = 0;
    };

    struct HapticFeedback {
        static void UIImpactFeedback(AndroidFeedback type);
        static void UIImpactFeedback(IOSFeedback, AndroidFeedback type) { UIImpactFeedback(type); }
        static void UIImpactFeedback(IOSFeedback) {}
    };

    struct Vibrator {
        static void Vibrate(int64_t milliseconds);
    };

    struct Share {
        /// Writes the picture to "ShareImage.png" in the writable folder and shares that file.
        static void ShareImage(Sprite picture);
        /// Writes the screen to "ScreensShot.png" in the writable folder and shares that file a frame later.
        static void ShareScreenCapture(const std::string& body, const std::string& url, const std::string& subject);
        static void ShareText(const std::string& text);
        static void ShareHtml(const std::string& page);
        static void ShareTextStar();
        static void ShareWeb(const std::string& /*body*/, const std::string& /*url*/, const std::string& /*subject*/) {}
        static Routine CaptureScreenShot();
    };

    /// The game reports nothing to anyone.
    struct Analytics {
        static void Init() {}
        static void Event(const std::string& /*eventId*/) {}
    };

private:
    static inline bool logEnable = false;
    static inline bool vibratorEnable = false;
};

/// The identifier as the device-identifier plugin gives it.
struct DeviceID {
    static std::string Get();
};

}  // namespace fc::framework
