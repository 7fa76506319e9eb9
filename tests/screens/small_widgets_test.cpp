/*
 * Runs single widgets in a bare engine, without the workshop or its tables. Each test builds the
 * few objects its widget needs, advances the engine by fixed times and compares positions,
 * activity or clicks.
 */
#include "screens/management/widgets/small_widgets.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"

namespace fc {
namespace {

// The text moves 3 to the left each frame, from -495 to -498. The next frame would reach -501, but
// it reappears on the right at 496 and goes on to 493. The height stays at 7 throughout.
TEST(SmallWidgets, TheMarqueeStepsLeftAndWrapsAround) {
    Engine engine;
    Object& text = Object::Create("text");
    text.anchoredPosition = {-495, 7};
    text.Add<TextScroll>();
    for (const float x : {-498, 496, 493}) {
        engine.Step(0.01f);
        EXPECT_EQ(text.anchoredPosition, Vec2(x, 7));
    }
}

TEST(SmallWidgets, TheShadowSwingsBelowItsParent) {
    Engine engine;
    Object& shadow = Object::Create("shadow");
    shadow.Add<DropShadowAnim>();
    // The three places lie an eighth of a turn apart on a circle of radius 0.15, as 0.15 * 0.707
    // is about 0.106. Time adds up over the loop, so each place is half a second after the last.
    for (const Vec2 place : {Vec2(0.106f, -0.106f), Vec2(0, -0.15f), Vec2(-0.106f, -0.106f)}) {
        engine.Run(0.5f);
        EXPECT_LT(Length(shadow.LocalPosition() - place), 0.001f);
    }
}

TEST(SmallWidgets, TheGiftTurnsBackAtTheEdgeOfItsBox) {
    Engine engine;
    Object& box = Object::Create("box");
    Object& gift = Object::Create("gift", &box);
    // The gift starts just beyond 25 on the right, so an x below 25 a second later shows that it
    // came back instead of drifting on.
    gift.SetLocalPosition({25.7f, 0});
    box.Add<GiftBox>();
    engine.Run(1);
    EXPECT_LT(gift.LocalPosition().x, 25);
    EXPECT_GT(gift.LocalPosition().y, 0);

    // The flag is static. Clearing it makes the box deactivate itself within the next 0.2 seconds.
    GiftBox::go = false;
    engine.Run(0.2f);
    EXPECT_FALSE(box.IsActive());
}

TEST(SmallWidgets, ADragThatStartsSidewaysOnAControlStillScrollsItsListAndATapClicks) {
    Engine engine;
    Screen::SetSize(Screen::kReferenceSize);
    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    Object& list = Object::Create("list", &canvas);
    list.SetSize({400, 400});
    Object& content = Object::Create("content", &list);
    // The content is 1600 taller than the list, which leaves ample room for a drag of 100.
    content.SetSize({400, 2000});
    list.Add<ScrollView>().content = content;
    Object& cell = Object::Create("cell", &content);
    cell.SetSize({400, 2000});
    cell.Add<Image>();
    int clicks = 0;
    cell.Add<VRZDrag>().onClick.Add(cell, [&] { ++clicks; });
    engine.Run(0.1f);

    // Posts a press at the screen's centre, the moves as offsets from it, and a release at the
    // last offset. The list of moves must not be empty, because the release reads its last
    // element.
    const auto gesture = [&](std::initializer_list<Vec2> moves) {
        const Vec2 start = Screen::Size() / 2.0f;
        Input::Post(PointerInput{PointerInput::Type::Press, start});
        for (const Vec2 move : moves) Input::Post(PointerInput{PointerInput::Type::Move, start + move});
        Input::Post(PointerInput{PointerInput::Type::Release, start + *std::rbegin(moves)});
        engine.Run(0.1f);
    };
    // The first move is purely sideways and the second goes 100 along the list. The list must
    // follow, and the cell must not take the release as a click.
    gesture({{60, 0}, {60, 100}});
    EXPECT_GE(content.anchoredPosition.y, 100);
    EXPECT_EQ(clicks, 0);
    gesture({{0, 0}});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace fc
