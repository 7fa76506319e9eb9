/*
 * Tries the services a running game calls on: sound, object pools, saves, dialogs, toasts, sharing
 * and the device. Most tests boot the whole framework, call a service and then step frames, so
 * times appear as frame counts at 30 a second. Failed writes are brought about through a gate on
 * the file layer. That gate is static and outlives the test, so whoever closes it has to open it
 * again.
 */
#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "engine/time/clock.h"
#include "engine/widgets/text.h"
#include "framework/audio/audio_component.h"
#include "framework/device/device.h"
#include "framework/framework_fixture.h"
#include "framework/object_pool.h"
#include "framework/services/dialog_component.h"
#include "framework/services/save_component.h"
#include "framework/services/toast_component.h"
#include "platform/storage/files.h"
#include "platform/video/bitmap.h"

namespace fc::framework {
namespace {

using platform::Files;
using FrameworkService = FrameworkTest;

TEST_F(FrameworkService, ABusyGroupGrowsAndItsPlayingSoundsKeepTheirVolume) {
    Boot();
    AudioComponent& audio = *BrennicGame::Audio;
    std::vector<float> heard;
    audio.SetOnVolumeChanged(SoundModuleType::Sound, owner, [&](float volume) { heard.push_back(volume); });
    // This sound starts at volume 1 and must keep it, because a new group volume applies only to
    // sounds started afterwards.
    const auto first = audio.PlaySound(SoundModuleType::Sound, AudioEnum::Coins);
    audio.SetVolume(SoundModuleType::Sound, 0.25f);
    audio.SetVolume(SoundModuleType::UISound, 0.75f);
    const auto second = audio.PlaySound(SoundModuleType::Sound, AudioEnum::Coins);
    // The first source is still busy, so the group adds another one.
    EXPECT_EQ(second->Self().name, "Sound1");
    EXPECT_EQ(first->Volume(), 1);
    EXPECT_EQ(second->Volume(), 0.25f);
    // The change to UISound belongs to another group and must not be reported here.
    EXPECT_THAT(heard, ElementsAre(0.25f));
    first->Stop();
    // A stopped source is used again before the group grows any further.
    EXPECT_EQ(audio.PlaySound(SoundModuleType::Sound, AudioEnum::Coins), first);

    // Tries every value from 1 up to Purchase; an entry placed after that one would go unchecked.
    for (int sound = 1; sound <= static_cast<int>(AudioEnum::Purchase); ++sound) {
        EXPECT_TRUE(AudioComponent::GetAudioClip(AudioEnum{sound})) << sound;
    }
}

TEST_F(FrameworkService, FadesFollowScaledTimeAndNeverLowerTheNextPlay) {
    Boot();
    BrennicGame::Audio->SetVolume(SoundModuleType::Music, 0.8f);
    Time::SetScale(0);
    const auto music = BrennicGame::Audio->PlaySound(SoundModuleType::Music, AudioEnum::TitleMusic, 1);
    // The fade-in takes one second of game time, and with the scale at 0 none passes.
    Frames(10);
    EXPECT_EQ(music->Volume(), 0);
    Time::SetScale(1);
    Frames(15);
    // Half a second is half the fade: half of 0.8.
    EXPECT_NEAR(music->Volume(), 0.4f, 0.001f);
    Frames(15);
    EXPECT_NEAR(music->Volume(), 0.8f, 0.001f);

    music->Play();
    EXPECT_EQ(music->Volume(), 0.8f);
    music->Stop(1);
    Frames(15);
    // The margin is wider here because one frame of this fade is already worth 0.8 / 30, about
    // 0.027.
    EXPECT_NEAR(music->Volume(), 0.4f, 0.03f);
    Frames(20);
    EXPECT_FALSE(music->IsPlaying());
    // The source has just faded out to silence. The new fade must climb to the group's 0.8 and not
    // to the volume the last one ended on; 20 frames cover its half second.
    music->Play(0.5f);
    Frames(20);
    EXPECT_EQ(music->Volume(), 0.8f);
}

TEST_F(FrameworkService, APoolHandsOutWhatCameBackByItselfOrByHand) {
    Boot();
    Object& a = Object::Create("a");
    Object& b = Object::Create("b");
    // This pool takes its objects back by itself after one second, the next one never does. A
    // second pool for the same object is refused.
    auto& timed = ObjectPoolExtensions::CreatePool(a, 1, 5);
    auto& untimed = ObjectPoolExtensions::CreatePool(b, ObjectPoolBase::kNever, 5);
    EXPECT_THROW(ObjectPoolExtensions::CreatePool(a, 1, 5), std::invalid_argument);
    std::string recycled;
    timed.onRecycle = [&](Object& object) { recycled += object.name; };
    timed.Register(a);
    timed.Register(b);
    timed.Register(nullptr);
    // An object may be registered with two pools, and each keeps its own count.
    untimed.Register(a);
    // The null was ignored. Registered objects count as handed out, so there is nothing to spawn
    // yet.
    EXPECT_EQ(timed.Count(), 2);
    EXPECT_FALSE(timed.Spawn());

    Frames(32);
    // After 1.07 s both are back, the one registered last first. Spawn then gives b, the first to
    // return.
    EXPECT_EQ(recycled, "ba");
    EXPECT_EQ(untimed.RecycleCount(), 0);
    EXPECT_EQ(timed.Spawn(), &b);
    // 20 frames are 0.67 s, so b is not due back yet.
    Frames(20);
    EXPECT_EQ(timed.SpawnCount(), 1);
    timed.Recycle(b);
    // The second return of the same object is ignored: "ba" grows by one b, not by two.
    timed.Recycle(b);
    EXPECT_EQ(recycled, "bab");
    a.Destroy();
    // a came back before b and would be next, but it is destroyed, so the pool passes over it.
    EXPECT_EQ(timed.Spawn(), &b);
}

TEST_F(FrameworkService, ASaveIsEncipheredAndSurvivesAFailedWrite) {
    using Scores = std::map<std::string, int>;
    Boot();
    SaveComponent& save = *BrennicGame::Save;
    EXPECT_EQ(save.Load<Scores>("s"), std::nullopt);
    EXPECT_TRUE(save.Save("s", Scores{{"魔", 1}}));
    const std::string stored = Files::Read(folder.Path() / "Save/s.json").value();
    // Deciphering what is on disk gives plain JSON with the Chinese character unescaped.
    EXPECT_EQ(Rijndael::RijndaelDecrypt(stored, BuildSettings::GetString("SaveKey")), R"({"魔":1})");

    Files::writeGate = [](const auto&) { return false; };
    EXPECT_FALSE(save.Save("s", Scores{}));
    // The refused write must leave the previous save whole.
    EXPECT_EQ(save.Load<Scores>("s"), (Scores{{"魔", 1}}));
    Files::writeGate = {};
    folder.Write("Save/s.json", stored.substr(4));
    // A damaged save throws, whereas one that was never written gives nullopt. Callers can tell
    // the two apart.
    EXPECT_ANY_THROW(save.Load<Scores>("s"));
}

TEST_F(FrameworkService, ADialogOffersItsResultsInOrderWhileThereAreLabels) {
    BootPastSplash();
    using enum DialogResult;
    const std::tuple<DialogButton, int, std::vector<DialogResult>> cases[] = {
        {DialogButton::YesNoCancel, 4, {Cancel, Yes, No}},
        {DialogButton::OKCancel, 1, {OK}},
        {DialogButton::None, 1, {None}},
    };
    for (const auto& [buttons, labels, offered] : cases) {
        std::vector<DialogResult> answers;
        // Shows the dialog once for each button it offers and taps a different one each time, so
        // the collected answers must equal the offered results. Four labels for three results
        // leave one unused, while a single label cuts OKCancel down to OK.
        for (int i = 0; i < std::ssize(offered); ++i) {
            BrennicGame::Dialog->Show(
                "title", "content", buttons, [&](DialogResult r) { answers.push_back(r); },
                std::vector<std::string>(labels, "label"));
            Frames(1);
            const Object& row = At("Framework/Toast/Dialog(Clone)/Panel/DialogBtn");
            // Asserted rather than expected, since the next step reaches into the row by index.
            ASSERT_EQ(row.ChildCount(), std::ssize(offered));
            Tap(row.Child(i));
            EXPECT_EQ(InFront(), "");
        }
        EXPECT_EQ(answers, offered);
    }
}

TEST_F(FrameworkService, ADialogThatCouldNotBeAnsweredDoesNotShow) {
    BootPastSplash();
    // Without labels there would be no button to close the dialog with.
    BrennicGame::Dialog->Show("", "", DialogButton::OK, {}, {});
    BrennicGame::Dialog->dialogBtnTemplate = "framework/Toast";
    BrennicGame::Dialog->Show("", "", DialogButton::OK, {}, {"ok"});
    EXPECT_EQ(At("Framework/Toast").ChildCount(), 0);

    // This scene has no toast component. The call must log that and add nothing.
    Boot("<BrennicGame name='Boot'><DialogComponent/></BrennicGame>");
    BrennicGame::Dialog->Show("", "", DialogButton::OK, {}, {"ok"});
    EXPECT_EQ(At("Boot").ChildCount(), 0);
    EXPECT_THAT(log.Take(), HasSubstr("needs a toast component"));
}

TEST_F(FrameworkService, AToastRisesWhileTheGameIsPausedAndIsNotDoubled) {
    Boot();
    BrennicGame::Pause();
    const Object& layer = At("Framework/Toast");
    for (const char* text : {"a", "b", "a"}) BrennicGame::Toast->MakeText(text);
    // The second "a" comes while the first is still up and is dropped.
    ASSERT_EQ(layer.ChildCount(), 2);
    const float start = layer.Child(0).LocalPosition().y;
    Frames(29);
    // Just under a second of real time lifts it by about 300, though game time stands still.
    EXPECT_NEAR(layer.Child(0).LocalPosition().y, start + 300, 3);
    Frames(2);
    BrennicGame::Toast->MakeText("a");
    // By frame 31 both toasts are gone, so the same text is accepted again.
    EXPECT_EQ(layer.ChildCount(), 1);
}

TEST_F(FrameworkService, ASharedPictureIsWrittenAndThePlayerIsToldWhere) {
    BootPastSplash();
    const auto file = Files::WritableFolder() / "ShareImage.png";
    Files::writeGate = [](const auto&) { return false; };
    Device::Share::ShareImage(Resources::GetSprite("Share/picture"));
    // When nothing could be written, no notice may claim that it was.
    EXPECT_EQ(InFront(), "");

    Files::writeGate = {};
    Device::Share::ShareImage(Resources::GetSprite("Share/picture"));
    EXPECT_TRUE(Files::Read(file).value().starts_with("\x89PNG"));
    const Object& card = At("StandInStage/ShareNotice(Clone)/Card");
    EXPECT_EQ(card.Find<Text>("Path").Value(), file.string());
    Tap(card.Find("btnOk"));
    EXPECT_EQ(InFront(), "");

    // A link at the capture's name is replaced, and what it leads to stays as it is.
    const TempFolder elsewhere;
    const auto outside = elsewhere.Write("outside", "outside");
    std::filesystem::create_symlink(outside, folder.Path() / "ScreensShot.png");
    Screen::SetSize({90, 160});
    Device::Share::ShareScreenCapture("body", "", "");
    EXPECT_EQ(Files::Read(outside), "outside");
    // symlink_status looks at the entry itself. A check that followed links would also pass if the
    // link were still there.
    EXPECT_TRUE(is_regular_file(symlink_status(folder.Path() / "ScreensShot.png")));
    EXPECT_EQ(platform::Bitmap::HeaderOf(folder.Path() / "ScreensShot.png").size, platform::PixelSize(90, 160));
    // The notice does not come up during the call, only with the next frame.
    EXPECT_EQ(InFront(), "");
    Frames(1);
    EXPECT_THAT(InFront(), HasSubstr("ShareNotice"));
}

TEST_F(FrameworkService, TheDeviceBuzzesOnlyWhenAllowedAndMeasuresItsNotch) {
    RecordingPhone phone;
    // Both settings make the same calls, so finding each call once shows that the first round
    // stayed silent.
    for (const bool isAllowed : {false, true}) {
        Device::SetVibratorEnabled(isAllowed);
        Device::Vibrator::Vibrate(40);
        Device::HapticFeedback::UIImpactFeedback(IOSFeedback::Light, AndroidFeedback::Confirm);
    }
    EXPECT_EQ(DeviceID::Get(), "ANDROID-answer");
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("vibrate 40", "performHapticFeedback 16", "GetID"));

    Screen::SetTopInset(120);
    Device::Generation::JudgeDevice();
    EXPECT_EQ(Device::Generation::topOffset, 120);
}

}  // namespace
}  // namespace fc::framework
