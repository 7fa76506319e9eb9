/// The shipped framework layout as a scene of its own, and a phone that writes down what it is asked.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/canvas.h"
#include "engine/graphics/display_list.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_file.h"
#include "engine/scene/scene.h"
#include "framework/brennic_game.h"
#include "framework/components.h"
#include "platform/phone/phone.h"
#include "platform/services.h"
#include "platform/storage/stored_settings.h"
#include "support/log_capture.h"
#include "support/patched_files.h"
#include "support/temp_folder.h"

namespace fc::framework {

using platform::BuildSettings;
using platform::StoredSettings;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// It answers nothing by itself: the test does, through `compliance` and `listener`.
class RecordingPhone : public platform::Phone, platform::NativeObject, platform::ComplianceSdk, platform::AdNetwork {
public:
    // Puts itself in place as the phone in use, so a test creates it before the boot whose calls
    // it wants. As a local of the test body it dies before TearDown and before the engine; the
    // destructor therefore takes it out again, or later calls would reach a dead object.
    RecordingPhone() { Install(this); }
    ~RecordingPhone() override { Install(nullptr); }

    // Hands over the list and leaves it empty, so each expectation sees only the calls since the
    // previous take.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    ComplianceSdk::Setup compliance;
    AdNetwork::Setup network;
    // Not owned, and null until the code under test sets a listener. A test may use it only after
    // a boot that does so.
    VideoListener* listener = nullptr;

private:
    // Whatever class is asked for, the same object answers, so all native calls end up in one
    // list.
    NativeObject* FindClass(std::string_view) override { return this; }
    NativeObject& Activity() override { return *this; }
    ComplianceSdk& Compliance() override { return *this; }
    AdNetwork& Network() override { return *this; }

    std::string Call(std::string_view method, const Arguments& arguments) override {
        // Writes the method and its arguments with spaces between them, as in "vibrate 40". Only
        // integers and strings are written; an argument of another type leaves no trace.
        std::string& call = calls.emplace_back(method);
        for (const auto& argument : arguments) {
            if (const auto* number = std::get_if<int64_t>(&argument)) call += fmt::format(" {}", *number);
            if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
        }
        // The fixed reply can turn up in results, as in the device id "ANDROID-answer".
        return "answer";
    }

    // The setup is kept so that a test can fire its callbacks whenever it likes.
    void Init(ComplianceSdk::Setup setup) override { compliance = std::move(setup); }
    void Start(bool, const std::string& userId, const std::string&) override { calls.push_back("Start " + userId); }
    void EnterGame() override { calls.push_back("EnterGame"); }

    void Init(AdNetwork::Setup setup) override { network = std::move(setup); }
    void SetVideoListener(VideoListener& newListener) override { listener = &newListener; }
    void SetPlacementSettings(const std::string&, const Map&) override {}
    void LoadVideo(const std::string&, const Map&) override { calls.push_back("LoadVideo"); }
    // Never ready, so a video has to be loaded before it is shown.
    bool IsVideoReady(const std::string&) override { return false; }
    void ShowVideo(const std::string&) override { calls.push_back("ShowVideo"); }

    std::vector<std::string> calls;
};

class FrameworkTest : public testing::Test {
protected:
    static constexpr std::string_view kWholeFramework = "<Include file='framework/Boot'/>";

    FrameworkTest() {
        // The component types must be known before a scene of the family can be loaded. The engine
        // and services are members and already exist when this body runs.
        ComponentRegistry components;
        RegisterFrameworkComponents(components);
        Scene::AddFamily({"Test"}, components);
        ScheduleFrameworkStartUp();
    }

    // A fault nobody expected fails the test; a test that provokes one has to check and clear it
    // itself.
    void TearDown() override { EXPECT_THAT(Faults::All(), IsEmpty()); }

    /// Loads the scene and runs its first frame.
    void Boot(std::string_view layout = kWholeFramework) {
        files.patches["scenes/Test.xml"] = fmt::format("<Layout>{}</Layout>", layout);
        // One test may boot several layouts under this same name, so the earlier one must not be
        // used again.
        ForgetLayoutFiles();
        Scene::LoadNow("Test");
        Frames(1);
    }
    void BootPastSplash() {
        Boot();
        Frames(BrennicGame::kSplashFrames);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            services.BeginFrame();
            // Thirty frames make one second; the frame counts in the tests rest on this.
            engine.Step(1 / 30.0f);
            services.EndFrame();
        }
    }

    static Object& At(std::string_view path) { return Scene::Root().Find(path); }
    /// The path of what a touch in the middle of the screen meets; empty when it goes through to the game.
    static std::string InFront() {
        const Object* hit = DisplayList(DisplayList::Purpose::Touch).Pick(Screen::Size() / 2.0f);
        return hit ? hit->Path() : "";
    }
    void Tap(const Object& object) {
        for (const auto type : {PointerInput::Type::Press, PointerInput::Type::Release}) {
            // Press and release are both posted before the single frame runs, so the tap is
            // complete on return.
            Input::Post(PointerInput{type, ScreenRect(object).Centre()});
        }
        Frames(1);
    }

    // Members are destroyed from the bottom up: the owner goes first, then the engine, and only
    // after it the files and services it works with. The folder outlives the services that were
    // given its path.
    LogCapture log;
    TempFolder folder;
    platform::Services services{{folder.Path()}};
    PatchedFiles files;
    Engine engine{{.files = &files}};
    /// Owns the test's callbacks.
    Tracked owner;
};

}  // namespace fc::framework
