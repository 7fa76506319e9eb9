#include <fmt/format.h>

#include "engine/engine_fixture.h"
#include "engine/graphics/display_list.h"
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
        At(fmt::format("Canvas/{}/face", layer)).Get<Button>().onClick.Add(listener, [&tapped, layer] {
            tapped += layer;
        });
    }
    const auto topSprite = [] {
        const DrawList frame = Painted();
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

TEST_F(WidgetsTest, SliderClampsAndFiresOnRealChanges) {
    LoadCanvas(
        "<Slider name='s' size='1000 100' maxValue='10' wholeNumbers='true' fill='fill'><Image name='fill' "
        "anchor='stretch'/></Slider>");
    auto& slider = At("Canvas/s").Get<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Add(listener, [&](float value) { values.push_back(value); });
    for (const float value : {0.2f, 99.0f, 10.0f, NAN}) slider.SetValue(value);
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
    EXPECT_EQ(ClicksFromTapping(rows + "/r4"), 1);
    EXPECT_EQ(ClicksFromTapping(rows + "/r5"), 0);
    EXPECT_EQ(Painted().quads.size(), 4);

    const Vec2 middle = Screen::Size() / 2.0f;
    Drag(middle, {0, 100});
    engine.Run(3);
    EXPECT_GT(At(rows).anchoredPosition.y, 300) << "it glides on";
    Drag(middle, {-150, 0});
    EXPECT_EQ(At("Canvas/pages/strip").anchoredPosition, Vec2(-150, 0));
    EXPECT_EQ(clicks, 0);

    Input::Post(WheelInput{{0, -1000}});
    Frame();
    EXPECT_EQ(At(rows).anchoredPosition.y, 4600);
}

TEST_F(WidgetsTest, GridSkipsHiddenCellsAndFitsItsRows) {
    LoadCanvas(R"(<GridLayout name='g' width='250' cell='100' spacing='10' fit='true'>
                    <Object name='a'/><Object name='b' active='false'/><Object name='c'/><Object name='d'/>
                  </GridLayout>)");
    EXPECT_EQ(At("Canvas/g").Size().y, 210);
    EXPECT_EQ(At("Canvas/g/c").LocalPosition(), Vec2(55, 55));
    EXPECT_EQ(At("Canvas/g/d").LocalPosition(), Vec2(-55, -55));
}

}  // namespace
}  // namespace fc
