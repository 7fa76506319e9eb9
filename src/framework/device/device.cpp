/*
 * Reaches the phone through native calls, nearly all of them on the app's activity: identifiers,
 * haptics, vibration and sharing. A picture is first written to the writable folder, and the
 * activity then gets its path, so nothing is shared when the write fails. One switch,
 * vibratorEnable, governs both haptic feedback and vibration.
 */
#include "framework/device/device.h"

#include "engine/engine.h"
#include "engine/graphics/display_list.h"
#include "engine/resources.h"
#include "framework/native_class.h"
#include "framework/utility/routines.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"
#include "platform/video/offscreen.h"

namespace fc::framework {
namespace {

using platform::Files;

// A C string rather than a string_view, because before C++26 a string_view can't be joined to a
// std::string with a plus sign.
constexpr const char* kIdPrefix = "ANDROID-";
constexpr std::string_view kSharedPage = "test.html";

platform::NativeObject& Activity() { return platform::Phone::Current().Activity(); }

std::string WritablePath(std::string_view name) { return Files::WritableFolder() / name; }

/// Written as every file of the writable folder is, so that a link at its name is replaced, never written through, and
/// a failure is reported as any failed write. Gives whether it is written.
bool SaveScreen(const std::string& file) {
    // Paints the display list once more into a picture of the screen's size, instead of reading
    // back what is on the display.
    platform::Offscreen screen{platform::PixelSize(Screen::Size())};
    DrawList frame;
    DisplayList(DisplayList::Purpose::Drawing).Paint(frame);
    screen.Render(frame);
    const std::string png = screen.ReadPixels().Png();
    // A picture to be shared, which the game never reads again.
    return !png.empty() && Files::Replace(file, png, Files::kLargestAsset);
}

}  // namespace

std::string Device::GetID() { return kIdPrefix + Activity().Call("getUniqueID"); }

void Device::Generation::JudgeDevice() {
    // The height that the safe area leaves out: a screen 2400 high with a safe area of 2300 gives
    // 100.
    topOffset = Screen::Height() - Screen::SafeArea().Size().y;
    LogInfo("-- JudgeDevice --{}", topOffset);
}

void Device::HapticFeedback::UIImpactFeedback(AndroidFeedback type) {
    if (vibratorEnable) Activity().Call("performHapticFeedback", {static_cast<int>(type)});
}

void Device::Vibrator::Vibrate(int64_t milliseconds) {
    if (vibratorEnable) Activity().Call("vibrate", {milliseconds});
}

void Device::Share::ShareImage(Sprite picture) {
    // Takes the asset file's contents as they are, with no new encoding. An empty sprite and a
    // file that can't be read end in the same message.
    const auto png = picture ? Resources::TryText(picture.Data()->file) : std::nullopt;
    if (!png) return LogError("There is no picture to share.");
    const std::string path = WritablePath("ShareImage.png");
    if (Files::Replace(path, *png, Files::kLargestAsset)) Activity().Call("ShareImage", {"", path});
}

void Device::Share::ShareScreenCapture(const std::string& body, const std::string&, const std::string&) {
    // The name is fixed, so each capture replaces the one before.
    const std::string path = WritablePath("ScreensShot.png");
    if (!SaveScreen(path)) return;
    using Utility::RoutineRunner;
    // The class has no routines of its own, so the shared runner waits out the frame. Text and
    // path are captured by value, since the caller's string may be gone by then.
    RoutineRunner::Instance().StartRoutine(RoutineRunner::NextFrameMethod([body, path] {
        Activity().Call("ShareImage", {body, path});
    }));
}

void Device::Share::ShareText(const std::string& text) {
    LogInfo("-- ShareText  --");
    Activity().Call("ShareText", {text});
}

void Device::Share::ShareHtml(const std::string& page) {
    Activity().Call("ShareHtml", {page, WritablePath(kSharedPage)});
}

void Device::Share::ShareTextStar() { Activity().Call("ShareTextStar", {WritablePath(kSharedPage)}); }

Routine Device::Share::CaptureScreenShot() { co_await NextFrame(); }

std::string DeviceID::Get() {
    // Unlike Device::GetID, this asks a plugin class that the build settings name, and passes it
    // the activity as an argument.
    const NativeClass plugin(platform::BuildSettings::GetString(platform::kDeviceIdPluginSetting));
    return kIdPrefix + plugin.Call("GetID", {&Activity()});
}

}  // namespace fc::framework
