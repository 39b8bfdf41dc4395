// The drawing of a frame on a painter, with no window library: what a second front end gets to draw.
#include "frontend/role_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/painter.h"
#include "frontend/role_looks.h"
#include "frontend/stage_rig.h"
#include "platform/display/button.h"

namespace mirlox {
namespace {

// Draws whole frames into a recorder instead of a window and checks what was drawn, in which order
// and in which colour. A test puts objects on a StageRig's stage, lays the stage out with the
// recording painter as the text measurer, then hands the same painter and the layout to drawFrame
// and searches the calls kept in ops. Because one painter both measures and draws, a label's box
// in the layout can be compared with its recorded text. PicturePainter adds the choice of which
// picture files draw.
bool same(Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Records every call as what it draws and in which colour; text is 6 pixels a character, 12 high.
struct RecordingPainter : Painter {
    // One painter call. The box stays zero for clear and line, and widths, radii and opacities are
    // dropped, so no test can check them here.
    struct Op {
        std::string what;
        Colour colour;
        Rect box;
    };
    std::vector<Op> ops;

    void clear(Colour c) override { ops.push_back({"clear", c, {}}); }
    void fill(const Rect& r, Colour c, double) override { ops.push_back({"fill", c, r}); }
    void fillRounded(const Rect& r, double, Colour c, double) override { ops.push_back({"rounded", c, r}); }
    void line(double, double, double, double, double, Colour c, double) override {
        ops.push_back({"line", c, {}});
    }
    // Font size and wrap width are ignored, so "Play" measures 24 by 12 whatever the layout asks
    // for. drawText records a box by the same rule, and the two must stay in step.
    std::pair<double, double> measureText(const std::string& t, int, double, bool) override {
        return {6.0 * t.size(), 12};
    }
    void drawText(const std::string& t, int, double, bool, double x, double y, Colour c, double) override {
        ops.push_back({
            "text " + t, c, {x, y, 6.0 * t.size(), 12}
        });
    }
    // Index of the earliest call that matches in both kind and colour, or -1 when there is none.
    // The result is signed so that a missing call fails the order checks instead of turning into a
    // huge index.
    std::ptrdiff_t first(const std::string& what, Colour c) const {
        auto it = std::find_if(ops.begin(), ops.end(),
                               [&](const Op& o) { return o.what == what && same(o.colour, c); });
        return it == ops.end() ? -1 : it - ops.begin();
    }
};

TEST(RoleDrawing, AFrameIsTheBackdropThenEachShapeBottomFirstThenTheFocusRing) {
    StageRig rig;
    rig.stage.resize(640, 400);
    placed(rig.stage, "panel", Role::Panel, 100, 100, 200, 150);
    // Placed with no role of its own; the checks below still expect a button's plate and label
    // colours.
    auto button = placed<StateButton>(rig.stage, "play_btn", Role::None, 150, 150, 120, 40);
    button->label = "Play";
    RecordingPainter painter;
    Layout layout = layOut(rig.stage, painter);
    auto shape = std::find_if(layout.shapes.begin(), layout.shapes.end(),
                              [&](const Shape& s) { return s.object == button.get(); });
    ASSERT_NE(shape, layout.shapes.end());
    EXPECT_EQ(shape->labelBox.w, 24) << "the layout measures with the painter's text";

    // The first extra is the box that has the focus, the second the clock in ticks.
    drawFrame(painter, layout, DrawExtras{shape->box, 0});
    ASSERT_GE(painter.ops.size(), 6u);
    EXPECT_EQ(painter.ops[0].what, "clear");
    EXPECT_TRUE(same(painter.ops[0].colour, palette::stage)) << "the screen's ground, beside the design too";
    std::ptrdiff_t panel = painter.first("rounded", palette::paper),
                   plate = painter.first("rounded", palette::button),
                   label = painter.first("text Play", palette::onButton);
    // Index 0 is the clear, so this asks for at least one more call between it and the panel, and
    // it also fails on the -1 of a missing panel.
    EXPECT_GT(panel, 1);
    EXPECT_GT(plate, panel) << "the button lies on the panel";
    EXPECT_GT(label, plate) << "its label on the button";
    EXPECT_EQ(painter.ops[label].box.x, shape->labelBox.x);
    EXPECT_EQ(painter.ops[label].box.y, shape->labelBox.y);
    // The focus ring goes over everything: a bright ring between two dark rims, seen on any colour.
    ASSERT_GE(painter.ops.size(), 12u);
    // Three outlines of four fills each: the first eight calls are the dark rims, the last four
    // the bright ring. With 20 calls, i runs from 8 to 19 and is bright from 16. The size check
    // above keeps the unsigned subtraction from wrapping round.
    for (std::size_t i = painter.ops.size() - 12; i < painter.ops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(painter.ops[i].what, "fill");
        bool bright = i >= painter.ops.size() - 4;
        EXPECT_TRUE(same(painter.ops[i].colour, bright ? palette::focus : palette::ink));
    }
}

// The walkthrough's mark: a ring around what it marks, never over it, that grows and shrinks with the clock.
TEST(RoleDrawing, TheHintsRingSurroundsWhatItMarksAndPulses) {
    StageRig rig;
    rig.stage.resize(640, 400);
    auto mark = placed(rig.stage, "hint_mark", Role::Hint, 200, 150, 100, 40);
    mark->caption = "Tap \u2192 The jar \u00b7 3 taps left";
    RecordingPainter painter;
    Layout layout = layOut(rig.stage, painter);
    auto shape = std::find_if(layout.shapes.begin(), layout.shapes.end(),
                              [&](const Shape& s) { return s.object == mark.get(); });
    ASSERT_NE(shape, layout.shapes.end());
    EXPECT_GE(shape->labelBox.y, shape->box.y + shape->box.h)
        << "the words go below, leaving the marked spot free";

    // Redraws the same layout at a given tick and returns the smallest box around every fill in
    // the hint colour. Only the tick differs between calls, so a change in the box comes from the
    // drawing and not from the layout.
    auto ring = [&](std::int64_t ticks) {
        painter.ops.clear();
        drawFrame(painter, layout, DrawExtras{{}, ticks});
        Rect around{};
        bool found = false;
        for (const auto& op : painter.ops) {
            if (op.what != "fill" || !same(op.colour, palette::hint)) continue;
            // The first match seeds the box. Starting from the zero rectangle instead would
            // stretch the result to the stage's corner.
            if (!found) around = op.box;
            // The far edges are taken before x and y move, because the old x is needed for them.
            // With around at x 10, width 5, and a fill at x 4, width 3, x1 is 15, x becomes 4 and
            // the width 11.
            double x1 = std::max(around.x + around.w, op.box.x + op.box.w),
                   y1 = std::max(around.y + around.h, op.box.y + op.box.h);
            around.x = std::min(around.x, op.box.x);
            around.y = std::min(around.y, op.box.y);
            around.w = x1 - around.x;
            around.h = y1 - around.y;
            found = true;
        }
        EXPECT_TRUE(found) << "no ring at tick " << ticks;
        return around;
    };
    const Rect& b = shape->box;
    // At 24 ticks a second, ticks 6 and 18 are a quarter and three quarters of a second in, half a
    // pulse apart. The ring must clear the marked box on all four sides even at its smaller size.
    for (std::int64_t ticks : {0, 6, 18}) {
        SCOPED_TRACE(ticks);
        Rect r = ring(ticks);
        EXPECT_LT(r.x, b.x);
        EXPECT_LT(r.y, b.y);
        EXPECT_GT(r.x + r.w, b.x + b.w);
        EXPECT_GT(r.y + r.h, b.y + b.h);
    }
    EXPECT_GT(ring(6).w, ring(18).w) << "the ring pulses once a second at 24 ticks";
    // ring() empties the record before it draws, so this searches only the last frame drawn.
    EXPECT_GE(painter.first("text Tap \u2192 The jar \u00b7 3 taps left", palette::ink), 0);
}

}  // namespace
}  // namespace mirlox

namespace mirlox {
namespace {

// A painter that has pictures for some files only, recording which it drew.
struct PicturePainter : RecordingPainter {
    std::vector<std::string> drawable, drawn;
    // False tells the caller that the file did not draw. Only accepted files are noted in drawn,
    // so an empty list means no picture came out.
    bool drawPicture(const std::string& file, const Rect&, double, bool) override {
        if (std::find(drawable.begin(), drawable.end(), file) == drawable.end()) return false;
        drawn.push_back(file);
        return true;
    }
};

// A picture stands for the object; a file that does not draw keeps the plain look; the hotspot key shows
// both.
TEST(RoleDrawing, APictureReplacesThePlainLookUnlessItFailsOrTheHotspotKeyIsHeld) {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "mirlox_role_art";
    std::filesystem::create_directories(root / "ep9");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // ArtBook is built.
    std::ofstream(root / "ep9" / "art.json") << R"({"objects": {"jarBtn": "items/jar.svg"}})";
    Log log{[](std::string_view) {}};
    ArtBook art(root, log);
    // No such file is written: the painter decides by comparing names, so this string must equal
    // the path that drawFrame passes to it.
    const std::string jar = (root / "ep9" / "items/jar.svg").string();
    struct Case {
        bool drawable, key, stageKey;  // the key held in the window, or switched on in the options
        bool picture, plain;
    };
    // The rows follow two rules: the picture shows exactly when the file draws, and the plain look
    // shows when the file fails or either key is on.
    for (const Case& c : {
             Case{true,  false, false, true,  false},
             Case{false, false, false, false, true },
             Case{true,  true,  false, true,  true },
             Case{true,  false, true,  true,  true }
    }) {
        SCOPED_TRACE(std::to_string(c.drawable) + std::to_string(c.key) + std::to_string(c.stageKey));
        StageRig rig;
        rig.stage.resize(550, 400);
        rig.stage.hotspotKey = c.stageKey;
        auto item = placed(rig.stage, "jarBtn", Role::Item, 100, 100, 60, 40);
        item->caption = "jar";
        item->art = "ep9:object:jarBtn:3";
        // The handler does nothing; it gives the item something that listens for taps.
        item->tapped.add("t", [](DisplayObject&) {});
        PicturePainter painter;
        if (c.drawable) painter.drawable = {jar};
        DrawExtras extras;
        extras.art = &art;
        extras.hotspotKey = c.key;
        drawFrame(painter, layOut(rig.stage, painter), extras);
        EXPECT_EQ(!painter.drawn.empty(), c.picture);
        EXPECT_EQ(painter.first("text jar", lookOf(Role::Item).ink) >= 0, c.plain)
            << "the plain token says its name";
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mirlox
