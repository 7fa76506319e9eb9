/*
 * Drives whole scenes through the engine: the steps of components, loading and destroying, copies,
 * anchors, and the layout language with its errors. Most tests write a layout as text, load it as
 * the scene "Test" and step frames by hand. Probes then tell through their shared diary what ran
 * and in which order. Taking the diary empties it, so each expectation covers only what happened
 * since the last one.
 */
#include "engine/engine_fixture.h"
#include "engine/resources.h"
#include "engine/scene/layout_file.h"
#include "engine/time/clock.h"
#include "engine/widgets/slider.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = EngineFixture;

/// Counts the steps that it gets, and notes the order of the first of each kind.
class Stepper : public Component {
public:
    std::map<std::string, int> steps;
    std::string order;

private:
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void Note(const std::string& step) {
        // Only a first occurrence is added to the order. Clearing steps starts the counts anew, so
        // the order means something only until then.
        if (++steps[step] == 1) order += (order.empty() ? "" : " ") + step;
    }
};

TEST_F(SceneTest, ComponentsLiveInOrderAndOnlyWhileShowing) {
    Load("<Probe name='a'/><Probe name='boot' order='-1'/><Probe name='late' active='false'/>");
    // "boot" stands second in the layout but has order -1. Both components are created before
    // either is enabled, and the inactive "late" isn't even created.
    EXPECT_EQ(Probe::TakeDiary(), "boot.create a.create boot.enable a.enable");
    Frame();
    EXPECT_EQ(Probe::TakeDiary(), "boot.first a.first boot.frame a.frame");

    // Destroy, Hide and Show take effect within the call, so the diary is complete before the next
    // frame. "late" is created here, at its first showing.
    At("boot").Destroy();
    At("a").Hide();
    At("late").Show();
    EXPECT_EQ(Probe::TakeDiary(), "boot.disable boot.destroy a.disable late.create late.enable");
    Frame();
    EXPECT_EQ(Probe::TakeDiary(), "late.first late.frame");

    At("late").Hide();
    At("late").Show();
    At("a").Show();
    Frame();
    // Showing again brings neither "create" nor "first" a second time. With equal order, "late"
    // now steps before "a", because it was enabled earlier.
    EXPECT_EQ(Probe::TakeDiary(), "late.disable late.enable a.enable late.frame a.frame");
}

TEST_F(SceneTest, FixedStepsKeepToScaledTimeAndEachStepToItsPlaceInTheFrame) {
    using Steps = std::map<std::string, int>;
    Stepper& stepper = Object::Create("stepper").Add<Stepper>();
    // One second holds 30 frames of 1/30 second, but 50 fixed steps of 0.02 second.
    engine.Run(1);
    EXPECT_EQ(stepper.order, "first fixed frame late");
    EXPECT_EQ(stepper.steps, (Steps{{"first", 1}, {"fixed", 50}, {"frame", 30}, {"late", 30}}));

    // At half scale the same second holds 0.5 / 0.02 = 25 fixed steps, and at scale 0 none, while
    // the frames go on at 30. "first" is missing because it came in the run before.
    const std::pair<float, Steps> cases[] = {
        {0.5f, {{"fixed", 25}, {"frame", 30}, {"late", 30}}},
        {0, {{"frame", 30}, {"late", 30}}},
    };
    for (const auto& [scale, steps] : cases) {
        stepper.steps.clear();
        Time::SetScale(scale);
        engine.Run(1);
        EXPECT_EQ(stepper.steps, steps) << scale;
    }
    stepper.steps.clear();
    stepper.Self().Hide();
    engine.Run(1);
    EXPECT_THAT(stepper.steps, testing::IsEmpty());
}

TEST_F(SceneTest, ANeverActivatedComponentTakesCallsAndKeepsItsClocks) {
    Load("<Object name='shut' active='false'><Probe name='p'/><Slider name='s' size='100' maxValue='10'/></Object>");
    Probe::TakeDiary();
    Probe& probe = At("shut/p").Get<Probe>();
    std::vector<float> values;
    auto& slider = At("shut/s").Get<Slider>();
    slider.onValueChanged.Add(listener, [&](float value) { values.push_back(value); });
    // The value is cut to the maximum of 10, and the listener hears 10 although the slider was
    // never created in the scene's sense.
    slider.SetValue(20);
    int ticks = 0;
    // The timer and the tween run on under a hidden parent, which makes two ticks. A routine, by
    // contrast, is refused at once.
    probe.After(0.5f, [&] { ++ticks; });
    probe.Animate().Delay(0.5f).OnComplete([&] { ++ticks; });
    EXPECT_FALSE(probe.StartRoutine([]() -> Routine { co_return; }()).IsRunning());
    engine.Run(1);

    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(values, ElementsAre(10));
    EXPECT_EQ(Probe::TakeDiary(), "");
    At("shut").Show();
    EXPECT_EQ(Probe::TakeDiary(), "p.create p.enable");
}

TEST_F(SceneTest, HidingOneselfIsLegalInEveryStep) {
    const std::pair<std::string, std::string> cases[] = {
        {"create", "p.create"},
        {"enable", "p.create p.enable p.disable"},
        {"first", "p.create p.enable p.first p.disable"},
        {"fixed", "p.create p.enable p.first p.fixed p.disable"},
        {"frame", "p.create p.enable p.first p.frame p.disable"},
        {"late", "p.create p.enable p.first p.frame p.late p.disable"},
    };
    // Each case ends with the step that hides, and later steps of the same frame are left out:
    // hiding at "first" gets no "frame". Hiding at "create" skips "enable" and so "disable" too.
    for (const auto& [step, diary] : cases) {
        Object& object = Object::Create("p");
        // Hidden first, so that the probe isn't created before hidesAt is set. The case "create"
        // would otherwise come too late.
        object.Hide();
        object.Add<Probe>().hidesAt = step;
        object.Show();
        engine.Run(0.1f);
        EXPECT_EQ(Probe::TakeDiary(), diary);
    }
}

/// Tells when its memory is given back.
class Mortal : public Component {
public:
    // Writes through the pointer unconditionally, so isFreed has to be set, and the bool must
    // outlive the component.
    ~Mortal() override { *isFreed = true; }
    bool* isFreed = nullptr;
};

TEST_F(SceneTest, HandlesGoEmptyAndThrow) {
    Load("<Object name='a'><Probe name='b'/></Object>");
    const Handle<Probe> probe = At("a/b").Get<Probe>();
    bool isFreed = false;
    At("a/b").Add<Mortal>().isFreed = &isFreed;
    // Destroying the parent takes "b" along. Its handles turn empty within the call, while the
    // memory stays until the frame ends, so code still running in the component isn't cut off.
    At("a").Destroy();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(isFreed) << "not before the frame's end";
    Frame();
    EXPECT_TRUE(isFreed);
    // The handle checks itself on use and throws, instead of reaching into freed memory.
    EXPECT_THROW(probe->order = 1, std::logic_error);
    EXPECT_THROW(At("a"), std::out_of_range);
}

TEST_F(SceneTest, LoadWaitsForTheFrameAndSparesKeptObjects) {
    int firstSceneSteps = 0;
    Scene::BeforeFirstScene([&] { ++firstSceneSteps; });
    Load("<Object name='a'/>");
    const Handle<Object> old = At("a");
    // Made as a child of an object that the load will destroy, so keeping it has to free it from
    // its parent's fate.
    const Handle<Object> kept = Object::Create("kept", old.Get());
    kept->KeepAcrossScenes();

    // LoadNow swaps scenes within the call, whereas this waits for the frame. The old object
    // therefore still lives on the next line, and the "a" found afterwards is a new one.
    Scene::Load("Test");
    EXPECT_TRUE(old);
    Frame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept && At("a").IsShowing());
    // Two scenes were loaded, but the step ran before the first alone.
    EXPECT_EQ(firstSceneSteps, 1);
}

TEST_F(SceneTest, EachFamilyOfScenesMakesOnlyItsOwnComponents) {
    Scene::AddFamily({"Other"}, ComponentRegistry());
    Write("Other", "<Image name='plain'/>\n<Probe name='a'/>");
    EXPECT_THAT([] { Scene::LoadNow("Other"); },
                testing::ThrowsMessage<LayoutError>(HasSubstr("scenes/Other.xml:2: ")));
    Load("<Probe name='a'/>");
    EXPECT_TRUE(At("a").TryGet<Probe>());
}

TEST_F(SceneTest, PathsFindHiddenObjectsAndTypesOnlyShowingOnes) {
    // Two siblings share a name. The path finds the first, though it is hidden. The search by type
    // passes over it, and the second's own path gets the number 2, counted from 1.
    Load("<Object name='a'><Probe name='b' active='false'/><Probe name='b' order='2'/></Object>");
    EXPECT_FALSE(At("a/b").IsActive());
    EXPECT_EQ(Scene::FindComponent<Probe>()->Self().Path(), "a/b[2]");
}

TEST_F(SceneTest, CopyRemapsInnerReferencesOnly) {
    // "in" is looked up from the probe itself and "/out" from the root. The copy has to point at
    // its own "in", but shares "out", which lies outside the copied tree.
    Load("<Object name='out'/><Probe name='a' friends='in, /out' words='x, y'><Object name='in'/></Probe>");
    Probe::TakeDiary();
    Object& copy = At("a").Clone();
    EXPECT_EQ(Probe::TakeDiary(), "a(Clone).create a(Clone).enable");
    EXPECT_THAT(copy.Get<Probe>().friends, ElementsAre(&copy.Find("in"), &At("out")));
    EXPECT_THAT(copy.Get<Probe>().words, ElementsAre("x", "y"));
}

TEST_F(SceneTest, AnchorsFollowTheScreenAndReparentingCanKeepThePlace) {
    Screen::SetSize({540, 960});
    LoadCanvas(R"(<Object name='bar' anchor='stretch-top' height='100' inset='20 0 40 0' scale='2 1'>
                    <Object name='dot' anchor='left' size='10'/>
                  </Object>)");
    // On a canvas 1080 wide, the insets of 20 and 40 leave 1020, and their difference moves the
    // centre by (20 - 40) / 2 = -10. The scale does not enter the size.
    EXPECT_EQ(At("Canvas/bar").Size(), Vec2(1020, 100));
    EXPECT_EQ(At("Canvas/bar").LocalPosition(), Vec2(-10, 960));

    Object& dot = At("Canvas/bar/dot");
    const Rect before = ScreenRect(dot);
    // The old parent doubles widths and the new one doesn't, so the dot has to take over that
    // stretch to cover the same rectangle.
    dot.SetParent(At("Canvas"), Keep::PlaceOnScreen);
    EXPECT_EQ(ScreenRect(dot), before);

    Screen::SetSize({540, 1200});
    EXPECT_FLOAT_EQ(ScreenRect(At("Canvas/bar")).max.y, 1200);
}

TEST_F(SceneTest, StylesIncludesAndRepeatsExpand) {
    // The styles are found without being included. A use of BigBox expands to Box and then to
    // Probe, with attributes and children passed down at each stage.
    Write("styles/shared", R"(<Constant name='wide' value='300'/>
        <Define tag='Box' word='none'><Probe words='$word' size='$wide 10'><Object name='in'><Slot/></Object></Probe></Define>
        <Define tag='BigBox'><Box height='99'/></Define>)");
    Write("row",
          "<Object name='row'><Repeat count='2'><BigBox name='box$i' word='w$i'><Object "
          "name='x'/></BigBox></Repeat></Object>");
    Load("<Include file='row' name='renamed'/><Probe name='user' friends='#box2/in/x, @row'/>");

    // $i counts from 1, so the second box is box2 with the word "w2" in place of "none". The size
    // '$wide 10' gives 300 by 10, and the height from BigBox then replaces the 10 with 99.
    EXPECT_EQ(At("renamed/box2").Size(), Vec2(300, 99));
    EXPECT_THAT(At("renamed/box2").Get<Probe>().words, ElementsAre("w2"));
    // "x" landed in the slot, hence under "in". A # finds an object by its name deeper in the
    // scene, and an @ gives the template of a file, which isn't showing.
    EXPECT_THAT(At("user").Get<Probe>().friends, ElementsAre(&At("renamed/box2/in/x"), &Resources::GetTemplate("row")));
    EXPECT_FALSE(Resources::GetTemplate("row").IsShowing());
}

TEST_F(SceneTest, MistakesNameFileAndLine) {
    // Each body comes with a piece of the expected message. The last three expand without end in
    // different ways: Loop nests itself, Echo doubles its text, and Twin doubles its content.
    // After 20 rounds Echo's single letter would be 2^20, about a million.
    const std::pair<std::string, std::string> cases[] = {
        {"<Object name='a'></Objekt>", "mismatch"},
        {"<Gizmo name='a'/>", "Gizmo"},
        {"<Probe name='a' colour='red'/>", "colour"},
        {"<Probe name='a' order='1.5'/>", "whole number"},
        {"<Object name='a' size='1 2 3'/>", "size"},
        {"<Image name='a' sprite='nowhere'/>", "nowhere"},
        {"<Probe name='a' friends='#nobody'/>", "nobody"},
        {"<Button name='a' onClick='.:Dance'/>", "Dance"},
        {"<Object name='$who'/>", "$who"},
        {"<Include file='absent'/>", "absent"},
        {"<Define tag='Loop'><Loop/></Define><Loop name='a'/>", "no end"},
        {"<Define tag='Echo' x='a'><Echo x='$x$x'/></Define><Echo name='a'/>", "no end"},
        {"<Define tag='Twin'><Twin><Slot/><Slot/></Twin></Define><Twin name='a'><Object name='b'/></Twin>", "no end"},
    };
    // A mistake in another file is placed there.
    const std::array<std::string, 4> others[] = {
        {"part", "<Object name='part'>\n\n\n<Probe order='x'/></Object>", "<Include file='part'/>", "part.xml:4: "},
        {"styles/box", "<Define tag='Box'>\n<Objekt/></Define>", "<Box name='a'/>", "styles/box.xml:2: "},
    };
    for (const auto& [name, contents, body, place] : others) {
        // Starts each case without what earlier loads have read, so that the text just written is
        // the one that counts.
        Resources::Clear();
        Write(name, contents);
        EXPECT_THAT([&] { Load(body); }, testing::ThrowsMessage<LayoutError>(HasSubstr("scenes/" + place)));
        // Style files are picked up without an include, so a faulty one left here would also fail
        // the loads that follow.
        files.texts.erase("scenes/" + name + ".xml");
    }

    for (const auto& [body, complaint] : cases) {
        Resources::Clear();
        EXPECT_THAT([&] { Load("\n\n" + body); }, testing::ThrowsMessage<LayoutError>(testing::AllOf(
                                                      HasSubstr("scenes/Test.xml:3: "), HasSubstr(complaint))));
        // A failed load has to leave no half-built objects under the root.
        EXPECT_EQ(Scene::Root().ChildCount(), 0);
    }
}

}  // namespace
}  // namespace fc
