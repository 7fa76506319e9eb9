/*
 * Checks how text is broken into lines, how rich text tags are read and how the Text widget
 * measures and paints. The first tests call the layout and the tag parser directly, with no engine
 * of their own. The later ones share a fixture whose label is 200 by 48 at size 40, which holds
 * one line of five Chinese characters. Paint collects quads from the widget itself, so glyphs,
 * positions and the count of layouts can be compared from one call to the next.
 */
#include "engine/widgets/text.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/text/glyph.h"
#include "engine/text/text_layout.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

/// Chinese characters are 10 wide.
Lines Break(std::string_view text, float width, bool evensLines = false) {
    // A line's begin and end count characters, not bytes, so the text is decoded before it is cut.
    const std::u32string characters = DecodeUtf8(text);
    Lines lines;
    const TextLayout::Style style{.size = 10, .width = width, .evensLines = evensLines};
    for (const auto& line : TextLayout::Of(ParsePlainText(text), style).lines) {
        lines.push_back(EncodeUtf8(characters.substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

TEST(LineBreaking, FollowsChineseRules) {
    // A width of 40 holds four Chinese characters. In 一二三四，五 the comma may not open a line, so 四
    // moves down with it; spaces at a break stay on the line before, even past its width.
    const std::pair<std::string_view, Lines> cases[] = {
        {"一二三四五六", {"一二三四", "五六"}},
        {"一二三四，五", {"一二三", "四，五"}},
        {"一二三四。五", {"一二三", "四。五"}},
        {"一二三四！？五", {"一二三", "四！？五"}},
        {"一二三（四）", {"一二三", "（四）"}},
        {"一二三“四”", {"一二三", "“四”"}},
        {"一二三12345", {"一二三", "12345"}},
        {"1234567890", {"1234567", "890"}},
        {"一二三四  五", {"一二三四  ", "五"}},
        {"一\n\n二", {"一\n", "\n", "二"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Break(text, 40), lines) << text;
    // A width below one character still puts one on each line.
    EXPECT_EQ(Break("一二", 1), (Lines{"一", "二"}));
}

TEST(LineBreaking, EvenLinesLeaveNoStrayWord) {
    // At 60 six characters fit, so eight would break as 6 and 2; evened they break as 4 and 4,
    // with no line more.
    const std::pair<std::string_view, Lines> cases[] = {
        {"一二三四五六七八", {"一二三四", "五六七八"}},
        {"一二，三四五六七", {"一二，", "三四五六七"}},
        {"一，二三四五六七八九", {"一，二三四", "五六七八九"}},
        {"一二三四五六七八九十甲乙丙丁", {"一二三四五六", "七八九十", "甲乙丙丁"}},
        {"一二三，四五六七。八九十甲", {"一二三，", "四五六七。", "八九十甲"}},
        {"一二三四五六七\n八", {"一二三四", "五六七\n", "八"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Break(text, 60, true), lines) << text;
}

TEST(RichText, NestedTagsRestoreTheOuterStyle) {
    const auto text = ParseRichText("<color=red>甲<b><color=\"#00ff00\">乙</color><size=50>丙</size></b></color>丁");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[0].color == colors::kRed && !text[0].bold);
    EXPECT_TRUE(text[1].color == colors::kGreen && text[1].bold && !text[1].size);
    EXPECT_TRUE(text[2].color == colors::kRed && text[2].bold && text[2].size == 50);
    EXPECT_TRUE(!text[3].color && !text[3].bold && !text[3].size);
}

TEST(RichText, MalformedTagsStandAsTheyAre) {
    for (const std::string_view text : {"<b>甲", "甲</b>", "<color=nope>甲</color>", "<size=-1>甲</size>", "<NoKey>甲",
                                        "1 < 2 > 0", "<", "<>", "<color=>甲</color>", "<color=#fff"}) {
        EXPECT_EQ(RemoveTags(text), text);
        EXPECT_EQ(ParseRichText(text).size(), DecodeUtf8(text).size()) << text;
    }
    // The inner pair is taken out; the brackets around it and the closing tag without an opening
    // one stay.
    EXPECT_EQ(RemoveTags("<<b>甲</b>></b>"), "<甲></b>");
}

class TextTest : public testing::Test {
protected:
    TextTest() {
        text.fontSize = 40;
        text.Self().SetSize({200, 48});
    }

    std::vector<Quad> Paint(float scale = 1, Vec2 at = {300.3f, 300.7f}) {
        DrawList frame;
        text.Paint({frame, Affine::From(at, Vec2(scale)), {Vec2(0), Vec2(1000)}, {}}, text.Self().LocalRect());
        return frame.quads;
    }

    Engine engine;
    Text& text = Object::Create("label").Add<Text>();
};

// Five characters at 40 fill the width of 200 exactly. Six take 240 unwrapped and still 216 at
// size 36, but 180 at 30, which is why the last minimum fits.
TEST_F(TextTest, FitsOnlyWithinItsBox) {
    text.Set("一二三四<b>五</b>");
    EXPECT_TRUE(text.Fits());
    text.rich = false;
    EXPECT_FALSE(text.Fits());
    text.Set("一二三四五六");
    EXPECT_FALSE(text.Fits());
    text.wrap = false;
    EXPECT_FALSE(text.Fits());
    text.minFontSize = 36;
    EXPECT_FALSE(text.Fits());
    text.minFontSize = 30;
    EXPECT_TRUE(text.Fits());
}

TEST_F(TextTest, TheSmallestSizeIsThatOfTheSmallestCharacterAsShown) {
    text.wrap = false;
    text.minFontSize = 30;
    // The size may shrink to the minimum of 30, yet a size tag of 20 goes below it. Spaces show
    // nothing, so a text of them gives 0.
    const std::pair<std::string_view, float> cases[] = {
        {"一二三", 40}, {"一<size=20>二</size>三", 20}, {"一二三四五六", 32}, {"一 二", 40}, {"  ", 0}};
    for (const auto& [value, size] : cases) {
        text.Set(std::string(value));
        EXPECT_FLOAT_EQ(text.SmallestSize(), size) << value;
    }
}

TEST_F(TextTest, FitTextGrowsItsObjectAroundTheLines) {
    text.Self().Add<FitText>();
    text.Set("一二三四五六七八九十百");
    engine.Run(0.1f);
    // Eleven characters at five a line make three lines: 1.2 of the font size for the first and
    // 1.35 for both others, 156 together.
    EXPECT_FLOAT_EQ(text.Self().Size().y, 40 * (1.2f + 2 * 1.35f));
    EXPECT_TRUE(text.Fits());
}

TEST_F(TextTest, ALineIsCentredAndSitsOnWholePixels) {
    text.Set("国");
    const Quad quad = Paint(0.5f).at(0);
    const Vec2 middle = (quad.corners[0] + quad.corners[2]) / 2.0f;
    EXPECT_NEAR(middle.x, 300.3f, 1);
    EXPECT_NEAR(middle.y, 300.7f, 1.5f);
    EXPECT_EQ(quad.corners[0], Vec2(glm::ivec2(quad.corners[0])));
    EXPECT_EQ(quad.corners[2] - quad.corners[0], Vec2(quad.glyph->shape.width, quad.glyph->shape.height));
}

TEST_F(TextTest, AScaleTweenReusesGlyphsAndEndsCrisp) {
    text.Set("国");
    std::set<uint64_t> glyphs;
    const long layoutsBefore = TextLayout::CountMade();
    // Scales from 0.2 to 0.9 make font sizes from 8 to 36 pixels.
    for (int frame = 10; frame <= 45; ++frame) {
        engine.Step(0.01f);
        glyphs.insert(Paint(frame / 50.0f).at(0).glyph->key);
    }
    EXPECT_LE(glyphs.size(), 4u) << "the first size, and one for each doubling";
    EXPECT_EQ(TextLayout::CountMade() - layoutsBefore, 1);
    engine.Step(0.01f);
    const uint32_t index = Fonts::Measure(Typeface::Regular, U'国').glyph;
    // The scale now repeats that of the last frame, so the glyph is drawn at its own size, 40 *
    // 0.9 = 36.
    EXPECT_EQ(Paint(0.9f).at(0).glyph, &Glyph::Get(Typeface::Regular, index, 36));
}

TEST_F(TextTest, AShownTextIsLaidOutAgainOnlyWhenItChanges) {
    const auto layoutsFor = [&](const std::function<void()>& change) {
        change();
        // Read after the change, so the count covers just the ten frames that follow.
        const long before = TextLayout::CountMade();
        for (int frame = 0; frame < 10; ++frame) {
            Paint();
            text.Fits();
        }
        return TextLayout::CountMade() - before;
    };
    text.Set("大魔王的私房钱");
    EXPECT_EQ(layoutsFor([] {}), 1) << "painting and fitting share it";
    EXPECT_EQ(layoutsFor([] {}), 0);
    EXPECT_EQ(layoutsFor([&] { text.Set("大魔王的私房钱"); }), 0);
    EXPECT_EQ(layoutsFor([&] { text.Set("获得五千储备金"); }), 1);
    EXPECT_EQ(layoutsFor([&] { text.fontSize = 20; }), 1);
    EXPECT_EQ(layoutsFor([&] { text.Self().SetSize({300, 48}); }), 1);
}

TEST_F(TextTest, AMissingGlyphIsAFault) {
    text.Set("魔\n\U0001F9DF");
    Paint();
    EXPECT_THAT(Faults::All(), ElementsAre(HasSubstr("U+1F9DF")));
}

}  // namespace
}  // namespace fc
