// How views.json is read: what a variant puts in the view's stead.
#include "episode_look/view_compositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace mirlox {
namespace {

// Feeds small views.json texts to ViewCompositions and checks what compose gives for a view and an
// episode state. The tables here name two objects and one flag; the texts refer to them by name,
// the tests by index. Read builds the reader and gathers its log lines, so a test can match what
// was left out against what was said. withDoor makes the state that turns a variant's condition on
// or off. The last test needs no text and steps a ViewMotion through its ticks directly.
constexpr ObjectInfo objects[] = {
    {"s1",     ObjectKind::hotspot, placedOn(1, 9)},
    {"jarBtn", ObjectKind::button,  placedOn(1, 9)},
};
// withDoor fills exactly one flag value, so a second name here needs a longer assign there.
constexpr std::string_view flags[] = {"door_open"};
constexpr PackageNames names{objects, flags, 9};

// The order of the members matters: views reads the json and may log while it is being
// constructed, so lines and log have to exist before it. The log's callback holds this, so a Read
// must stay where it was built; a copy's log would still write to the first one's lines.
struct Read {
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    ViewCompositions views;
    explicit Read(const std::string& json) : views(names, json, &log) {}
};

// Turns a Rect into a vector, which gtest can compare with == and print side by side when a check
// fails. The comparison is exact, with no tolerance.
std::vector<double> sides(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// Every object gets the same state, so the door flag is the only thing that differs between two
// calls and any difference in the composed view comes from the variant.
EpisodeState withDoor(bool open) {
    EpisodeState s;
    s.flags.assign(1, open);
    s.objects.assign(std::size(objects), ObjectState{true, true});
    return s;
}

// A variant's part alone is another part of the view's own place; where the view shows no place, or the part
// is malformed, the variant costs only itself and one line.
TEST(ViewCompositions, AVariantsPartAloneTakesTheViewsOwnPlace) {
    struct Case {
        const char* name;
        const char* view;     // the view's picture
        const char* variant;  // what its one variant gives besides its when
        const char* file;     // the picture shown with the door open
        Rect part;
        // Also marks the variant as dropped: the checks below take a line in the log and an
        // unchanged view to go together.
        bool said;  // a line in the log
    };
    // The third case shows that a variant's own picture does not inherit the view's part: it gets
    // ownPicturePart, not {0, 0, 550, 400}. The fourth gives two numbers where a box takes four.
    // In the fifth the part is well formed, but the view names no place it could be a part of.
    const Case cases[] = {
        {"a part alone",
         R"("place": "yard", "part": [0, 0, 550, 400])",                                   R"("part": [110, 20, 275, 200])",
         "places/yard.svg",                                                                                                                                      {110, 20, 275, 200},
         false                                                                                                                                                                                         },
        {"a place and a part",
         R"("place": "yard", "part": [0, 0, 550, 400])",                                   R"("place": "shed", "part": [5, 5, 110, 80])",
         "places/shed.svg",                                                                                                                                      {5, 5, 110, 80},
         false                                                                                                                                                                                         },
        {"a picture of its own",           R"("place": "yard", "part": [0, 0, 550, 400])",
         R"("picture": "views/yard_open.svg")",                                                                                           "views/yard_open.svg", ViewCompositions::ownPicturePart,
         false                                                                                                                                                                                         },
        {"a part that is no box",
         R"("place": "yard", "part": [0, 0, 550, 400])",                                   R"("part": [110, 20])",
         "places/yard.svg",                                                                                                                                      {0, 0, 550, 400},
         true                                                                                                                                                                                          },
        {"a part on a view's own picture", R"("picture": "views/note.svg")",               R"("part": [110, 20, 275, 200])",
         "views/note.svg",                                                                                                                                       ViewCompositions::ownPicturePart, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fragments are spliced into one view, number 3, whose jarBtn stands at x 200. Its
        // single variant moves jarBtn to x 100 in every case, so that x tells whether the variant
        // took effect, whatever its picture did.
        Read r(
            std::string(
                R"({"places": {"yard": "places/yard.svg", "shed": "places/shed.svg"}, "views": {"3": {)") +
            c.view +
            R"(, "things": {"jarBtn": {"box": [200, 200, 60, 60]}}, "variants": [{"when": {"flag": "door_open"}, )" +
            c.variant + R"(, "things": {"jarBtn": {"box": [100, 220, 60, 60]}}}]}}})");
        // Both states are composed from the same reader, so the shut door gives the view without
        // its variant as a baseline for the open one.
        auto shut = r.views.compose(3, withDoor(false)), open = r.views.compose(3, withDoor(true));
        ASSERT_TRUE(shut && open);
        EXPECT_EQ(open->picture.file, c.file);
        EXPECT_EQ(sides(open->picture.part), sides(c.part));
        ASSERT_NE(open->placeOf(1), nullptr);
        // A variant is taken whole or not at all. With "part": [110, 20] its box for jarBtn is
        // valid, yet x stays 200 because the bad part drops the entire variant.
        EXPECT_EQ(open->placeOf(1)->box.x, c.said ? 200 : 100) << "a variant left out moves nothing";
        if (c.said) {
            EXPECT_EQ(open->picture.file, shut->picture.file) << "the view stays as it is";
            EXPECT_EQ(sides(open->picture.part), sides(shut->picture.part));
        }
        // One line is expected even when none came, so the message checks for an empty list before
        // it reads the first line.
        EXPECT_EQ(r.lines.size(), c.said ? 1u : 0u) << (r.lines.empty() ? "" : r.lines[0]);
    }
}

// A view's loops of life, and a place's, as the reader takes them: a bad entry costs only itself and one
// line.
TEST(ViewCompositions, ALoopOfLifeIsReadOrLeftOutWithALine) {
    struct Case {
        const char* name;
        const char* entry;
        bool kept;
    };
    // The flicker entry has no span and is still kept, so span is not demanded of every kind. The
    // title.svg path starts with motion/ but climbs out through its dots, so a test of the prefix
    // alone would let it in. The span case asks for 60 in a box 50 wide. The last entry is a bare
    // string in place of an object.
    const Case cases[] = {
        {"a drifting cloud",
         R"({"picture": "motion/cloud.svg", "box": [40, 10, 120, 40], "kind": "drift", "period": 20, "span": 40})",
         true                                                                                                            },
        {"a flickering fire",
         R"({"picture": "motion/flame.svg", "box": [300, 200, 30, 40], "kind": "flicker", "period": 1})",           true },
        {"no picture",              R"({"box": [40, 10, 120, 40], "kind": "drift", "period": 20, "span": 40})",     false},
        {"a picture elsewhere",
         R"({"picture": "motion/../../shell/title.svg", "box": [0, 0, 9, 9], "kind": "glint", "period": 3})",       false},
        {"a picture not in motion",
         R"({"picture": "places/yard.svg", "box": [0, 0, 9, 9], "kind": "glint", "period": 3})",                    false},
        {"an unknown kind",
         R"({"picture": "motion/cloud.svg", "box": [0, 0, 9, 9], "kind": "spin", "period": 3})",                    false},
        {"no period",               R"({"picture": "motion/cloud.svg", "box": [0, 0, 9, 9], "kind": "blink"})",     false},
        {"a span past its box",
         R"({"picture": "motion/cloud.svg", "box": [0, 0, 50, 9], "kind": "drift", "period": 9, "span": 60})",      false},
        {"a box off the picture",
         R"({"picture": "motion/cloud.svg", "box": [600, 0, 200, 9], "kind": "glint", "period": 9})",               false},
        {"no table",                R"("motion/cloud.svg")",                                                        false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry under test comes first and a good one follows it, so a reader that gave up at
        // the first bad entry would lose the smoke as well.
        Read r(
            std::string(
                R"({"places": {"yard": "places/yard.svg"}, "views": {"3": {"place": "yard", "part": [0, 0, 550, 400], "motion": [)") +
            c.entry +
            R"(, {"picture": "motion/smoke.svg", "box": [200, 100, 20, 60], "kind": "bob", "period": 4, "span": 10}]}}})");
        auto v = r.views.compose(3, withDoor(false));
        ASSERT_TRUE(v);
        ASSERT_EQ(v->motion.size(), c.kept ? 2u : 1u) << "the good entry beside it stays";
        // The smoke is last in the list whether or not the entry before it was kept, which also
        // shows that the order of the file is preserved.
        EXPECT_EQ(v->motion.back().picture, "motion/smoke.svg");
        EXPECT_EQ(r.lines.size(), c.kept ? 0u : 1u) << (r.lines.empty() ? "" : r.lines[0]);
    }
}

// A place's loop stands in its own units: a view showing that part of the place has it in design units, at
// the part's scale; a view of another part does not.
TEST(ViewCompositions, APlacesLoopShowsInTheViewsOfItsPart) {
    // The cloud covers x 100 to 300 of the yard. View 3 shows the yard from 0 to 1100 and so
    // contains it; view 4 starts at x 2000 and misses it; view 5 has its own picture and no place
    // to take loops from.
    Read r(R"({"places": {"yard": "places/yard.svg"},
        "motion": {"yard": [{"picture": "motion/cloud.svg", "box": [100, 20, 200, 50], "kind": "drift", "period": 30, "span": 100}]},
        "views": {"3": {"place": "yard", "part": [0, 0, 1100, 800]}, "4": {"place": "yard", "part": [2000, 0, 550, 400]},
                  "5": {"picture": "views/note.svg"}}})");
    auto wide = r.views.compose(3, withDoor(false)), far = r.views.compose(4, withDoor(false)),
         note = r.views.compose(5, withDoor(false));
    ASSERT_TRUE(wide && far && note);
    ASSERT_EQ(wide->motion.size(), 1u);
    // The part is 1100 wide and shown at half scale, so {100, 20, 200, 50} becomes {50, 10, 100,
    // 25}. The span is a length too and must shrink with the box, from 100 to 50.
    EXPECT_EQ(sides(wide->motion[0].box), sides({50, 10, 100, 25})) << "half the size at half the scale";
    EXPECT_EQ(wide->motion[0].span, 50);
    EXPECT_TRUE(far->motion.empty());
    EXPECT_TRUE(note->motion.empty());
    EXPECT_TRUE(r.lines.empty()) << r.lines[0];
}

// Each kind of loop comes back to where it started after one period, never leaves its box, and moves.
TEST(ViewCompositions, EveryKindOfLoopLoopsInsideItsBox) {
    using Kind = ViewMotion::Kind;
    // A new kind has to be added to this list by hand, or it goes untested.
    for (Kind kind : {Kind::drift, Kind::bob, Kind::flicker, Kind::blink, Kind::glint}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ViewMotion m;
        m.box = {40, 30, 120, 60};
        m.kind = kind;
        // 97 is prime, so the period cannot be cut into equal steps of several whole ticks, and a
        // loop that only closes for convenient periods would show up here.
        m.periodTicks = 97;
        // Only drift and bob get a span here, and 20 fits both the width of 120 and the height of
        // 60.
        m.span = kind == Kind::drift || kind == Kind::bob ? 20 : 0;
        std::set<std::vector<double>> poses;
        // Runs over ticks 0 to 193, two full periods, and compares each with the tick 97 later, so
        // the seam between periods is crossed as well.
        for (std::int64_t t = 0; t < 2 * m.periodTicks; ++t) {
            ViewMotion::Pose p = m.poseAt(t);
            EXPECT_TRUE(p == m.poseAt(t + m.periodTicks)) << t;
            EXPECT_TRUE(p.box.x >= m.box.x && p.box.y >= m.box.y && p.box.x + p.box.w <= m.box.x + m.box.w &&
                        p.box.y + p.box.h <= m.box.y + m.box.h)
                << t;
            EXPECT_TRUE(p.alpha >= 0 && p.alpha <= 1) << t;
            // Alpha is part of the key, so a loop that only fades and never shifts its box still
            // counts as moving.
            poses.insert({p.box.x, p.box.y, p.box.w, p.box.h, p.alpha});
        }
        EXPECT_GE(poses.size(), 2u) << "it moves";
        // A period has 97 ticks, so at most 60 different poses means that some ticks must share
        // one.
        EXPECT_LE(poses.size(), 60u) << "in steps, not on every tick";
    }
}

}  // namespace
}  // namespace mirlox
