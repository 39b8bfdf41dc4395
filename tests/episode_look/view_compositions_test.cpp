// How views.json is read: what a variant puts in the view's stead.
#include <gtest/gtest.h>

#include <algorithm>

#include "episode_look/view_compositions.h"

namespace mirlox {
namespace {

constexpr ObjectInfo objects[] = {
    {"s1",     ObjectKind::hotspot, placedOn(1, 9)},
    {"jarBtn", ObjectKind::button,  placedOn(1, 9)},
};
constexpr std::string_view flags[] = {"door_open"};
constexpr PackageNames names{objects, flags, 9};

struct Read {
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    ViewCompositions views;
    explicit Read(const std::string& json) : views(names, json, &log) {}
};

std::vector<double> sides(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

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
        bool said;  // a line in the log
    };
    const Case cases[] = {
        {"a part alone",            R"("place": "yard", "part": [0, 0, 550, 400])",
         R"("part": [110, 20, 275, 200])",                            "places/yard.svg", {110, 20, 275, 200}, false},
        {"a place and a part",      R"("place": "yard", "part": [0, 0, 550, 400])",
         R"("place": "shed", "part": [5, 5, 110, 80])",              "places/shed.svg", {5, 5, 110, 80},     false},
        {"a picture of its own",    R"("place": "yard", "part": [0, 0, 550, 400])",
         R"("picture": "views/yard_open.svg")",                      "views/yard_open.svg", ViewCompositions::ownPicturePart, false},
        {"a part that is no box",   R"("place": "yard", "part": [0, 0, 550, 400])",
         R"("part": [110, 20])",                                     "places/yard.svg", {0, 0, 550, 400},    true },
        {"a part on a view's own picture", R"("picture": "views/note.svg")",
         R"("part": [110, 20, 275, 200])",                            "views/note.svg",  ViewCompositions::ownPicturePart, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read r(std::string(R"({"places": {"yard": "places/yard.svg", "shed": "places/shed.svg"}, "views": {"3": {)") +
               c.view + R"(, "things": {"jarBtn": {"box": [200, 200, 60, 60]}}, "variants": [{"when": {"flag": "door_open"}, )" +
               c.variant + R"(, "things": {"jarBtn": {"box": [100, 220, 60, 60]}}}]}}})");
        auto shut = r.views.compose(3, withDoor(false)), open = r.views.compose(3, withDoor(true));
        ASSERT_TRUE(shut && open);
        EXPECT_EQ(open->picture.file, c.file);
        EXPECT_EQ(sides(open->picture.part), sides(c.part));
        ASSERT_NE(open->placeOf(1), nullptr);
        EXPECT_EQ(open->placeOf(1)->box.x, c.said ? 200 : 100) << "a variant left out moves nothing";
        if (c.said) {
            EXPECT_EQ(open->picture.file, shut->picture.file) << "the view stays as it is";
            EXPECT_EQ(sides(open->picture.part), sides(shut->picture.part));
        }
        EXPECT_EQ(r.lines.size(), c.said ? 1u : 0u) << (r.lines.empty() ? "" : r.lines[0]);
    }
}

}  // namespace
}  // namespace mirlox
