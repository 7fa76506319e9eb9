#include <gmock/gmock.h>

#include "engine/base/faults.h"
#include "platform/services.h"
#include "platform/video/offscreen.h"
#include "support/temp_folder.h"

namespace fc::platform {
namespace {

using Pixel = Bitmap::Pixel;

constexpr PixelSize kScreen{90, 160};
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

MATCHER_P(LooksLike, pixel, "") {
    *result_listener << "red " << +arg.r << ", green " << +arg.g << ", blue " << +arg.b;
    return std::abs(arg.r - pixel.r) + std::abs(arg.g - pixel.g) + std::abs(arg.b - pixel.b) < 10;
}

TEST(Viewport, FillsPhoneAndTabletShapesAndBarsTheRest) {
    const std::pair<PixelSize, Viewport> cases[] = {
        {{540, 1200}, {{0, 0}, {540, 1200}}},
        {{768, 1024}, {{0, 0}, {768, 1024}}},
        {{1600, 960}, {{530, 0}, {540, 960}}},
        {{450, 1400}, {{0, 200}, {450, 1000}}},
    };
    for (const auto& [window, viewport] : cases) EXPECT_EQ(Viewport::In(window), viewport) << window.x;
    EXPECT_EQ(Viewport::In({1600, 960}).ToScreen({540, 60}), Vec2(10, 900));
}

/// Runs with each of SDL's renderers that the game may get.
class RendererTest : public testing::TestWithParam<const char*> {
protected:
    RendererTest() {
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        screen.emplace(kScreen);
        folder.Write("settings/build.json", "{}");
        services.emplace(Services::Options{folder.Path() / "saves", {}, folder.Path()});
    }

    /// Its upper half has the one colour, its lower half the other.
    SpriteData MakeSprite(int side, Pixel upper, Pixel lower) {
        Bitmap bitmap({side, side});
        std::ranges::fill(bitmap.pixels, lower);
        std::fill_n(bitmap.pixels.begin(), side * side / 2, upper);
        bitmap.Save(folder.Path() / "sprite.png");
        return {.file = "sprite.png", .size = Vec2(side)};
    }

    Bitmap Draw(const SpriteData& sprite, const Rect& rect, const Rect& clip = {Vec2(0), kScreen}) {
        Quad quad = Quad::Of(rect, colors::kWhite, Sprite(&sprite));
        quad.clip = clip;
        screen->Render({colors::kWhite, {quad}});
        return screen->ReadPixels();
    }

    TempFolder folder;
    std::optional<Services> services;
    std::optional<Offscreen> screen;
};

TEST_P(RendererTest, ASpriteStandsUprightAndIsCutByItsClip) {
    const SpriteData sprite = MakeSprite(400, kRed, kBlue);
    const Bitmap frame = Draw(sprite, {{0, 60}, {80, 140}}, {{0, 90}, {40, 160}});
    EXPECT_THAT(frame.At(0, 20), LooksLike(kRed));
    EXPECT_THAT(frame.At(39, 55), LooksLike(kRed));
    EXPECT_THAT(frame.At(39, 69), LooksLike(kBlue));
    for (const PixelSize outside : {PixelSize(0, 19), {40, 55}, {39, 70}}) {
        EXPECT_THAT(frame.At(outside.x, outside.y), LooksLike(kWhite));
    }
}

TEST_P(RendererTest, AHalfSizeCopyServesOnlyWhereThePictureShowsSmall) {
    MakeSprite(200, kBlue, kBlue);
    std::filesystem::rename(folder.Path() / "sprite.png", folder.Path() / "sprite.half.png");
    const SpriteData sprite = MakeSprite(400, kRed, kRed);
    EXPECT_THAT(Draw(sprite, {Vec2(0), Vec2(200)}).At(5, 5), LooksLike(kBlue));
    EXPECT_THAT(Draw(sprite, {Vec2(0), Vec2(400)}).At(5, 5), LooksLike(kRed));
}

TEST_P(RendererTest, ClearPixelsLeaveNoDarkFringe) {
    const SpriteData sprite = MakeSprite(66, kWhite, {});
    for (const float side : {90.0f, 33.3f, 15.1f}) {
        EXPECT_THAT(Draw(sprite, {Vec2(0.4f), Vec2(side)}).pixels, testing::Each(LooksLike(kWhite))) << side;
    }
}

TEST_P(RendererTest, APictureComesBackAfterTheBudgetPushedItOut) {
    const SpriteData first = MakeSprite(1024, kRed, kBlue);
    const std::vector<SpriteData> others(16, first);
    const Rect whole{Vec2(0), Vec2(1024)};
    Draw(first, whole);
    for (const SpriteData& other : others) Draw(other, whole);
    EXPECT_THAT(Draw(first, whole).At(5, 5), LooksLike(kBlue));
}

TEST_P(RendererTest, AnUnreadablePictureIsAFaultAndDrawsNothing) {
    folder.Write("broken.png", "no picture");
    const SpriteData broken{.file = "broken.png", .size = Vec2(50)};
    EXPECT_THAT(Draw(broken, {Vec2(0), kScreen}).At(5, 5), LooksLike(kWhite));
    EXPECT_THAT(Faults::All(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fc::platform
