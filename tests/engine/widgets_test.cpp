/*
 * Checks widgets from the outside: tests load a small scene from markup, send taps, drags or wheel
 * turns through the engine, and compare clicks, values and painted quads. Painted gathers the
 * quads of the scene as it stands at the call, in painting order, so a later quad lies over an
 * earlier one. ClicksFromTapping returns the clicks of one tap and sets the shared counter back to
 * 0. Many expected numbers follow from the sizes in the markup, such as a view of 400 over rows of
 * 100.
 */
#include <fmt/format.h>

#include <set>

#include "engine/engine_fixture.h"
#include "engine/graphics/display_list.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/particles.h"
#include "engine/time/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace fc {
namespace {

using testing::ElementsAre;

class WidgetsTest : public EngineFixture {
protected:
    void CountClicks(std::string_view path) {
        At(path).Get<Button>().onClick.Add(listener, [this] { ++clicks; });
    }
    int ClicksFromTapping(std::string_view path) {
        Tap(path);
        return std::exchange(clicks, 0);
    }
    static DrawList Painted() {
        DrawList frame;
        DisplayList(DisplayList::Purpose::Drawing).Paint(frame);
        return frame;
    }

    int clicks = 0;
};

// A later sibling lies on top. The clear image and the disabled button both take the tap without a
// click, while art lets it through. Moving clear to first place among the siblings puts it under
// the button, which then gets its tap.
TEST_F(WidgetsTest, WhatCoversAButtonTakesItsTap) {
    LoadCanvas(R"(<Button name='under' size='200'/>
                  <Image name='clear' size='300' color='clear'/>
                  <Button name='disabled' size='300' interactable='false'/>
                  <Image name='art' size='300' blocksTouches='false'/>)");
    CountClicks("Canvas/under");
    CountClicks("Canvas/disabled");
    EXPECT_EQ(ClicksFromTapping("Canvas/under"), 0);
    At("Canvas/disabled").Hide();
    EXPECT_EQ(ClicksFromTapping("Canvas/under"), 0);
    At("Canvas/clear").SetAsFirstSibling();
    EXPECT_EQ(ClicksFromTapping("Canvas/under"), 1);
}

TEST_F(WidgetsTest, ButtonMayDestroyItselfInItsHandler) {
    LoadCanvas("<Image name='button' size='200'><Button/></Image>");
    Button& button = At("Canvas/button").Get<Button>();
    button.WhenClicked(button, [&] {
        button.Self().Destroy();
        // Read after Destroy: the button has to last until its handler returns. The second
        // handler, which would add 100, no longer runs, so the count is 1.
        clicks += button.interactable;
    });
    button.WhenClicked(button, [this] { clicks += 100; });
    EXPECT_EQ(ClicksFromTapping("Canvas/button"), 1);
    EXPECT_EQ(At("Canvas").ChildCount(), 0);
}

TEST_F(WidgetsTest, WorldSpritesLieBetweenTheCanvasesAndTakeTouches) {
    Load(R"(<Canvas name='front'><Image name='cover' size='100' active='false' sprite='b'/></Canvas>
            <SpriteRenderer name='ball' sprite='a' at='0.1 0'><TouchArea onClick='/log:Note(7)'/></SpriteRenderer>
            <Canvas name='back' sortingOrder='-1'><Image name='wall' anchor='stretch'/></Canvas>
            <Probe name='log' enabled='false'/>)");
    Probe::TakeDiary();
    // This tap reaches the ball, since the wall is on a canvas ordered below it. The second is
    // taken by the cover, so the diary holds one call.
    Tap("ball");
    At("front/cover").Show();
    Tap("ball");
    EXPECT_EQ(Probe::TakeDiary(), "log.7");

    const DrawList frame = Painted();
    ASSERT_EQ(frame.quads.size(), 1 + 1 + 9);
    EXPECT_EQ(frame.quads[1].sprite->path, "a");
    EXPECT_EQ(frame, Painted());
}

TEST_F(WidgetsTest, ANestedCanvasOrdersItsSubtreeForDrawingAndTouches) {
    LoadCanvas(
        R"(<Canvas name='high' sortingOrder='200'><Image name='face' size='200' sprite='a'><Button/></Image></Canvas>
                  <Canvas name='low' sortingOrder='100'><Image name='face' size='200' sprite='b'><Button/></Image></Canvas>
                  <Image name='plain' size='50' sprite='b' at='300 0'/>)");
    std::string tapped;
    for (const char* layer : {"high", "low"}) {
        // The layer is held by value, since the handler is called after the loop has ended.
        At(fmt::format("Canvas/{}/face", layer)).Get<Button>().onClick.Add(listener, [&tapped, layer] {
            tapped += layer;
        });
    }
    const auto topSprite = [] {
        const DrawList frame = Painted();
        // Searching from the back finds the topmost quad; the plain image, 300 to the side, does
        // not reach the middle and is passed over.
        const auto inCentre = std::ranges::find_if(frame.quads.rbegin(), frame.quads.rend(), [](const Quad& quad) {
            return quad.corners[0].x < Screen::Width() / 2 && quad.corners[2].x > Screen::Width() / 2;
        });
        return inCentre->sprite->path;
    };

    Tap("Canvas/low/face");
    EXPECT_EQ(tapped, "high") << "the later sibling lies under the higher order";
    EXPECT_EQ(topSprite(), "a");

    At("Canvas/low").Get<Canvas>().sortingOrder = 300;
    Frame();
    Tap("Canvas/low/face");
    EXPECT_EQ(tapped, "highlow");
    EXPECT_EQ(topSprite(), "b");
    EXPECT_EQ(Painted().quads.front().sprite->path, "b") << "the outer canvas keeps its own order, 0";
}

TEST_F(WidgetsTest, EffectsComeAndGoWithTheirFactors) {
    LoadCanvas(R"(<Image name='burn' size='300' sprite='a'><Dissolve/></Image>
                  <Image name='shine' size='300' sprite='a' active='false'><Shine/></Image>
                  <Eyelids name='lids' anchor='stretch' active='false'/>)");
    const auto alphas = [] {
        std::set<float> alphas;
        for (const Quad& quad : Painted().quads) {
            for (const Color& color : quad.colors) alphas.insert(color.a);
        }
        return alphas;
    };
    auto& dissolve = At("Canvas/burn").Get<Dissolve>();
    EXPECT_EQ(Painted().quads.size(), 1u);
    dissolve.factor = 0.5f;
    EXPECT_GT(alphas().size(), 10u) << "burnt patches, glowing edges and whole ones";
    dissolve.factor = 1;
    EXPECT_THAT(Painted().quads, testing::IsEmpty());

    At("Canvas/shine").Show();
    At("Canvas/shine").Get<Shine>().factor = 0.5f;
    // The burnt image is at factor 1 and paints nothing, so the first quad is the shining image
    // itself and the additive ones are its gleam.
    const DrawList shining = Painted();
    EXPECT_EQ(shining.quads.front().blend, Blend::Normal);
    EXPECT_GT(std::ranges::count(shining.quads, Blend::Additive, &Quad::blend), 0);
    At("Canvas/shine").Hide();

    At("Canvas/lids").Show();
    EXPECT_THAT(Painted().quads, testing::IsEmpty()) << "open";
    At("Canvas/lids").Get<Eyelids>().openness = 0;
    EXPECT_EQ(*alphas().rbegin(), 1);
}

TEST_F(WidgetsTest, ASpotlightTakesTheTapsAroundItsHole) {
    LoadCanvas("<Button name='under' size='200'/><Spotlight name='dark' anchor='stretch'/>");
    CountClicks("Canvas/under");
    EXPECT_EQ(ClicksFromTapping("Canvas/under"), 0);
    auto& spotlight = At("Canvas/dark").Get<Spotlight>();
    const Rect hole = ScreenRect(At("Canvas/under"));
    // True means that the spotlight takes the touch; inside the hole it says false and the tap
    // goes on to the button.
    spotlight.touchFilter = [hole](Vec2 point) { return !hole.Contains(point); };
    EXPECT_EQ(ClicksFromTapping("Canvas/under"), 1);
}

TEST_F(WidgetsTest, ParticlesBurstFlowAndDieOutInAPauseToo) {
    LoadCanvas("<Particles name='sparks' size='100' burst='5' rate='10' lifetime='1 1'/>");
    Time::SetScale(0);  // they go on in a pause
    EXPECT_EQ(Painted().quads.size(), 5u);
    // Five more flow in half a second at 10 a second. Particles live one second, so the burst is
    // gone after the next half, and those five after the second that follows.
    engine.Run(0.5f);
    EXPECT_EQ(Painted().quads.size(), 10u);
    At("Canvas/sparks").Get<Particles>().Stop();
    engine.Run(0.5f);
    EXPECT_EQ(Painted().quads.size(), 5u) << "the burst is gone";
    engine.Run(1);
    EXPECT_THAT(Painted().quads, testing::IsEmpty());
}

TEST_F(WidgetsTest, TheCameraFramesTheWorldAndLightsGlowByIntensity) {
    Load(R"(<Camera name='camera' orthographicSize='10' at='1 0'/>
            <SpriteRenderer name='ball' sprite='a' at='1 0'/>
            <Light name='glow' at='1 5' radius='1' intensity='2' color='white'/>)");
    Frame();
    const Vec2 middle = Screen::Size() / 2.0f;
    EXPECT_EQ(Camera::ScreenToWorld(middle), Vec2(1, 0));
    const DrawList frame = Painted();
    ASSERT_FALSE(frame.quads.empty());
    const Quad& ball = frame.quads.front();
    EXPECT_EQ((ball.corners[0] + ball.corners[2]) / 2.0f, middle);
    EXPECT_EQ(ball.corners[2] - ball.corners[0], Vec2(20, 10)) << "half its size, at twice the usual view";

    float brightest = 0;
    for (const Quad& quad : frame.quads) {
        if (quad.blend == Blend::Additive) brightest = std::max(brightest, quad.colors[0].a);
    }
    EXPECT_FLOAT_EQ(brightest, 0.6f);
    At("glow").Get<Light>().intensity = 0;
    EXPECT_EQ(Painted().quads.size(), 1u);
}

TEST_F(WidgetsTest, SlicedImagesKeepTheirCornersAndFilledOnesShowTheirPart) {
    LoadCanvas("<Image name='frame' size='300 60' sprite='b'/>");
    auto& image = At("Canvas/frame").Get<Image>();
    const auto painted = [] {
        Vec2 low(INFINITY), high(-INFINITY);
        std::vector<Vec2> sizes;
        for (const Quad& quad : Painted().quads) {
            low = {std::min(low.x, quad.corners[0].x), std::min(low.y, quad.corners[0].y)};
            high = {std::max(high.x, quad.corners[2].x), std::max(high.y, quad.corners[2].y)};
            sizes.push_back(quad.corners[2] - quad.corners[0]);
        }
        // With nothing painted the bounds are still infinite, so their difference is replaced by
        // 0.
        return std::pair(sizes.empty() ? Vec2(0) : high - low, sizes);
    };
    auto [size, slices] = painted();
    EXPECT_EQ(size, Vec2(300, 60));
    ASSERT_EQ(slices.size(), 9u);
    EXPECT_EQ(slices[0], Vec2(10, 10));
    // Corners of 10 on both sides leave 300 - 20 by 60 - 20 for the middle, the fifth of nine.
    EXPECT_EQ(slices[4], Vec2(280, 40));

    const std::tuple<Image::FillFrom, float, Vec2> fills[] = {
        {Image::FillFrom::Left, 0.5f, {150, 60}},
        {Image::FillFrom::Top, 0.25f, {300, 15}},
        {Image::FillFrom::Right, 0, {0, 0}},
    };
    for (const auto& [from, amount, shown] : fills) {
        image.fillFrom = from;
        image.fillAmount = amount;
        EXPECT_EQ(painted().first, shown) << amount;
    }

    image.fillAmount = 1;
    // Two corners of 10 need 20, more than the 12 there is, so they share it as 6 and 6.
    At("Canvas/frame").SetSize({12, 12});
    EXPECT_EQ(painted().second.front(), Vec2(6, 6)) << "the corners shrink together";
}

TEST_F(WidgetsTest, SliderClampsAndFiresOnRealChanges) {
    LoadCanvas(
        "<Slider name='s' size='1000 100' maxValue='10' wholeNumbers='true' fill='fill'><Image name='fill' "
        "anchor='stretch'/></Slider>");
    auto& slider = At("Canvas/s").Get<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Add(listener, [&](float value) { values.push_back(value); });
    // 0.2 rounds to the 0 already there and the second 10 changes nothing, so neither fires; 99 is
    // held to 10 and NaN becomes 0.
    for (const float value : {0.2f, 99.0f, 10.0f, NAN}) slider.SetValue(value);
    // Pressing the middle gives 5. The pull of 400 on a width of 1000 is worth 4 and comes in two
    // moves, by way of 3 to 1.
    Drag(Screen::Size() / 2.0f, {-400, 0});
    EXPECT_THAT(values, ElementsAre(10, 0, 5, 3, 1));
    EXPECT_FLOAT_EQ(At("Canvas/s/fill").Size().x, 100);
}

TEST_F(WidgetsTest, GroupKeepsOneToggleOn) {
    LoadCanvas(
        R"(<ToggleGroup name='g'><Toggle name='a' size='90' isOn='true'/><Toggle name='b' size='90' at='100 0'/></ToggleGroup>)");
    std::string diary;
    for (const std::string name : {"a", "b"}) {
        At("Canvas/g/" + name).Get<Toggle>().onValueChanged.Add(listener, [&, name](bool on) {
            diary += name + (on ? "+" : "-");
        });
    }
    Tap("Canvas/g/b");
    Tap("Canvas/g/b");
    At("Canvas/g/a").Get<Toggle>().SetOn(true);
    // The toggle going off is told before the one coming on. The second tap on b writes nothing: a
    // toggle that is on stays on in its group.
    EXPECT_EQ(diary, "a-b+b-a+");
}

TEST_F(WidgetsTest, NestedScrollViewsShareDragsByDirectionAndClipTouches) {
    LoadCanvas(
        R"(<ScrollView name='pages' size='400' content='strip' horizontal='true' vertical='false' inertia='false'>
        <Object name='strip' anchor='stretch-left' width='800'>
          <ScrollView name='list' anchor='stretch-left' width='400' content='rows'><Clip/>
            <ListLayout name='rows' anchor='stretch-top' fit='true' stretch='true'>
              <Repeat count='50'><Image name='r$i' height='100'><Button/></Image></Repeat>
            </ListLayout>
          </ScrollView>
        </Object></ScrollView>)");
    const std::string rows = "Canvas/pages/strip/list/rows";
    for (const auto& row : At(rows).Children()) CountClicks(row->Path());
    // A view of 400 shows four rows of 100: r4 is the last of them, and r5 is clipped away from
    // touches as well as from painting.
    EXPECT_EQ(ClicksFromTapping(rows + "/r4"), 1);
    EXPECT_EQ(ClicksFromTapping(rows + "/r5"), 0);
    EXPECT_EQ(Painted().quads.size(), 4);

    const Vec2 middle = Screen::Size() / 2.0f;
    Drag(middle, {0, 100});
    engine.Run(3);
    EXPECT_GT(At(rows).anchoredPosition.y, 300) << "it glides on";
    Drag(middle, {-150, 0});
    // With inertia off the strip stops where the drag leaves it. A sideways drag goes to the outer
    // view, and neither drag counts as a click on the row beneath.
    EXPECT_EQ(At("Canvas/pages/strip").anchoredPosition, Vec2(-150, 0));
    EXPECT_EQ(clicks, 0);

    Input::Post(WheelInput{{0, -1000}});
    Frame();
    // The list stops at its end: 50 rows of 100 less the 400 in view.
    EXPECT_EQ(At(rows).anchoredPosition.y, 4600);
}

TEST_F(WidgetsTest, GridSkipsHiddenCellsAndFitsItsRows) {
    LoadCanvas(R"(<GridLayout name='g' width='250' cell='100' spacing='10' fit='true'>
                    <Object name='a'/><Object name='b' active='false'/><Object name='c'/><Object name='d'/>
                  </GridLayout>)");
    // Two cells of 100 with a gap of 10 fit in 250. The hidden b takes no place, so c ends the
    // first row and d starts the second: two rows make 210, and centres lie 55 from the middle.
    EXPECT_EQ(At("Canvas/g").Size().y, 210);
    EXPECT_EQ(At("Canvas/g/c").LocalPosition(), Vec2(55, 55));
    EXPECT_EQ(At("Canvas/g/d").LocalPosition(), Vec2(-55, -55));
}

}  // namespace
}  // namespace fc
