// Working out a frame: labels clear of each other, tap targets big enough, what a pointer reaches.
#include "frontend/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/label_placement.h"
#include "frontend/role_looks.h"
#include "frontend/stage_rig.h"
#include "frontend/tap_targets.h"
#include "platform/display/button.h"

namespace mirlox {
namespace {

// Takes each pair once, as j starts after i, and reports every clash by its two indexes. A list of
// none or one passes, so a caller that could lose labels has to check the count as well.
void expectNoOverlaps(const std::vector<Rect>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "labels " << i << " and " << j);
            EXPECT_FALSE(overlaps(boxes[i], boxes[j]));
        }
}

// Eight equal requests share three spots, so five of them find every spot taken and have to be put
// somewhere else. For those five only the lack of overlap is checked.
TEST(LabelPlacement, LabelsWantingOneSpotEndUpApart) {
    std::vector<LabelRequest> requests;
    for (int i = 0; i < 8; ++i)
        requests.push_back({
            {{100, 100, 60, 12}, {100, 114, 60, 12}, {170, 100, 60, 12}},
            false
        });
    auto placed = placeLabels(requests);
    expectNoOverlaps(placed);
    // Results come in the order of the requests. The second label starts at 114, clear of the
    // first one's end at 112, and the third at 170, clear of its right edge at 160.
    EXPECT_EQ(placed[0].y, 100);  // the first comes first: its best spot
    EXPECT_EQ(placed[1].y, 114);
    EXPECT_EQ(placed[2].x, 170);
}

// The movable label is asked for first, yet the fixed one keeps its place: being fixed counts for
// more than coming early. The only spot of the movable one lies inside the fixed 200 by 40, so it
// has to go down to 40 or further.
TEST(LabelPlacement, FixedTextStaysAndOthersMoveOffIt) {
    std::vector<LabelRequest> requests = {
        {{{0, 0, 50, 10}},  false},
        {{{0, 0, 200, 40}}, true }
    };
    auto placed = placeLabels(requests);
    EXPECT_EQ(placed[1].w, 200);
    EXPECT_EQ(placed[1].y, 0);
    EXPECT_GE(placed[0].y, 40);
}

// Within a window of 200 by 100: a label whose spots stand across an edge, or whose way down past what
// holds its spot runs out of the window, still ends wholly inside it and clear of the others.
TEST(LabelPlacement, ALabelPushedAsideStaysInsideTheWindow) {
    const Rect window{0, 0, 200, 100};
    struct Case {
        const char* name;
        std::vector<LabelRequest> requests;  // the last one is the label looked at
    };
    // The second label crosses two edges, as 150 + 60 is 210 and 95 + 12 is 107. In the third case
    // the fixed text fills 60 to 100, so going down past it would leave the window. In the fourth
    // the first spot lies under the fixed text, which spans 40 to 160, and the second would end at
    // 222.
    const Case cases[] = {
        {"beside the left edge",                            {{{{-30, 40, 60, 12}}, false}}},
        {"below the bottom edge",                           {{{{150, 95, 60, 12}}, false}}},
        {"its spots taken near the bottom",
         {{{{0, 60, 200, 40}}, true}, {{{70, 70, 60, 12}, {70, 88, 60, 12}}, false}}      },
        {"pushed off the right edge by an overlay's label",
         {{{{40, 30, 120, 20}}, true}, {{{100, 35, 60, 12}, {162, 35, 60, 12}}, false}}   },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto placed = placeLabels(c.requests, window);
        const Rect& r = placed.back();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 200 && r.y + r.h <= 100)
            << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // Being inside is not enough: a label merely pushed back from the edge could land on the
        // fixed one.
        expectNoOverlaps(placed);
    }
}

// Objects are placed on root in design units, while layouts, tap boxes and pointer positions are
// in window pixels, twice as large: something placed at 100 is drawn at 200.
class Frame : public ::testing::Test {
  protected:
    StageRig rig;
    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>("root");
    void SetUp() override {
        rig.stage.resize(1100, 800);  // the default window: the design doubled
        root->scaleX = root->scaleY = 2;
        rig.stage.addChild(root);
    }
    // Works the layout out anew at each call, so objects added since the last one are in it.
    Layout layout() { return layOut(rig.stage, roughMeasure4); }
    static std::pair<double, double> roughMeasure4(const std::string& t, int px, double wrap, bool) {
        return roughMeasure(t, px, wrap);
    }
};

TEST_F(Frame, CrowdedSceneLabelsDoNotOverlap) {
    const char* names[] = {"to the junction", "to the pipe", "jar", "crowbar", "rope", "the door"};
    int taps = 0;
    for (int i = 0; i < 6; ++i) {  // six hotspots piled within a few units of each other
        auto h = placed(*root, "s" + std::to_string(i), i % 2 ? Role::Item : Role::Hotspot, 200 + i * 3,
                        150 + i * 2, 30, 20);
        h->caption = names[i];
        countTaps(*h, taps);
    }
    placed(*root, "tag", Role::Prop, 205, 152, 10, 10)->caption = "old lamp";
    std::vector<Rect> boxes;
    for (auto& s : layout().shapes)
        if (!s.labelBox.empty()) boxes.push_back(s.labelBox);
    EXPECT_EQ(boxes.size(), 7u);
    expectNoOverlaps(boxes);
}

TEST_F(Frame, LabelUnderAPanelIsDroppedAndThePanelsOwnStay) {
    auto under = placed(*root, "under", Role::Button, 100, 100, 60, 20);
    under->caption = "beneath";
    auto panel = placed(*root, "menumc", Role::Panel, 50, 50, 300, 200);
    panel->caption = "Options";
    auto snd = placed<StateButton>(*panel, "snd_btn", Role::None, 50, 50, 80, 20);
    snd->label = "Sound";
    std::map<std::string, Rect> labels;
    for (auto& s : layout().shapes) labels[s.object->name] = s.labelBox;
    EXPECT_TRUE(labels["under"].empty());
    EXPECT_FALSE(labels["menumc"].empty());
    EXPECT_FALSE(labels["snd_btn"].empty());
}

// The words of a screen beneath an overlay's shade (fixed text, placed first) never push the overlay's
// button labels off their buttons.
TEST_F(Frame, AnOverlaysLabelsStayOnItsButtonsOverTextBeneath) {
    auto words = placed(*root, "about_txt", Role::Text, 60, 60, 300, 80);
    words->caption = "Look around, pick things up and find where they belong.";
    placed(*root, "shade_mc", Role::Shade, 0, 0, 550, 400);
    auto row = placed<StateButton>(*root, "how_btn", Role::Button, 100, 60, 200, 36);
    row->label = "How to play";
    std::map<std::string, Rect> labels;
    Rect button;
    for (auto& s : layout().shapes) {
        labels[s.object->name] = s.labelBox;
        if (s.object == row.get()) button = s.box;
    }
    const Rect& label = labels["how_btn"];
    ASSERT_FALSE(label.empty());
    EXPECT_TRUE(label.x >= button.x && label.y >= button.y && label.x + label.w <= button.x + button.w &&
                label.y + label.h <= button.y + button.h)
        << label.x << "," << label.y << " in " << button.x << "," << button.y;
}

// A role with no look of its own (an achievement's row, a card's clip, the figure by the play button) leaves
// the object drawn as what it is; a role with a look of its own is drawn by that look.
TEST_F(Frame, ARoleWithoutALookOfItsOwnIsDrawnAsWhatTheObjectIs) {
    auto noop = [](DisplayObject&) {};
    struct Case {
        const char* what;
        std::shared_ptr<DisplayObject> object;
        Role drawnAs;  // None: not drawn at all
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, std::shared_ptr<DisplayObject> o, Role drawnAs) {
        o->x = 10 + 60 * cases.size();
        o->y = 10;
        o->bounds = {0, 0, 50, 30};
        root->addChild(o);
        cases.push_back({what, o, drawnAs});
    };
    auto withRole = [](auto o, Role role) {
        o->role = role;
        return o;
    };
    add("a text field", withRole(std::make_shared<TextField>("row", "Episode 1"), Role::Achievement),
        Role::Text);
    add("a state button", withRole(std::make_shared<StateButton>("b"), Role::Decoration), Role::Button);
    auto tapped = withRole(std::make_shared<DisplayObject>("t"), Role::Animation);
    tapped->tapped.add("t", noop);
    add("an object that takes taps", tapped, Role::Button);
    auto named = withRole(std::make_shared<DisplayObject>("c"), Role::Animation);
    named->caption = "a caption";
    add("an object with a caption", named, Role::Prop);
    add("an object with nothing to show", withRole(std::make_shared<DisplayObject>("n"), Role::Decoration),
        Role::None);
    auto way = withRole(std::make_shared<StateButton>("w"), Role::Hotspot);
    way->tapped.add("t", noop);
    add("a way somewhere", way, Role::Hotspot);

    Layout frame = layout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shape = std::find_if(frame.shapes.begin(), frame.shapes.end(),
                                  [&](const Shape& s) { return s.object == c.object.get(); });
        if (c.drawnAs == Role::None) {
            EXPECT_EQ(shape, frame.shapes.end());
        } else {
            ASSERT_NE(shape, frame.shapes.end());
            EXPECT_EQ(shape->role, c.drawnAs);
        }
    }
}

TEST_F(Frame, EveryTapTargetIsAtLeast44PixelsAtTheDefaultWindow) {
    int taps = 0;
    struct Case {
        const char* name;
        double w, h;
    } cases[] = {
        {"dot",  4,   4  },
        {"thin", 200, 3  },
        {"tall", 2,   100},
        {"big",  60,  40 }
    };
    double x = 10;
    for (auto& c : cases) {
        auto o = placed(*root, c.name, Role::Hotspot, x, 100, c.w, c.h);
        countTaps(*o, taps);
        x += c.w + 40;
    }
    auto layoutNow = layout();
    auto targets = tapTargets(rig.stage);
    ASSERT_EQ(targets.size(), std::size(cases));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_GE(targets[i].box.w, 44);
        EXPECT_GE(targets[i].box.h, 44);
        EXPECT_GE(layoutNow.shapes[i].box.w, 44);  // drawn as big as it is hit
        EXPECT_GE(layoutNow.shapes[i].box.h, 44);
    }
}

TEST_F(Frame, PointerReachesSmallTargetsNearbyButNotThroughAPanel) {
    int dotTaps = 0;
    auto dot = placed(*root, "dot", Role::Hotspot, 100, 100, 4, 4);  // 8 pixels drawn, 44 reachable
    countTaps(*dot, dotTaps);
    struct Case {
        const char* what;
        double px, py;
        bool reaches;
    } cases[] = {
        {"on it",     204, 204, true },
        {"beside it", 190, 190, true },
        {"below it",  204, 224, true },
        {"too far",   204, 240, false},
        {"far left",  170, 204, false}
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(targetAt(rig.stage, c.px, c.py) == dot.get(), c.reaches);
    }
    auto panel =
        placed(*root, "menumc", Role::Panel, 95, 103, 100, 100);  // over the lower part of the dot's reach
    EXPECT_EQ(targetAt(rig.stage, 204, 204), dot.get()) << "the dot itself is still above nothing";
    EXPECT_EQ(targetAt(rig.stage, 204, 220), panel.get()) << "the panel covers the dot's reach there";
}

// The screens a finger and a mouse play on: a phone in landscape (844 by 390 CSS px at 3x, touch), a short
// window with a mouse, and the default window with a mouse, where nothing grows.
struct Screen {
    const char* name;
    int w, h;
    double perCss;
    bool touch, fingers;
};
constexpr Screen screens[] = {
    {"phone 844 x 390 at 3x, touch", 2532, 1170, 3, true,  true },
    {"window 800 x 450, mouse",      800,  450,  1, false, true },
    {"window 1100 x 800, mouse",     1100, 800,  1, false, false},
};

// The design scaled to fill `screen`, as the shell places it.
struct Fitted {
    StageRig rig;
    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>("root");
    double scale = 1;
    explicit Fitted(const Screen& screen) {
        rig.stage.pixelsPerCss = screen.perCss;
        rig.stage.touchFirst = screen.touch;
        rig.stage.resize(screen.w, screen.h);
        scale = designScale(screen.w, screen.h);
        root->scaleX = root->scaleY = scale;
        rig.stage.addChild(root);
    }
    Layout layout() { return layOut(rig.stage, rough); }
    static std::pair<double, double> rough(const std::string& t, int px, double wrap, bool) {
        return roughMeasure(t, px, wrap);
    }
    const Shape& shapeOf(const Layout& l, const DisplayObject& o) {
        auto s =
            std::find_if(l.shapes.begin(), l.shapes.end(), [&](const Shape& x) { return x.object == &o; });
        EXPECT_NE(s, l.shapes.end()) << o.name;
        return *s;
    }
    Rect areaOf(const DisplayObject& o) {
        for (const TapTarget& t : tapTargets(rig.stage))
            if (t.object == &o) return t.box;
        ADD_FAILURE() << o.name << " is no tap target";
        return {};
    }
};

double apartBy(const Rect& a, const Rect& b) {
    double dx = std::max({0.0, b.x - (a.x + a.w), a.x - (b.x + b.w)});
    double dy = std::max({0.0, b.y - (a.y + a.h), a.y - (b.y + b.h)});
    return std::hypot(dx, dy);
}

// Where a finger plays, every text is 12 CSS px or more (14 for words read at length), a side card's too at
// its 0.8 scale, and a small control's tap area and look are 44 CSS px; on the default window with a mouse
// they keep the design's sizes.
TEST(FingerSizes, TextAndTapAreasTakeAFingersSizeWhereOnePlays) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Fitted f(screen);
        int taps = 0;
        auto go = placed<StateButton>(*f.root, "go_btn", Role::Button, 20, 20, 40, 20);
        go->label = "Go";
        countTaps(*go, taps);
        auto story = placed<TextField>(*f.root, "story_txt", Role::Text, 20, 80, 300, 60);
        story->text = "A little flying machine hums over the green hills.";
        auto side = placed(*f.root, "card2", Role::None, 360, 100, 0, 0);
        side->scaleX = side->scaleY = 0.8;  // a card beside the chosen one
        placed(*side, "name_txt", Role::Caption, 0, 0, 200, 24)->caption = "Episode 2";
        placed(*side, "lock_mc", Role::Mark, 60, 40, 40, 40)->caption = "locked";
        Layout l = f.layout();
        for (const Shape& s : l.shapes) {
            if (s.label.empty()) continue;
            SCOPED_TRACE(s.object->name);
            const RoleLook& look = lookOf(s.role);
            if (screen.fingers) {
                EXPECT_GE(s.fontPixels, (look.readAtLength ? 14 : 12) * screen.perCss);
            } else {  // as the design has it, scaled with the window and the object
                EXPECT_EQ(s.fontPixels, std::lround(look.labelSize * f.scale *
                                                    (s.object->parent() == side.get() ? 0.8 : 1)));
            }
        }
        const double side44 = screen.fingers ? 44 * screen.perCss : 22 * f.scale;
        Rect area = f.areaOf(*go);
        EXPECT_GE(std::min(area.w, area.h), side44 - 1e-9);
        Rect drawn = f.shapeOf(l, *go).box;
        EXPECT_GE(std::min(drawn.w, drawn.h), side44 - 1e-9) << "drawn as big as it is tapped";
        EXPECT_EQ(targetAt(f.rig.stage, area.x + 1, area.y + 1), go.get()) << "a press at its area's corner";
    }
}

// Neighbours' tap areas grow only as far as leaves 8 CSS px between them, and never over each other's
// object; a card partly behind the one in front is tapped only where it shows, though drawn whole.
TEST(FingerSizes, NeighboursKeepAFingersGapAndABackCardIsTappedWhereItShows) {
    const Screen& phone = screens[0];
    const double gap = 8 * phone.perCss, tap = 44 * phone.perCss;
    struct Case {
        const char* name;
        double apart;   // the design units between the two buttons, side by side
        bool fullSize;  // room for both at a finger's size
    } cases[] = {
        {"far apart",                         40, true },
        {"close: the grown areas would meet", 12, false},
        {"in a row of the strip",             16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fitted f(phone);
        int taps = 0;
        auto a = placed(*f.root, "a", Role::Hotspot, 100, 100, 24, 24);
        auto b = placed(*f.root, "b", Role::Hotspot, 124 + c.apart, 100, 24, 24);
        countTaps(*a, taps);
        countTaps(*b, taps);
        Rect areaA = f.areaOf(*a), areaB = f.areaOf(*b);
        EXPECT_GE(apartBy(areaA, areaB), gap - 1e-9);
        EXPECT_GE(apartBy(areaA, pixelBox(f.rig.stage, *b)), gap / 2 - 1e-9) << "a's area over b";
        EXPECT_GE(areaA.h, tap - 1e-9) << "grown where there is room";
        if (c.fullSize) {
            EXPECT_GE(std::min({areaA.w, areaB.w}), tap - 1e-9);
        }
    }

    Fitted f(phone);
    int taps = 0;
    auto back = placed(*f.root, "card2", Role::Card, 200, 100, 200, 160);
    auto front =
        placed(*f.root, "card1", Role::Card, 60, 80, 250, 200);  // drawn later, over back's left part
    countTaps(*back, taps);
    countTaps(*front, taps);
    Rect backArea = f.areaOf(*back), frontArea = f.areaOf(*front);
    EXPECT_GE(apartBy(backArea, frontArea), gap - 1e-9) << "back card's area clear of the front card";
    EXPECT_GE(backArea.w, tap);
    Layout l = f.layout();
    Rect own = pixelBox(f.rig.stage, *back), drawn = f.shapeOf(l, *back).box;
    EXPECT_TRUE(drawn.x <= own.x && drawn.x + drawn.w >= own.x + own.w) << "still drawn whole";
}

}  // namespace
}  // namespace mirlox
