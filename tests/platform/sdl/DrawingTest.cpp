/*
 * Draws panels, pictures and text in software and checks single points of the result. Show() lays
 * a frame over white paper and At() reads a colour back; positions are in reference units with y
 * pointing up, two units to a pixel at the 540 by 960 used here. A second fixture paints into a
 * bitmap of its own with a painter kept between frames, to check what is drawn again, when a
 * picture becomes sharp and which textures are dropped. Some tests also measure the memory of the
 * process.
 */
#include "engine/assets/PictureSize.h"
#include "engine/text/TextLayout.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/ProgramFolder.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SurfaceRenderer.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <thread>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::ThrowsMessage;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
// Most shapes are drawn here, 400 units on a side with the middle at (400, 400).
constexpr Rect Square{{200, 200}, {600, 600}};

MATCHER_P(LooksLike, expected, "") {
    *result_listener << "which is " << arg.R << ", " << arg.G << ", " << arg.B;
    // Every channel may be off by less than 0.06 on the scale from 0 to 1, about 15 steps of 255,
    // which leaves room for rounding and JPEG losses.
    return std::max({std::abs(arg.R - expected.R), std::abs(arg.G - expected.G), std::abs(arg.B - expected.B)}) < 0.06f;
}

/// Red at the upper left, green at the upper right, and blue below.
Sprite Quarters() {
    // The whole area is blue first, and the two upper quarters are painted over it. In SVG y
    // points down, so the squares at y = 0 come out at the top.
    return {"quarters", {10, 10}, R"(<svg width="10" height="10"><rect width="10" height="10" fill="#00f"/>
        <rect width="5" height="5" fill="#f00"/><rect x="5" width="5" height="5" fill="#0f0"/></svg>)"};
}

// Linux gives ru_maxrss in kilobytes. It is the highest use since the process began and never
// falls, so the tests compare two readings, and memory that fits under an earlier peak doesn't
// show.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

DrawCommand Paper() {
    return {PanelShape{Colors::White}, {{0, 0}, Viewport::ReferenceSize}};
}

class Drawing : public testing::Test {
protected:
    void Show(DrawList frame) {
        // The paper goes in front of the list because later shapes cover earlier ones.
        frame.insert(frame.begin(), Paper());
        Renderer.Present(frame);
    }

    Color At(float x, float y) { return Renderer.ColorAt({x, y}); }

    // Adds up the darkness of the green channel, one sample per pixel, taken at the pixel's
    // middle. A black pixel counts 1 and a white one 0, so the sum is about the number of inked
    // pixels.
    float InkIn(const Rect& area) {
        float ink = 0;
        for (float y = area.Min.y + 1; y < area.Max.y; y += 2)
            for (float x = area.Min.x + 1; x < area.Max.x; x += 2) ink += 1 - At(x, y).G;
        return ink;
    }

    // The renderer draws with these fonts, so they are declared before it and outlive it.
    SdlFonts Fonts{ProgramFolder() / "fonts"};
    SurfaceRenderer Renderer{Fonts, 540, 960};
};

TEST_F(Drawing, APanelHasSmoothCornersABorderAGradientAndAShadow) {
    Show({{PanelShape{Red, Blue, 100, {10, Green}, {Colors::Black, 20, {0, -60}}}, Square}});

    // The points follow from the square's edges at 200 and 600. (205, 595) lies outside the
    // rounded corner, (205, 400) within the border of 10, and (400, 585) just inside it, where the
    // gradient is still red. The shadow is moved down by 60, so it covers (400, 180) and fades
    // around its own edge at 140.
    EXPECT_THAT(At(205, 595), LooksLike(Colors::White));
    EXPECT_THAT(At(205, 400), LooksLike(Green));
    EXPECT_THAT(At(400, 585), LooksLike(Red));
    EXPECT_THAT(At(400, 400), LooksLike(Lerp(Red, Blue, 0.5f)));
    EXPECT_THAT(At(400, 180), LooksLike(Colors::Black));
    EXPECT_THAT(At(400, 139).R, AllOf(Gt(0.3f), Lt(0.7f)));
    // The corner's centre is (300, 500), and this point lies 71 units from it both ways, a
    // distance of about 100.4 against a radius of 100. It sits on the arc, and a value between
    // border and paper shows that the edge is smoothed.
    EXPECT_THAT(At(229, 571).R, AllOf(Gt(0.1f), Lt(0.9f)));
}

TEST_F(Drawing, APanelFarTallerThanTheWindowIsDrawnWithNoMoreMemoryThanTheWindowNeeds) {
    // The first frame brings the renderer's own memory into the peak, so the difference below is
    // that of the tall panel.
    Show({});
    At(0, 0);
    const double before = PeakMegabytes();

    // As tall as a passage of a few hundred thousand characters.
    Show({{PanelShape{Red, {}, 40, {}, {Colors::Black, 20, {0, -10}}}, {{100, -400'000}, {980, 1'800}}}});
    for (const float y : {20.f, 960.f, 1700.f}) EXPECT_THAT(At(540, y), LooksLike(Red)) << y;
    EXPECT_THAT(At(50, 960), LooksLike(Colors::White));
    // At half scale the panel is 440 by 200,900 pixels, which at 4 bytes each would take about 350
    // MB if it were drawn whole.
    EXPECT_LT(PeakMegabytes() - before, 32);
}

// Each file draws at a size other than the one that it seems to declare: the rasteriser reads units, takes a side that
// is not given from the view box, and reads the last root of a file.
TEST_F(Drawing, AWholeWindowPictureTakesAFewMegabytesWhateverSizeItsFileClaims) {
    const std::string drawing = R"(<rect width="100" height="100" fill="red"/></svg>)";
    const auto show = [&](const std::string& file) {
        // The sprite gets the size that the game itself reads from the file, so that a wrong
        // reading has its effect on the drawing.
        const auto size = ReadPictureSize(file);
        ASSERT_TRUE(size) << file;
        Show({{PictureShape{Sprite("picture", *size, file)}, {{0, 0}, Viewport::ReferenceSize}}});
        At(0, 0);
    };
    // An ordinary picture is drawn first, so that what any drawing needs is already part of the
    // peak.
    show(R"(<svg viewBox="0 0 100 100">)" + drawing);

    for (const std::string_view root : {
             R"(<svg width="1in" height="4800" viewBox="0 0 100 100">)",
             R"(<svg width="1cm" height="1890" viewBox="0 0 100 100">)",
             R"(<svg width="10mm" height="1890" viewBox="0 0 100 100">)",
             R"(<svg width="72pt" height="4800" viewBox="0 0 100 100">)",
             R"(<svg width="6pc" height="4800" viewBox="0 0 100 100">)",
             R"(<svg width="1em" height="4800" viewBox="0 0 100 100">)",
             R"(<svg width="1%" height="4800" viewBox="0 0 100 100">)",
             R"(<svg height="4800" viewBox="0 0 100 100">)",
             R"(<svg width="2" viewBox="0 0 100 100">)",
             R"(<svg width="1in" height="4800">)",
             R"(<svg font-size="1" width="2em" height="100" viewBox="0 0 100 100">)",
             R"(<!-- <svg width="100" height="100"> --><svg width="100" height="4800">)",
             R"(<svg width="100" height="100"><svg width="100" height="4800"/>)",
         }) {
        // Each picture is compared with the peak before it, since a sanitizer keeps what was freed for a while.
        const double before = PeakMegabytes();
        show(std::string(root) + drawing);
        // A picture for the whole window needs 540 x 960 x 4 bytes, about 2 MB. A side of 4800
        // taken at its word in both directions would need about 92 MB.
        EXPECT_LT(PeakMegabytes() - before, 16) << root;
    }
}

TEST_F(Drawing, ShapesAreClippedFadedAndTurnedCounterClockwise) {
    Show({{PanelShape{Colors::Black}, Square, {}, 0.5f, Rect{{0, 0}, {400, 400}}},
          {PanelShape{Red}, {{0, -20}, {300, 20}}, Transform::From({500, 1000}, 45)}});

    // Black at half opacity over white gives 0.5. The two points after it lie inside the square
    // but just past the clip's edge at 400, one to the right and one above.
    EXPECT_THAT(At(399, 399), LooksLike(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(401, 399), LooksLike(Colors::White));
    EXPECT_THAT(At(399, 401), LooksLike(Colors::White));
    // The bar is 300 long and turns about its left end at (500, 1000). By 45 degrees
    // counter-clockwise its axis passes through (680, 1180), about 255 from that end; a clockwise
    // turn would put it on (680, 820).
    EXPECT_THAT(At(680, 1180), LooksLike(Red));
    EXPECT_THAT(At(680, 820), LooksLike(Colors::White));
}

// One point at the upper left, 40 units in from both edges, tells the cases apart because the
// quarters differ in colour. A turn by 90 degrees counter-clockwise, for example, brings the green
// upper right there.
TEST_F(Drawing, APictureIsCroppedTintedMirroredTurnedAndRounded) {
    struct Case {
        const char* Name;
        PictureShape Picture;
        Transform Placed;
        Color UpperLeft;
    };
    const Sprite quarters = Quarters();
    for (const auto& [name, picture, placed, upperLeft] : {
             Case{"plain", {quarters}, {}, Red},
             Case{"tinted", {quarters, Color{0.5f, 1, 1}}, {}, Color{0.5f, 0, 0}},
             Case{"cropped", {.Picture = quarters, .Source = {{0.5f, 0.5f}, {1, 1}}}, {}, Green},
             Case{"cropped and blurred", {.Picture = quarters, .Source = {{0, 0}, {1, 0.5f}}, .Blur = 12}, {}, Blue},
             Case{"mirrored", {quarters}, Transform::From({0, 0}, 0, {-1, 1}), Green},
             Case{"upside down", {quarters}, Transform::From({0, 0}, 0, {1, -1}), Blue},
             Case{"turned", {quarters}, Transform::From({0, 0}, 90), Green},
             Case{"rounded", {.Picture = quarters, .CornerRadius = 200}, {}, Colors::White},
         }) {
        // The case's transform is applied first and the move to (400, 400) after it, so mirroring
        // and turning happen about the picture's own middle.
        Show({{picture, Rect::FromCenter({0, 0}, {400, 400}), Transform::From({400, 400}) * placed}});
        EXPECT_THAT(At(240, 560), LooksLike(upperLeft)) << name;
    }
}

TEST_F(Drawing, ASmallDrawingIsSharpAtAnySizeUntilItIsBlurred) {
    const Sprite quarters = Quarters();
    const auto greenBesideTheSeam = [&](float blur) {
        Show({{PictureShape{.Picture = quarters, .Blur = blur}, Square}});
        // The point is 7 units left of the seam between red and green. Without blur the green
        // there must be exactly 0, although the drawing is only 10 units wide and is enlarged to
        // 400; smoothing up a small bitmap would let some across.
        return At(393, 500).G;
    };
    EXPECT_EQ(greenBesideTheSeam(0), 0);
    // A blur of 30 must lie strictly between 24 and 36, so nearby strengths may not be rounded to
    // the same result.
    EXPECT_THAT(greenBesideTheSeam(30), AllOf(Gt(greenBesideTheSeam(24)), Lt(greenBesideTheSeam(36))));
    EXPECT_GT(greenBesideTheSeam(24), 0.2f);
}

TEST_F(Drawing, APictureFillsItsAreaWhateverTheTwoShapes) {
    const Sprite red("red", {144, 217},
                     R"(<svg viewBox="0 0 144 217"><rect width="144" height="217" fill="red"/></svg>)");
    // The first size has the picture's proportions, the second is off by a fraction, and the last
    // two are far from them. The points lie one unit inside and one outside the right edge, so a
    // gap and an overhang are both found.
    for (const Vec2 size : {Vec2(288, 434), Vec2(334, 502), Vec2(600, 100), Vec2(100, 600)}) {
        Show({{PictureShape{red}, Rect::FromSize({100, 100}, size)}});
        EXPECT_THAT(At(99 + size.x, 101), LooksLike(Red)) << size.x;
        EXPECT_THAT(At(101 + size.x, 101), LooksLike(Colors::White)) << size.x;
    }
}

TEST_F(Drawing, ASavedFrameCanBeShownAgainAsPngAndAsJpeg) {
    const Testing::TempFolder folder;
    Show({{PictureShape{Quarters()}, {{0, 0}, Viewport::ReferenceSize}}});
    // The folder "new" isn't there yet, so saving has to create it.
    Renderer.SavePng(folder.Path() / "new/frame.png");
    const auto saved = Own(IMG_Load((folder.Path() / "new/frame.png").c_str()), "The frame cannot be read");
    ASSERT_EQ(IMG_SaveJPG(saved.get(), (folder.Path() / "new/frame.jpg").c_str(), 90), 0);

    for (const char* file : {"new/frame.png", "new/frame.jpg"}) {
        const std::string bytes = folder.Read(file);
        // The size must also be readable from the bytes of both formats, since a sprite is built
        // with it.
        ASSERT_EQ(ReadPictureSize(bytes), Vec2(540, 960)) << file;
        Show({{PictureShape{Sprite(file, {540, 960}, bytes)}, Square}});
        EXPECT_THAT(At(550, 550), LooksLike(Green)) << file;
        EXPECT_THAT(At(250, 250), LooksLike(Blue)) << file;
    }
}

TEST_F(Drawing, ABrokenPictureIsReportedOnceAndTheRestIsDrawn) {
    const Sprite broken("torn", {10, 10}, "\x89PNG\r\n\x1A\n and nothing more");
    // The second size calls for the picture anew, yet the log may hold one error. The panel that
    // comes after the broken picture must appear both times.
    for (const float side : {100.f, 200.f}) {
        Show({{PictureShape{broken}, {{0, 0}, {side, side}}}, {PanelShape{Red}, Square}});
        EXPECT_THAT(At(400, 400), LooksLike(Red));
    }
    EXPECT_THAT(Testing::TestLog::TakeErrors(), ElementsAre(HasSubstr("'torn'")));
}

TEST_F(Drawing, TextShowsOnlyItsVisibleCharactersAndStandsOnItsBaseline) {
    // The space has no ink and no glyph of its own, so the last H is glyph 2 although it is the
    // fourth character.
    const auto layout = std::make_shared<const TextLayout>(Fonts, "HÁ H", TextStyle{.Size = 100});
    const Vec2 origin(Square.Min.x, Square.Max.y);
    // Measures a strip 70 units wide from the glyph's pen position, between two heights above the
    // baseline. Negative heights lie below it.
    const auto inkOfGlyph = [&](std::size_t index, float from, float to) {
        const Vec2 pen = origin + layout->Glyphs()[index].Position;
        return InkIn({pen + Vec2(0, from), pen + Vec2(70, to)});
    };

    // Three visible characters are H, Á and the space. Were the limit counted in glyphs, the last
    // H would show as well.
    Show({{TextShape{layout, Colors::Black, 3}, Square}});
    EXPECT_GT(inkOfGlyph(0, 2, 8), 10);
    // Ink between 76 and 100 is the accent above the capital, which must not be cut off, and none
    // may lie below the baseline.
    EXPECT_GT(inkOfGlyph(1, 76, 100), 10);
    EXPECT_LT(inkOfGlyph(1, -20, -2), 1);
    EXPECT_LT(inkOfGlyph(2, 0, 100), 1);

    Show({{TextShape{layout, Colors::Black}, Square}});
    EXPECT_NEAR(inkOfGlyph(2, 0, 100), inkOfGlyph(0, 0, 100), 15);
}

TEST_F(Drawing, FontsKernAndAMissingOneIsNamed) {
    const FontFace serif{FontFamily::Serif};
    // A negative value draws the two letters together, as the slopes of A and V allow, while two
    // upright stems need next to nothing.
    EXPECT_LT(Fonts.Kerning(serif, U'A', U'V'), -0.03f);
    EXPECT_NEAR(Fonts.Kerning(serif, U'H', U'H'), 0, 0.01f);

    const Testing::TempFolder folder;
    folder.Write("OpenSans-Regular.ttf", "not a font");
    EXPECT_THAT([&] { SdlFonts{folder.Path()}; }, ThrowsMessage<SdlError>(HasSubstr("OpenSans-Regular.ttf")));
}

class SmoothPainting : public Drawing {
protected:
    /// Paints until the painter has had nothing to do for a while.
    void Settle(const DrawList& frame) {
        // A paint that draws something sets the count back to 0, so the loop ends after 30 idle
        // paints in a row. The short sleeps give pictures prepared in the meantime a chance to
        // arrive.
        for (int idle = 0; idle < 30; idle = Brush.Paint(frame, View) ? 0 : idle + 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    Viewport View{{540, 960}};
    // The order of these members matters: the surface lies over this bitmap, the SDL renderer
    // draws on the surface and the painter uses the renderer. Destruction runs the other way, so
    // nothing outlives what it draws on.
    Bitmap Memory{{540, 960}};
    SdlPtr<SDL_Surface> Surface = SurfaceOver(Memory, SDL_PIXELFORMAT_XRGB8888);
    SdlPtr<SDL_Renderer> Software{SDL_CreateSoftwareRenderer(Surface.get())};
    Painter Brush{*Software, Fonts, PictureTiming::Smooth};
};

TEST_F(SmoothPainting, AStillFrameIsDrawnOnceUnlessTheTargetChanges) {
    const DrawList frame{Paper()};
    // Paint() tells whether it drew. The same frame in the same view needs no drawing, while
    // another view or Invalidate() makes it necessary although the frame is unchanged.
    EXPECT_TRUE(Brush.Paint(frame, View));
    EXPECT_FALSE(Brush.Paint(frame, View));
    EXPECT_TRUE(Brush.Paint(frame, Viewport({500, 960})));
    Brush.Invalidate();
    EXPECT_TRUE(Brush.Paint(frame, Viewport({500, 960})));
}

TEST_F(SmoothPainting, APictureIsStretchedWhileItGrowsAndSharpOnceItRests) {
    const Sprite quarters = Quarters();
    const auto frameAt = [&](float side) {
        return DrawList{Paper(), {PictureShape{quarters}, Rect::FromCenter({540, 960}, {side, side})}};
    };
    // The seam between red and green is at x = 540, between pixels 269 and 270, and row 400 lies
    // in the picture's upper half. Sharp means that neither colour has crossed by even one step.
    const auto isSharp = [&] { return Memory.At(269, 400).G == 0 && Memory.At(270, 400).R == 0; };
    Settle(frameAt(400));

    // The pauses are shorter than Settle() would need, so the picture keeps changing size and is
    // shown stretched from what is at hand.
    for (const float side : {440.f, 480.f, 520.f, 560.f}) {
        ASSERT_TRUE(Brush.Paint(frameAt(side), View));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(isSharp());

    Settle(frameAt(560));
    EXPECT_TRUE(isSharp());
}

TEST_F(SmoothPainting, AFrameIsDrawnAgainOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
    const Sprite quarters = Quarters();
    // A still picture, and a small panel that moves over it as an arrow bobs over a map.
    const auto frameWith = [&](Vec2 panel, bool extra = false) {
        DrawList frame{
            Paper(), {PictureShape{quarters}, Square}, {PanelShape{Red, Red, 20}, Rect::FromCenter(panel, {80, 80})}};
        if (extra) frame.push_back({PanelShape{Blue}, Rect::FromCenter({100, 1800}, {40, 40})});
        return frame;
    };
    // The pixel is at the lower right, clear of the picture and the panels in all three cases, so
    // it tells which part was painted and not what was drawn there.
    const Pixel mark{.B = 1, .G = 2, .R = 3, .A = 255};
    struct Case {
        DrawList Next;
        bool Invalidated;
        bool MarkStays;
    };
    // A panel that moves by 50 units leaves the mark alone. In the second case the panel goes far
    // and another appears near the opposite side, and the area drawn again takes in the mark. In
    // the third, Invalidate() has the whole frame drawn.
    for (const auto& [next, invalidated, markStays] :
         {Case{frameWith({400, 450}), false, true}, Case{frameWith({400, 1500}, true), false, false},
          Case{frameWith({400, 450}), true, false}}) {
        Settle(frameWith({400, 400}));
        // Where nothing changes, a frame drawn whole would paint over the mark.
        Memory.At(500, 900) = mark;
        if (invalidated) Brush.Invalidate();
        Settle(next);
        EXPECT_EQ(Memory.At(500, 900) == mark, markStays);

        // A new painter draws the same frame from nothing, and the two bitmaps must agree in every
        // pixel. The mark is copied across first, since it may rightly differ there.
        Bitmap whole{{540, 960}};
        const auto surface = SurfaceOver(whole, SDL_PIXELFORMAT_XRGB8888);
        const SdlPtr<SDL_Renderer> software{SDL_CreateSoftwareRenderer(surface.get())};
        Painter fresh{*software, Fonts, PictureTiming::Exact};
        fresh.Paint(next, View);
        whole.At(500, 900) = Memory.At(500, 900);
        EXPECT_TRUE(whole == Memory);
    }
}

// Each picture takes 1000 x 1000 pixels, about 4 MB at 4 bytes each, and six of them are more than
// is kept. The sprites share a name and a drawing but count as different pictures, or the newest
// would be found in place of the first.
TEST_F(SmoothPainting, PicturesThatAreNoLongerShownAreDroppedOldestFirst) {
    PictureTextures textures(*Software, PictureTiming::Exact);
    std::vector<PictureRecipe> shown;
    for (int i = 0; i < 6; ++i) {
        shown.push_back({.Picture = Quarters(), .Size = {1000, 1000}});
        EXPECT_EQ(textures.Prepare({shown.back()}), Readiness::Exact);
    }
    EXPECT_EQ(textures.Nearest(shown[0]), nullptr);
    EXPECT_NE(textures.Nearest(shown[4]), nullptr);
}

} // namespace
} // namespace Engine
