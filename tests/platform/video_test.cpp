/*
 * Checks the video layer from picture files on disk up to the pixels of a drawn frame. Files are
 * planted in a temporary folder, some with forged headers, and are either loaded directly or drawn
 * offscreen and read back for comparison. Rects count y upwards from the bottom of the screen
 * while rows of a read frame count from the top, so expected rows are 160 minus y. Tests of the
 * redraw rule and the texture store need no pictures: they feed frame after frame into one object,
 * and later expectations rest on the state that earlier frames left.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/text/glyph.h"
#include "engine/text/typeface.h"
#include "platform/sdl.h"
#include "platform/services.h"
#include "platform/storage/files.h"
#include "platform/video/offscreen.h"
#include "platform/video/redraw_rule.h"
#include "platform/video/texture_store.h"
#include "support/awaited.h"
#include "support/environment_variable.h"
#include "support/temp_folder.h"

namespace fc::platform {
namespace {

using Pixel = Bitmap::Pixel;

constexpr PixelSize kScreen{90, 160};
// The channels stand in the order blue, green, red, alpha, so 255 in third place is red.
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// Sums the differences of the three colours, so that rounding in blending and filtering passes:
// red 250 against 255 differs by 5 and matches. Alpha is not compared.
MATCHER_P(LooksLike, pixel, "") {
    *result_listener << "red " << +arg.r << ", green " << +arg.g << ", blue " << +arg.b;
    return std::abs(arg.r - pixel.r) + std::abs(arg.g - pixel.g) + std::abs(arg.b - pixel.b) < 10;
}

/// A PNG whose header claims the size, though its pixels are those of one: a reader that believes the header asks for
/// memory for all of them before it finds out.
std::string PngThatClaims(PixelSize size) {
    // The header is the first chunk, after the signature: its length, its name, the width and height, the rest of
    // it, and a checksum of all but the length.
    constexpr size_t kNameAt = 12;
    // The signature takes 8 bytes, the length 4 and the name 4, which puts the width at 16. The
    // header's 13 bytes of data end at 29, where the checksum starts.
    constexpr size_t kWidthAt = 16;
    constexpr size_t kChecksumAt = 29;
    std::string png = Bitmap(PixelSize(1)).Png();
    // PNG numbers have their highest byte first: 60000 is written as 0, 0, 234, 96.
    const auto put = [&](size_t at, uint32_t number) {
        for (int byte = 0; byte < 4; ++byte) png[at + byte] = static_cast<char>(number >> (24 - 8 * byte));
    };
    put(kWidthAt, size.x);
    put(kWidthAt + 4, size.y);
    // Comes last, because it covers the name and the sizes just written, 17 bytes from 12 up to
    // 29. With a stale checksum the header itself would be damaged, and the claimed size would not
    // be what gets the file refused.
    put(kChecksumAt, crc32(0, reinterpret_cast<const Bytef*>(&png[kNameAt]), kChecksumAt - kNameAt));
    return png;
}

TEST(Bitmap, OnlyAPlainFileOfABoundedSizeIsReadAndAnyOtherIsRefusedAtOnce) {
    const TempFolder folder;
    const PixelSize largest = Bitmap::kLargestPicture;
    const auto holding = [](std::string bytes) {
        return [bytes](const Path& file) { std::ofstream(file, std::ios::binary) << bytes; };
    };
    const struct {
        std::function<void(const Path&)> plant;
        std::string why;
        // The size that reading the header alone must give. It stays zero for whatever is refused
        // by its header or sooner; only the picture of just the permitted width, whose pixels are
        // missing, has a header that holds.
        PixelSize header{0};
    } cases[] = {
        {[](const Path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "Not a plain file"},
        {[](const Path& file) { std::filesystem::create_symlink("/dev/zero", file); }, "Not a plain file"},
        {[&](const Path& file) {
             holding(PngThatClaims(PixelSize(1)))(file);
             // Lengthens a sound picture to one byte over the limit, so that its length is the
             // only reason to refuse it.
             std::filesystem::resize_file(file, Files::kLargestAsset + 1);
         },
         "File too large"},
        {holding(PngThatClaims({60000, 60000})),
         "it is 60000 x 60000 pixels, larger than the 4094 x 4094 that a picture may be"},
        {holding(PngThatClaims({largest.x + 1, 1})), "it is 4095 x 1 pixels"},
        {holding(PngThatClaims({1, largest.y + 1})), "it is 1 x 4095 pixels"},
        {holding(PngThatClaims({largest.x, 1})), "it is a damaged PNG", {largest.x, 1}},
        {holding("no picture"), "it is no PNG that can be read"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Path file = folder.Path() / (std::to_string(i) + ".png");
        cases[i].plant(file);
        // On a thread of its own, so that a read that waits fails in seconds.
        auto read = std::async(std::launch::async, [&] {
            std::string why;
            const bool isRead = !Bitmap::Load(file, 0, why).IsEmpty();
            // The header is read on the same thread, as opening a pipe that nobody writes to could
            // block here just as in the load.
            return std::tuple(isRead, why, Bitmap::HeaderOf(file).size);
        });
        const auto [isRead, why, header] = Awaited(read, "The read of " + file.string());
        EXPECT_FALSE(isRead) << cases[i].why;
        EXPECT_THAT(why, testing::StartsWith(cases[i].why));
        EXPECT_EQ(header, cases[i].header) << cases[i].why;
    }
}

/// Leaves the process only that much more address space than it holds.
void BoundAddressSpace(rlim_t room) {
    constexpr rlim_t kUnit = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmSize:")) continue;
        rlimit bound{};
        getrlimit(RLIMIT_AS, &bound);
        // The status line counts in units of 1024 bytes, and the conversion stops at the unit's
        // name. For example, 20000 kB with 16 MiB of room gives 20480000 + 16777216 = 37257216
        // bytes. Only the soft limit moves; the hard one is written back as it was read.
        bound.rlim_cur = std::stoull(line.substr(line.find(':') + 1)) * kUnit + room;
        setrlimit(RLIMIT_AS, &bound);
        return;
    }
    throw std::runtime_error("The process does not say how much address space it holds");
}

TEST(Bitmap, APictureThatMemoryCannotHoldIsRefusedInWordsThatGiveItsSize) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer holds address space of its own, and ends the program when it finds no more.";
#endif
    // Room for the file and what reading it takes, but not for its pixels.
    constexpr rlim_t kRoom = rlim_t{16} << 20;
    const TempFolder folder;
    const Path file = folder.Path() / "large.png";
    // At four bytes a pixel, 4094 x 4094 pixels take 67043344 bytes, about four times the room
    // left. The file itself stays tiny, since it holds the pixels of a one-pixel picture.
    std::ofstream(file, std::ios::binary) << PngThatClaims(Bitmap::kLargestPicture);
    const auto readWithLittleRoom = [&] {
        BoundAddressSpace(kRoom);
        std::string why;
        const bool isRead = !Bitmap::Load(file, 0, why).IsEmpty();
        // The parent process sees only the exit code and the error stream, so the reason has to be
        // printed there for the pattern to find.
        std::fprintf(stderr, "%s\n", isRead ? "It was read." : why.c_str());
        // The program of its own ran the test from its start, and so made a folder that its quick end would leave.
        std::error_code ignored;
        std::filesystem::remove_all(folder.Path(), ignored);
        std::_Exit(isRead ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    // Memory that the tests before freed may still be held, and would take the pixels. A program of its own holds none.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // In this style the test program is started anew for the death test instead of being merely
    // forked, so the child does not inherit the parent's heap.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readWithLittleRoom(), testing::ExitedWithCode(EXIT_SUCCESS),
                "there is not memory enough for its 4094 x 4094 pixels");
    // Reached even when the expectation fails, as it does not leave the function, so later tests
    // get their own style back.
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(Viewport, FillsPhoneAndTabletShapesAndBarsTheRest) {
    // A window too wide or too tall gets a centred viewport: 1600 wide leaves 1060 beside a width
    // of 540, half of it 530 on each side; 1400 high leaves 400 around a height of 1000, so 200
    // above and below.
    const std::pair<PixelSize, Viewport> cases[] = {
        {{540, 1200}, {{0, 0}, {540, 1200}}},
        {{768, 1024}, {{0, 0}, {768, 1024}}},
        {{1600, 960}, {{530, 0}, {540, 960}}},
        {{450, 1400}, {{0, 200}, {450, 1000}}},
    };
    for (const auto& [window, viewport] : cases) EXPECT_EQ(Viewport::In(window), viewport) << window.x;
    // Takes off the bar and turns y over: 540 - 530 = 10, and 960 - 60 = 900.
    EXPECT_EQ(Viewport::In({1600, 960}).ToScreen({540, 60}), Vec2(10, 900));
}

Quad OnScreen(const Rect& rect, Color color, const SpriteData* sprite = nullptr) {
    Quad quad = Quad::Of(rect, color, Sprite(sprite));
    quad.clip = {Vec2(0), kScreen};
    return quad;
}

TEST(RedrawRule, MotionBehindAStillWindowComesToRestButNoOtherDoes) {
    const Rect screen{Vec2(0), kScreen};
    RedrawRule rule;
    // Lives outside the lambda, so the flame keeps growing from one call to the next and no two
    // frames have the same list of quads.
    float flicker = 0;
    const auto countDrawn = [&](float dimming, Color button) {
        int drawn = 0;
        for (int frame = 0; frame < 200; ++frame) {
            const Quad flame = OnScreen({Vec2(0), Vec2(++flicker)}, colors::kYellow);
            const Quad blocker = OnScreen(screen, colors::kBlack.WithAlpha(dimming));
            // A frame is offered for admission only if the rule wants to look, and counts as drawn
            // only if both agree. The button comes after the blocker and so lies in front of it.
            drawn += rule.WantsToLook() &&
                     rule.Admits({.quads = {flame, blocker, OnScreen({Vec2(10), Vec2(20)}, button)}}, screen);
        }
        return drawn;
    };
    EXPECT_EQ(countDrawn(0.5f, colors::kRed), 200);
    // The same rule goes on from the call before. Behind the stronger dimming the moving flame no
    // longer keeps the screen drawing, so the count stops after a fixed number of frames and the
    // next call adds none.
    EXPECT_EQ(countDrawn(0.75f, colors::kRed), 1 + RedrawRule::kFramesToSettle);
    EXPECT_EQ(countDrawn(0.75f, colors::kRed), 0);
    // The button is in front of the dimming, so its new colour must wake the drawing again.
    EXPECT_GT(countDrawn(0.75f, colors::kBlue), 0);
    rule.Forget();
    // Nothing but the flame differs from the call before, so it is the forgetting that brings a
    // drawn frame.
    EXPECT_GT(countDrawn(0.75f, colors::kBlue), 0);
}

/// Runs with each of SDL's renderers that the game may get.
class RendererTest : public testing::TestWithParam<const char*> {
protected:
    RendererTest() {
        screen.emplace(kScreen);
        folder.Write("settings/build.json", "{}");
        services.emplace(Services::Options{folder.Path() / "saves", {}, folder.Path()});
    }
    /// No engine runs here to clear the faults at its end, and the next test would find them.
    ~RendererTest() override { Faults::Clear(); }

    /// Its upper half has the one colour, its lower half the other.
    SpriteData MakeSprite(int side, Pixel upper, Pixel lower) {
        Bitmap bitmap({side, side});
        // Fills everything with the lower colour, then overwrites the first half of the pixels,
        // which are the top rows: for a side of 400 that is 80000 pixels, or 200 rows. Each call
        // writes the same file, so a picture that must outlast the next call has to be renamed
        // first.
        std::ranges::fill(bitmap.pixels, lower);
        std::fill_n(bitmap.pixels.begin(), side * side / 2, upper);
        bitmap.Save(folder.Path() / "sprite.png");
        return {.file = "sprite.png", .size = Vec2(side)};
    }

    Bitmap Draw(const SpriteData& sprite, const Rect& rect, const Rect& clip = {Vec2(0), kScreen}) {
        Quad quad = OnScreen(rect, colors::kWhite, &sprite);
        quad.clip = clip;
        screen->Render({colors::kWhite, {quad}});
        return screen->ReadPixels();
    }

    // Declared first, so that the variable is set before the constructor makes the screen, since
    // SDL looks at it when it creates a renderer. Destruction runs backwards: the screen goes
    // before the services, and the folder after both.
    EnvironmentVariable renderDriver{"SDL_RENDER_DRIVER", GetParam()};
    TempFolder folder;
    std::optional<Services> services;
    std::optional<Offscreen> screen;
};

TEST_P(RendererTest, ASpriteStandsUprightAndIsCutByItsClip) {
    const SpriteData sprite = MakeSprite(400, kRed, kBlue);
    // The sprite spans y 60 to 140 and the clip leaves 90 to 140, which is rows 20 to 69 from the
    // top. The sprite's middle, y 100, falls at row 60, so red ends at 59. The points outside each
    // lie one pixel beyond the top, right or bottom edge.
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
    // The lower half is transparent black. Filtering at the border would mix that black into the
    // white unless colour is weighted by alpha, and against a white background any such mixture
    // shows. The fractional corner and sizes make the samples fall between texels.
    const SpriteData sprite = MakeSprite(66, kWhite, {});
    for (const float side : {90.0f, 33.3f, 15.1f}) {
        EXPECT_THAT(Draw(sprite, {Vec2(0.4f), Vec2(side)}).pixels, testing::Each(LooksLike(kWhite))) << side;
    }
}

TEST_P(RendererTest, LeavingOutWhatIsHiddenChangesNoPixel) {
    constexpr int kSide = 64;
    Bitmap panel(PixelSize{kSide});
    // Leaves clear margins of 2 left, 3 right, 4 above and 6 below, all different, so that mixing
    // up two sides would show.
    for (int y = 4; y < kSide - 6; ++y) std::fill_n(&panel.At(2, y), kSide - 5, kBlue);
    panel.Save(folder.Path() / "panel.png");
    Bitmap frame = panel;
    for (Pixel& pixel : frame.pixels) pixel = pixel.a ? Pixel{} : kBlue;
    frame.Save(folder.Path() / "frame.png");

    const SpriteData sprites[] = {{.file = "panel.png", .size = Vec2(kSide)},
                                  {.file = "frame.png", .size = Vec2(kSide)}};
    for (const SpriteData& sprite : sprites) {
        const auto draw = [&](float opacity) {
            // Half transparent on purpose: if the floor were cut into pieces that overlapped or
            // left gaps, the seams would differ in shade from an uncut floor.
            const Quad floor = OnScreen({Vec2(0), kScreen}, colors::kRed.WithAlpha(0.5f));
            const Quad front = OnScreen({{5.5f, 20.3f}, {84.2f, 139.6f}}, colors::kWhite.WithAlpha(opacity), &sprite);
            screen->Render({colors::kWhite, {floor, front}});
            return screen->ReadPixels().pixels;
        };
        // What is all but opaque looks the same, and hides nothing.
        const std::vector<Pixel> cut = draw(1), whole = draw(0.9999f);
        for (size_t i = 0; i < cut.size(); ++i) ASSERT_THAT(cut[i], LooksLike(whole[i])) << sprite.file << " " << i;
        // Row 22, column 45 lies just inside the front quad, whose top is at row 20.4. One texel
        // covers about 1.9 rows, so this is the second texel row: solid in the frame, but clear in
        // the panel, where the floor must show as it does in the corner.
        EXPECT_THAT(cut[22 * kScreen.x + 45], LooksLike(sprite.file == "frame.png" ? kBlue : cut.front()));
    }
}

TEST_P(RendererTest, APictureComesBackAfterTheBudgetPushedItOut) {
    const SpriteData first = MakeSprite(1024, kRed, kBlue);
    // Copies at addresses of their own count as separate pictures though they share a file. At
    // four bytes a pixel each takes 4 MiB, 64 MiB for the sixteen.
    const std::vector<SpriteData> others(16, first);
    const Rect whole{Vec2(0), Vec2(1024)};
    Draw(first, whole);
    for (const SpriteData& other : others) Draw(other, whole);
    // The screen shows only the bottom left corner of the large rect, hence the lower colour.
    EXPECT_THAT(Draw(first, whole).At(5, 5), LooksLike(kBlue));
}

TEST_P(RendererTest, AnUnreadablePictureIsAFaultThatSaysWhyAndDrawsNothing) {
    folder.Write("broken.png", "no picture");
    folder.Write("huge.png", PngThatClaims({60000, 60000}));
    // The cache knows a sprite by its address.
    const SpriteData sprites[] = {{.file = "broken.png", .size = Vec2(50)}, {.file = "huge.png", .size = Vec2(50)}};
    for (const SpriteData& sprite : sprites) {
        EXPECT_THAT(Draw(sprite, {Vec2(0), kScreen}).At(5, 5), LooksLike(kWhite)) << sprite.file;
    }
    // Exactly one fault for each picture, in the order they were drawn.
    EXPECT_THAT(
        Faults::All(),
        testing::ElementsAre(testing::StartsWith("Cannot read the picture broken.png: it is no PNG"),
                             testing::StartsWith("Cannot read the picture huge.png: it is 60000 x 60000 pixels")));
}

TEST_P(RendererTest, PicturesAndLettersOfAFrameShareOneBatch) {
    constexpr int kPictures = 40;
    constexpr int kSide = 12;
    std::vector<SpriteData> sprites;
    sprites.reserve(kPictures);
    for (int i = 0; i < kPictures; ++i) {
        Bitmap bitmap(PixelSize{kSide});
        // The blue channel tells the pictures apart; the last has 39 * 6 = 234, which still fits a
        // byte.
        std::ranges::fill(bitmap.pixels, Pixel{static_cast<uint8_t>(i * 6), 0, 255, 255});
        const std::string file = "sprite" + std::to_string(i) + ".png";
        bitmap.Save(folder.Path() / file);
        sprites.push_back({.file = file, .size = Vec2(kSide)});
    }
    const uint32_t letter = Fonts::Measure(Typeface::Regular, U'魔').glyph;

    DrawList frame{colors::kWhite, {}};
    for (int i = 0; i < kPictures; ++i) {
        // Seven columns of 12 pixels take 84 of 90, and six rows of 24 take 144 of 160, so
        // everything is on screen. Each picture has its letter directly above it, and the two
        // kinds alternate in the list, so a batch could not span them if they needed different
        // textures.
        const Vec2 corner(i % 7 * kSide, i / 7 * kSide * 2);
        frame.quads.push_back(OnScreen({corner, corner + Vec2(kSide)}, colors::kWhite, &sprites[i]));
        Quad glyph = OnScreen({corner + Vec2(0, kSide), corner + Vec2(kSide, 2 * kSide)}, colors::kBlack);
        glyph.glyph = &Glyph::Get(Typeface::Regular, letter, kSide);
        frame.quads.push_back(glyph);
    }
    screen->Render(frame);
    EXPECT_EQ(screen->BatchesDrawn(), 1);
    // Each picture still shows its own pixels: the 18th lies in the fourth column of the third row.
    EXPECT_THAT(screen->ReadPixels().At(kSide * 3 + 5, kScreen.y - kSide * 4 - 5),
                LooksLike(Pixel{17 * 6, 0, 255, 255}));

    // The count belongs to the latest frame alone, so an empty one brings it back to zero.
    screen->Render({colors::kWhite, {}});
    EXPECT_EQ(screen->BatchesDrawn(), 0);
}

/// Atlases of 25 bitmaps each, on a renderer that needs no display.
class TextureStoreTest : public testing::Test {
protected:
    // Agrees with an atlas of 1024 x 1024 at four bytes a pixel, which is 4 MiB: five bitmaps of
    // 200 fit along each side.
    static constexpr int kPerAtlas = 25;
    static constexpr size_t kAtlasBytes = size_t{4} << 20;

    TextureStoreTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_BGRA32)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          store(renderer.get()) {
        for (TextureStore::Slot& slot : slots) slot = store.Add(Bitmap({200, 200}));
    }

    /// Uses every `step`th of the first `count` slots, adds again what has gone as the picture cache does, and ends
    /// the frame.
    bool Frame(size_t count, size_t step, size_t budget) {
        for (size_t i = 0; i < count; i += step) {
            if (!store.Use(slots[i])) slots[i] = store.Add(Bitmap({200, 200}));
            // Asked again after a possible addition, so that every slot the frame touches counts
            // as used before the trim.
            EXPECT_TRUE(store.Use(slots[i])) << i;
        }
        return store.Trim(budget);
    }

    // The order matters: the renderer draws into the surface and the store holds the renderer, so
    // each must be made after, and destroyed before, the one above it.
    Owned<SDL_Surface> surface;
    Owned<SDL_Renderer> renderer;
    TextureStore store;
    std::array<TextureStore::Slot, 4 * kPerAtlas> slots;
};

TEST_F(TextureStoreTest, AtlasesThatShowLittleArePackedAfreshOneAFrame) {
    ASSERT_EQ(store.Bytes(), 4 * kAtlasBytes);
    // A fifth of each atlas shows, and the four are over a budget of two.
    int framesToFit = 0;
    // Each pass compares the size after a frame with the size before it, and the limit of ten
    // frames ends the loop if the store never shrinks.
    for (size_t before = store.Bytes(); store.Bytes() > 2 * kAtlasBytes; before = store.Bytes(), ++framesToFit) {
        ASSERT_LT(framesToFit, 10);
        Frame(slots.size(), 5, 2 * kAtlasBytes);
        EXPECT_GE(store.Bytes() + kAtlasBytes, before) << "more than one atlas went in a frame";
    }
    // Two atlases have to go, at most one in a frame. One frame more must then leave the size
    // exactly at the budget.
    EXPECT_GE(framesToFit, 2);
    Frame(slots.size(), 5, 2 * kAtlasBytes);
    EXPECT_EQ(store.Bytes(), 2 * kAtlasBytes);
}

TEST_F(TextureStoreTest, WhatAllShowsStaysOverTheBudgetAndWhatNoLongerShowsGoes) {
    // All hundred bitmaps are used in each frame, so none may be dropped, and the trim reports
    // that the budget of one atlas is not met.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(Frame(slots.size(), 1, kAtlasBytes));
    EXPECT_EQ(store.Bytes(), 4 * kAtlasBytes);
    // Now only the first fifty are used. The two atlases without any used bitmap go together in a
    // single frame, unlike those that must be packed afresh.
    EXPECT_TRUE(Frame(2 * kPerAtlas, 1, 2 * kAtlasBytes));
    EXPECT_EQ(store.Bytes(), 2 * kAtlasBytes);
}

// These strings serve both as SDL's names for its renderers and as the ending of each test's name,
// which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fc::platform
