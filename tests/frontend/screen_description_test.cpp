// The description of the screen: what the layout and the frame's drawing show, each thing by a path of its
// own.
#include "frontend/screen_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/stage_rig.h"
#include "platform/display/button.h"

namespace mirlox {
namespace {

// Sets up small stages, describes them with describeScreen and holds the result against a separate
// layOut of the same stage. Both get the measurer `rough`, which drops the last flag and leaves
// the rest to roughMeasure, so their text boxes must agree exactly. SmallScreen builds the shared
// scene and its art files in the rig's directory; describing it with or without the art book gives
// the pictured and the plain version. The other tests cover the choice of the title, the JSON form
// and the round trip between roles and their words.
std::pair<double, double> rough(const std::string& t, int px, double wrap, bool) {
    return roughMeasure(t, px, wrap);
}

// Exact comparison with no tolerance: both sides must come from the same arithmetic, or be whole
// numbers as in the literal boxes below.
bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The role that goes by `word` in the description; None for a word that names no role.
Role roleWithWord(std::string_view word) {
    // Searches by roleWord itself, so there is no second table to keep up to date. If two roles
    // shared a word, the earlier one would be returned for both, which the last test in the file
    // would notice.
    for (Role r : allRoles)
        if (r != Role::None && roleWord(r) == word) return r;
    return Role::None;
}

// A small screen: a text field, a button, a row scaled twice holding two cells of one name, a hidden prop,
// a caption under a panel that covers it, and, with pictures, the screen's own picture and a slot with its
// item.
struct SmallScreen {
    StageRig rig;
    std::shared_ptr<TextField> hello;
    std::shared_ptr<StateButton> go;
    std::shared_ptr<DisplayObject> row, left, right, secret, covered, slot;
    int taps = 0;
    // Starts empty and is filled in at the end of the constructor. describe() passes out its
    // address, so the screen must outlive the call.
    ArtBook art;

    SmallScreen() {
        rig.stage.resize(550, 400);  // the design at one pixel a unit
        auto picture = std::make_shared<DisplayObject>("hall_mc");
        picture->art = "shell:backdrops:hall";  // a screen's picture: no role, no bounds
        // The order of adding is the order of drawing, and the expected paths and texts below
        // follow it. Moving an object here changes what covers what.
        rig.stage.addChild(picture);
        hello = placed<TextField>(rig.stage, "hello_txt", Role::None, 50, 20, 200, 20);
        hello->text = "Hello there";
        go = placed<StateButton>(rig.stage, "go_btn", Role::None, 100, 100, 30, 20);
        go->label = "Go";
        // Gives the button a listener for taps, which makes it the one tappable thing on this
        // screen.
        countTaps(*go, taps);
        row = std::make_shared<DisplayObject>("row");
        row->x = 200;
        row->y = 200;
        row->scaleX = row->scaleY = 2;
        rig.stage.addChild(row);
        // Both cells bear the same name under the same parent, so their paths need the numbers #1
        // and #2 to differ.
        left = placed(*row, "cell", Role::Prop, 0, 0, 20, 10);
        left->caption = "left";
        right = placed(*row, "cell", Role::Prop, 30, 0, 20, 10);
        right->caption = "right";
        secret = placed(rig.stage, "secret", Role::Prop, 300, 50, 40, 20);
        secret->caption = "psst";
        secret->visible = false;
        // Spans y 300 to 320, inside the board's 260 to 400. The board is added after it and so
        // lies on top, hiding the caption completely.
        covered = placed(rig.stage, "under_txt", Role::Caption, 60, 300, 100, 20);
        covered->caption = "Under the board";
        placed(rig.stage, "board_mc", Role::Panel, 0, 260, 550, 140);
        // Also within the board's area, but added after the board, so it is drawn on top and stays
        // in the description.
        slot = placed(rig.stage, "jarInv", Role::Slot, 20, 330, 40, 40);
        slot->caption = "jar";
        slot->art = "ep9:object:jar:1";

        // The folders must exist before the streams below open their files; an ofstream does not
        // create directories.
        std::filesystem::create_directories(rig.dir.path / "shell");
        std::filesystem::create_directories(rig.dir.path / "ep9");
        std::ofstream(rig.dir.path / "shell" / "art.json")
            << R"({"strip cell": "cell.svg", "backdrops": {"hall": "hall.svg"}})";
        std::ofstream(rig.dir.path / "ep9" / "art.json") << R"({"objects": {"jar": "jar.svg"}})";
        // Comes last, when both art.json files have been written and closed, so that the book has
        // them to read.
        art = ArtBook(rig.dir.path, rig.log);
    }

    // A null art book gives the plain description. The stage is the same either way, so
    // differences between the two come from the pictures alone.
    ScreenDescription describe(bool pictures) {
        DrawExtras extras;
        extras.art = pictures ? &art : nullptr;
        return describeScreen(rig.stage, rough, extras);
    }
    Layout layout() { return layOut(rig.stage, rough); }
};

// Returns a pointer into d.things, or null when no thing has the path. It is valid only while d
// lives and its list is not changed, so callers keep the description in a named variable.
const DescribedThing* thingAt(const ScreenDescription& d, const std::string& path) {
    auto it = std::find_if(d.things.begin(), d.things.end(), [&](auto& t) { return t.path == path; });
    return it == d.things.end() ? nullptr : &*it;
}

TEST(ScreenDescription, TellsEveryDrawnThingByAPathOfItsOwnWithTheLayoutsBoxes) {
    SmallScreen screen;
    // One layout serves both passes. It knows nothing of pictures, so the test also shows that
    // turning them on moves no box and changes no role or label.
    Layout layout = screen.layout();
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures ? "with pictures" : "plain");
        ScreenDescription d = screen.describe(pictures);
        std::vector<std::string> paths;
        for (const auto& t : d.things) paths.push_back(t.path);
        // The row has no entry of its own because it draws nothing itself; its cells stand at its
        // place in the drawing order.
        std::vector<std::string> expected = {"stage/hello_txt",  "stage/go_btn",   "stage/row/cell#1",
                                             "stage/row/cell#2", "stage/board_mc", "stage/jarInv"};
        if (pictures) expected.insert(expected.begin(), "stage/hall_mc");  // drawn only as its picture
        EXPECT_EQ(paths, expected) << "the hidden prop and the covered caption draw nothing";

        for (const DescribedThing& t : d.things) {
            SCOPED_TRACE(t.path);
            // The path must lead back to the very same object, which would fail for the second
            // cell if its number were missing.
            EXPECT_EQ(screen.rig.stage.findPath(t.path), t.object);
            // The text field and the button were placed with Role::None, so a role here has been
            // worked out from the object.
            EXPECT_NE(t.role, Role::None);
            auto shape = std::find_if(layout.shapes.begin(), layout.shapes.end(),
                                      [&](const Shape& s) { return s.object == t.object; });
            ASSERT_NE(shape, layout.shapes.end());
            EXPECT_TRUE(same(t.box, shape->box));
            EXPECT_EQ(t.role, shape->role);
            EXPECT_EQ(t.label, shape->label);
            EXPECT_EQ(t.tappable, t.object == screen.go.get());
            EXPECT_EQ(t.hit.has_value(), t.tappable) << "only a tap target has a tap area";
        }
        const DescribedThing* go = thingAt(d, "stage/go_btn");
        ASSERT_TRUE(go);
        EXPECT_EQ(go->role, Role::Button);
        // The button is 30 by 20 at 100, 100, so its centre is 115, 110. Half of 44 is 22, which
        // puts the corner at 93, 88.
        EXPECT_TRUE(same(go->box, {93, 88, 44, 44}))
            << "grown about its centre to a finger's 44 px, on a window under 500 px tall";
        ASSERT_TRUE(go->hit);
        EXPECT_TRUE(same(*go->hit, go->box));
        const DescribedThing* right = thingAt(d, "stage/row/cell#2");
        ASSERT_TRUE(right);
        // The cell is 20 by 10 at 30, 0 inside a row at 200, 200 with scale 2: x is 200 + 30 * 2 =
        // 260, y stays 200, and the size doubles to 40 by 20.
        EXPECT_TRUE(same(right->box, {260, 200, 40, 20})) << "the row's scale";
        EXPECT_EQ(right->label, "right");

        // `where` finds what `tap` finds: a numbered path, the topmost of a shared name, nothing undrawn
        auto where = [&](const char* path) { return drawnBox(screen.rig.stage, d, path); };
        ASSERT_TRUE(where("stage/row/cell#1"));
        EXPECT_TRUE(same(*where("stage/row/cell#1"), {200, 200, 40, 20}));
        // Without a number the name fits both cells; the answer is the second, which is added
        // later and lies on top.
        ASSERT_TRUE(where("row/cell"));
        EXPECT_TRUE(same(*where("row/cell"), right->box));
        EXPECT_FALSE(where("secret")) << "hidden";
        EXPECT_FALSE(where("row")) << "drawn only through its children";
        EXPECT_FALSE(where("under_txt")) << "its only text is under the board";
    }
}

TEST(ScreenDescription, TextsArePutDownInDrawingOrderWithTheirSizesAndLineBoxes) {
    SmallScreen screen;
    ScreenDescription d = screen.describe(false);
    std::vector<std::string> texts;
    for (const auto& t : d.texts) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Hello there", "Go", "left", "right", "jar"}))
        << "a hidden prop's caption and the caption under the board are not drawn";
    Layout layout = screen.layout();
    for (const DescribedText& t : d.texts) {
        SCOPED_TRACE(t.text);
        // The text's path is followed back to its owner, whose shape then has to give the same
        // words, size and box.
        const DisplayObject* owner = screen.rig.stage.findPath(t.path);
        auto shape = std::find_if(layout.shapes.begin(), layout.shapes.end(),
                                  [&](const Shape& s) { return s.object == owner; });
        ASSERT_NE(shape, layout.shapes.end()) << t.path;
        EXPECT_EQ(t.text, shape->label);
        EXPECT_EQ(t.size, shape->fontPixels);
        EXPECT_TRUE(same(t.box, shape->labelBox));
    }
    // Asserted before the fixed indexes below, which would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(d.texts.size(), 5u);
    EXPECT_EQ(d.texts[0].size, 14) << "body text is a finger's 14 px on a window under 500 px tall";
    // Index 2 is the left cell's text, after the text field's and the button's: 8 * 2 = 16.
    EXPECT_EQ(d.texts[2].size, 16) << "a prop's 8 units in the row scaled twice";
    EXPECT_EQ(d.texts[2].path, "stage/row/cell#1");
}

TEST(ScreenDescription, PicturesAreTheObjectsOwnAndTheFirstBackdropsIsTheScreens) {
    SmallScreen screen;
    ScreenDescription plain = screen.describe(false);
    EXPECT_EQ(plain.backdrop, "");
    for (const auto& t : plain.things) EXPECT_EQ(t.picture, "") << t.path;

    ScreenDescription d = screen.describe(true);
    // The path is given relative to the art root, so it does not change with the rig's directory.
    EXPECT_EQ(d.backdrop, "shell/hall.svg");
    const DescribedThing* hall = thingAt(d, "stage/hall_mc");
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->role, Role::Backdrop);
    const DescribedThing* slot = thingAt(d, "stage/jarInv");
    ASSERT_TRUE(slot);
    // The shell's art.json also has a "strip cell" picture. The description must name the picture
    // from the slot's own art string.
    EXPECT_EQ(slot->picture, "ep9/jar.svg") << "the item, not the cell drawn around it";
    const DescribedThing* go = thingAt(d, "stage/go_btn");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->picture, "") << "no art of its own";
    EXPECT_FALSE(d.backdropPart) << "a view shows its picture whole";
}

TEST(ScreenDescription, TheTitleIsTheLargestCaptionElseTheLargestTitle) {
    struct Heading {
        Role role;
        const char* caption;
        double scale;
    };
    const struct {
        const char* name;
        std::vector<Heading> headings;
        const char* title;
    } cases[] = {
        {"only the game's name",      {{Role::Title, "Mirlox", 1}},                              "Mirlox"},
        {"a caption over a title",    {{Role::Title, "Mirlox", 1}, {Role::Caption, "About", 1}}, "About" },
        {"the larger caption",
         {{Role::Caption, "Episode 2", 1}, {Role::Caption, "Episode 1", 1.5}},
         "Episode 1"                                                                                     },
        {"the first of two as large",
         {{Role::Caption, "The hall", 1}, {Role::Caption, "Options", 1}},
         "The hall"                                                                                      },
        {"body text is no heading",   {{Role::Text, "Some words", 3}},                           ""      },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StageRig rig;
        // Headings are 30 high and set 60 apart, so even one at scale 1.5, 45 high, does not reach
        // the next and none covers another.
        double y = 10;
        for (const Heading& h : c.headings) {
            auto o = placed(rig.stage, h.caption, h.role, 20, y, 300, 30);
            o->caption = h.caption;
            // All boxes have the same size, so the scale alone makes one heading larger than
            // another.
            o->scaleX = o->scaleY = h.scale;
            y += 60;
        }
        EXPECT_EQ(describeScreen(rig.stage, rough).title, c.title);
    }
}

TEST(ScreenDescription, TheLineIsOneObjectInAStableOrderWithNullForWhatIsNotThere) {
    SmallScreen screen;
    ScreenDescription d = screen.describe(true);
    // Set by hand, since describe() leaves it empty on this screen. The half in 275.5 shows that
    // fractions survive while whole numbers are written without a decimal point.
    d.backdropPart = Rect{120, 0, 275.5, 200};  // a view showing part of a larger picture
    auto j = toJson(d);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    // The keys come in the order they were put in. A JSON object that sorts its keys would put
    // "backdrop" first and "title" last.
    EXPECT_EQ(keys, (std::vector<std::string>{"title", "backdrop", "texts", "things"}));
    // The one Caption on this screen lies under the board and is not drawn, so it cannot become
    // the title.
    EXPECT_EQ(j["title"], nullptr) << "no heading on this screen";
    EXPECT_EQ(j["backdrop"].dump(), R"({"picture":"shell/hall.svg","part":[120,0,275.5,200]})");
    const auto& text = j["texts"][0];
    EXPECT_EQ(text.dump(),
              R"({"text":"Hello there","size":14,"box":[50,20,85,17],"path":"stage/hello_txt"})");
    // With pictures on, the hall's picture is thing 0 and the text field thing 1, so the button is
    // at 2.
    const auto& go = j["things"][2];
    EXPECT_EQ(go.dump(), R"({"path":"stage/go_btn","label":"Go","role":"button","picture":null,)"
                         R"("box":[93,88,44,44],"hit":[93,88,44,44],"tappable":true})");
    for (const auto& thing : j["things"]) {
        SCOPED_TRACE(thing.dump());
        // Each role must be written as a word that can be turned back into a role.
        EXPECT_EQ(roleWithWord(thing["role"].get<std::string>()) == Role::None, false);
        for (const auto& v : thing["box"]) EXPECT_TRUE(v.is_number_integer()) << "whole pixels stay whole";
    }
}

TEST(ScreenDescription, EveryRoleHasTheWordItIsNamedBy) {
    for (Role role : allRoles) {
        if (role == Role::None) continue;
        SCOPED_TRACE(static_cast<int>(role));
        EXPECT_FALSE(roleWord(role).empty());
        // The round trip also proves that no two roles share a word, because the search returns
        // the first match.
        EXPECT_EQ(roleWithWord(roleWord(role)), role);
    }
    EXPECT_EQ(roleWord(Role::None), "");
}

}  // namespace
}  // namespace mirlox
