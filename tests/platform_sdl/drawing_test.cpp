// Drawing the display list: size, visibility, opacity, button looks, the backdrop beside the design, PNG
// files.
#include <gtest/gtest.h>
#include <png.h>

#include "platform/display/button.h"
#include "platform_sdl/screenshot.h"
#include "platform_sdl/sdl_surface.h"
#include "sdl_rig.h"

namespace mirlox {
namespace {

// Renders a stage into a surface in memory and checks single pixels against the palette's colours.
// Each test gets a fresh fixture, and so its own rig with a stage and collected log lines. A test
// sizes the stage and places its objects first, then calls draw(), which takes the stage's pixel
// size at that moment. The surface is a snapshot: after a change to an object, only another draw()
// shows it.
class Drawing : public ::testing::Test {
  protected:
    StageRig rig;
    Surface draw() {
        Surface s = renderToSurface(rig.stage, rig.stage.pixelWidth(), rig.stage.pixelHeight(), rig.log);
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function that returns
        // nothing.
        EXPECT_TRUE(s);
        return s;
    }
};

TEST_F(Drawing, PictureHasTheStageSizeAndShowsTheObjects) {
    rig.stage.resize(640, 400);
    placed(rig.stage, "panel", Role::Panel, 100, 100, 200, 150);
    auto button = placed<StateButton>(rig.stage, "play_btn", Role::None, 350, 200, 120, 40);
    button->label = "Play";
    Surface s = draw();
    ASSERT_EQ(s->w, 640);
    ASSERT_EQ(s->h, 400);
    // The middle of the panel, which spans 100 to 300 across and 100 to 250 down. The next point
    // lies 5 inside the button's left edge, and the last one is outside both objects.
    EXPECT_TRUE(near(pixelAt(s.get(), 200, 175), palette::paper));
    EXPECT_TRUE(near(pixelAt(s.get(), 355, 220), palette::button));
    EXPECT_TRUE(near(pixelAt(s.get(), 50, 50), palette::stage));
}

TEST_F(Drawing, HiddenAndSeeThroughObjectsAreNotDrawnButSeeThroughOnesAreStillHit) {
    auto hidden = placed(rig.stage, "hidden", Role::Mark, 50, 50, 40, 40);
    hidden->visible = false;
    // The parent has no size and its child is itself visible, so only the parent's flag can keep
    // the child from being drawn.
    auto parent = placed(rig.stage, "parent", Role::None, 0, 0, 0, 0);
    parent->visible = false;
    placed(*parent, "insideHidden", Role::Mark, 150, 50, 40, 40);
    auto clear = placed(rig.stage, "clear", Role::Mark, 250, 50, 40, 40);
    clear->alpha = 0;
    auto shown = placed(rig.stage, "shown", Role::Mark, 350, 50, 40, 40);
    Surface s = draw();
    // Each point lies inside its object, 20 from the left and 8 from the top. The "shown" case is
    // the control: it proves that a drawn mark does have its colour at that spot.
    struct Case {
        const char* what;
        int x, y;
        bool markDrawn;
    } cases[] = {
        {"hidden",                 70,  58, false},
        {"inside a hidden parent", 170, 58, false},
        {"alpha 0",                270, 58, false},
        {"shown",                  370, 58, true }
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(near(pixelAt(s.get(), c.x, c.y), palette::mark, 12), c.markDrawn);
    }
    EXPECT_EQ(rig.stage.hitTest(270, 70), clear.get());
}

TEST_F(Drawing, ButtonsShowTheLookOfTheirState) {
    auto button = placed<StateButton>(rig.stage, "b", Role::Button, 100, 100, 100, 50);
    struct Case {
        StateButton::State state;
        Colour expected;
    } cases[] = {
        {StateButton::State::Up,   palette::button    },
        {StateButton::State::Over, palette::buttonOver},
        {StateButton::State::Down, palette::buttonDown}
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        button->state = c.state;
        Surface s = draw();
        EXPECT_TRUE(near(pixelAt(s.get(), 110, 110), c.expected));
    }
    // The loop leaves the button in the Down state. It must be Up again, because only the look for
    // Up is made transparent next.
    button->state = StateButton::State::Up;
    button->up.alpha = 0;  // an invisible button: hit, not seen
    Surface s = draw();
    EXPECT_TRUE(near(pixelAt(s.get(), 110, 110), palette::stage));
}

TEST_F(Drawing, TheBandsBesideTheDesignHaveTheScreensGround) {
    rig.stage.resize(1000, 400);  // the design is 550 wide in the middle: bands of 225 on each side
    Surface s = draw();
    // 100 lies in the left band (0 to 225), 900 in the right one (775 to 1000) and 500 in the
    // design, where nothing has been placed.
    for (int x : {100, 500, 900}) EXPECT_TRUE(near(pixelAt(s.get(), x, 200), palette::stage)) << x;
}

TEST_F(Drawing, TextIsDrawnInsideItsField) {
    auto field = placed<TextField>(rig.stage, "about_txt", Role::None, 50, 50, 300, 100);
    field->text = "Made by the Mirlox team";
    Surface s = draw();
    // Without a font there would be no ink to count, so the test is skipped when the first log
    // line says so.
    if (!rig.lines.empty() && rig.lines[0].find("no font") != std::string::npos)
        GTEST_SKIP() << "no font here";
    int inked = 0;
    for (int y = 50; y < 150; ++y)
        for (int x = 50; x < 350; ++x) inked += near(pixelAt(s.get(), x, y), palette::ink, 40);
    EXPECT_GT(inked, 50);
}

TEST_F(Drawing, PngFileHoldsTheSamePicture) {
    rig.stage.resize(320, 200);
    placed(rig.stage, "token", Role::Item, 20, 20, 80, 40)->caption = "jar";
    Surface s = draw();
    std::string file = rig.file("shot.png");
    ASSERT_TRUE(savePng(s.get(), file, rig.log));

    png_image image{};
    // libpng wants the structure zeroed and its version set before reading begins. The format is
    // chosen after the header is read and before the buffer is sized, since PNG_IMAGE_SIZE depends
    // on it.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    // Checked before the loops, which index the buffer as 320 by 200 pixels. Rows are packed
    // without gaps, so x = 2, y = 1 starts at byte 1288.
    ASSERT_EQ(image.width, 320u);
    ASSERT_EQ(image.height, 200u);
    std::size_t differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            Colour c = pixelAt(s.get(), x, y);
            const std::uint8_t* p = &pixels[(y * 320 + x) * 4];
            // Adds at most 1 for a pixel, and alpha is not compared. PNG is lossless, so no
            // tolerance is needed.
            differing += c.r != p[0] || c.g != p[1] || c.b != p[2];
        }
    EXPECT_EQ(differing, 0u);
}

TEST_F(Drawing, UnwritablePngFailsWithOneLogLine) {
    EXPECT_FALSE(renderToPng(rig.stage, 100, 100, rig.file("no/such/folder/shot.png"), rig.log));
    // Must stop the test here if nothing was logged, as back() on an empty vector is undefined.
    ASSERT_FALSE(rig.lines.empty());
    EXPECT_NE(rig.lines.back().find("shot"), std::string::npos);
}

}  // namespace
}  // namespace mirlox
