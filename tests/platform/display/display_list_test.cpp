// The display list: stage notifications, taps and presses, hit testing and paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/button.h"
#include "platform/display/stage.h"

namespace mirlox {
namespace {

// The bounds start at the object's own origin, so x and y alone decide where it sits in its
// parent. The box has no parent until a test adds it to one.
std::shared_ptr<DisplayObject> box(std::string name, double x, double y, double w, double h) {
    auto o = std::make_shared<DisplayObject>(std::move(name));
    o->x = x;
    o->y = y;
    o->bounds = {0, 0, w, h};
    return o;
}

TEST(DisplayList, PlacementNotificationsReachTheWholeSubtreeOnce) {
    Stage stage;
    std::vector<std::string> trace;
    auto holder = std::make_shared<DisplayObject>("holder_mc");
    auto episode = std::make_shared<DisplayObject>("episode");
    auto inner = std::make_shared<DisplayObject>("inner");
    episode->addChild(inner);
    for (auto* o : {episode.get(), inner.get()}) {
        // The handlers hold plain pointers: a shared_ptr to the object inside its own handler
        // would keep it alive for good. The test's local variables outlive every call.
        o->added.add("t", [&trace, o] { trace.push_back("added " + o->name); });
        o->removed.add("t", [&trace, o] { trace.push_back("removed " + o->name); });
    }
    holder->addChild(episode);  // not on the stage yet: nothing
    EXPECT_TRUE(trace.empty());
    stage.addChild(holder);
    // Arrival runs from the outer object to the inner one, and leaving runs the other way, so on
    // both occasions a child is told while its parent is still in place.
    EXPECT_EQ(trace, (std::vector<std::string>{"added episode", "added inner"}));
    trace.clear();
    // Removing hands back ownership of the child, and a second removal finds nothing to hand back
    // and returns null.
    auto kept = holder->removeChild(*episode);
    EXPECT_EQ(kept, episode);
    EXPECT_EQ(trace, (std::vector<std::string>{"removed inner", "removed episode"}));
    EXPECT_EQ(holder->removeChild(*episode), nullptr);  // no longer a child
}

// A new set of children: those that stay are told nothing and take their new places, those that go are told
// they left (the last first), those that come that they arrived, one taken from another parent first.
TEST(DisplayList, SettingTheChildrenTellsOnlyThoseThatComeOrGo) {
    Stage stage;
    std::vector<std::string> trace;
    auto clip = std::make_shared<DisplayObject>("clip");
    auto elsewhere = std::make_shared<DisplayObject>("elsewhere");
    stage.addChild(clip);
    stage.addChild(elsewhere);
    std::vector<std::shared_ptr<DisplayObject>> o;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        o.push_back(std::make_shared<DisplayObject>(name));
        auto* raw = o.back().get();
        raw->added.add("t", [&trace, raw] { trace.push_back("added " + raw->name); });
        raw->removed.add("t", [&trace, raw] { trace.push_back("removed " + raw->name); });
    }
    for (int i : {0, 1, 2}) clip->addChild(o[static_cast<std::size_t>(i)]);
    elsewhere->addChild(o[4]);
    // Drops the arrivals of the setup, so that the trace holds only what setChildren causes.
    trace.clear();
    // The clip goes from a, b, c to c, d, a, e. Here b leaves for good, d is new, e is taken from
    // the other parent and so is told both that it left and that it arrived, and a and c only
    // change places. All departures come before the first arrival.
    clip->setChildren({o[2], o[3], o[0], o[4]});
    EXPECT_EQ(trace, (std::vector<std::string>{"removed b", "removed e", "added d", "added e"}));
    std::vector<std::string> order;
    for (const auto& kid : clip->children()) order.push_back(kid->name);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "d", "a", "e"}));
    EXPECT_TRUE(elsewhere->children().empty());
    for (const auto& kid : clip->children()) EXPECT_EQ(kid->parent(), clip.get());
    // A child that was dropped must not keep pointing at its former parent.
    EXPECT_EQ(o[1]->parent(), nullptr);
}

TEST(DisplayList, HandlersUnderOneKeyAreAddedOnce) {
    DisplayObject o("s210");
    int calls = 0;
    EXPECT_TRUE(o.tapped.add("dispatch", [&](DisplayObject&) { ++calls; }));
    // The key decides, not the function: the second handler is refused with false and the first
    // one stays. Were both kept, one tap would count twice.
    EXPECT_FALSE(o.tapped.add("dispatch", [&](DisplayObject&) { ++calls; }));
    o.tapped.fire(o);
    EXPECT_EQ(calls, 1);
}

TEST(DisplayList, ATapIsAPressAndAReleaseOnTheSameObjectAndBubblesUp) {
    Stage stage;
    auto card = box("card3", 0, 0, 100, 100);
    auto btn = std::make_shared<StateButton>("btn");
    btn->bounds = {0, 0, 20, 20};
    card->addChild(btn);
    stage.addChild(card);
    std::vector<std::string> trace;
    btn->pressed.add("t", [&](DisplayObject& t) { trace.push_back("press btn by " + t.name); });
    btn->tapped.add("t", [&](DisplayObject& t) { trace.push_back("tap btn by " + t.name); });
    card->tapped.add("t", [&](DisplayObject& t) { trace.push_back("tap card by " + t.name); });

    // tap() is given its target directly, so no hit test is involved. The handlers receive the
    // object that was tapped and not the one they hang on, which is why the card's line also names
    // btn.
    stage.tap(*btn);
    EXPECT_EQ(trace, (std::vector<std::string>{"press btn by btn", "tap btn by btn", "tap card by btn"}));

    trace.clear();
    stage.press(*btn);
    EXPECT_EQ(btn->state, StateButton::State::Down);
    // The card is the button's parent and would hear a tap bubbling up from it, yet releasing
    // there counts as elsewhere and neither of them gets one.
    stage.release(*card);  // released elsewhere: no tap
    EXPECT_EQ(trace, std::vector<std::string>{"press btn by btn"});
}

TEST(DisplayList, ObjectsThatIgnoreTapsGetNothingAndNeitherDoesWhatTheyHold) {
    Stage stage;
    auto clip = box("Symbol150_272", 0, 0, 50, 50);
    auto inside = box("inside", 0, 0, 10, 10);
    clip->addChild(inside);
    stage.addChild(clip);
    int taps = 0;
    inside->tapped.add("t", [&](DisplayObject&) { ++taps; });
    // The flag is set on the holder only, but it covers the child as well: a direct tap on it is
    // dropped, and a hit test at (5, 5), which lies within both boxes, finds nothing.
    clip->tapsIgnored = true;
    stage.tap(*inside);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(stage.hitTest(5, 5), nullptr);
}

TEST(DisplayList, AHandlerMayTakeItsObjectOffTheStage) {
    Stage stage;
    auto btn = box("s3_464", 0, 0, 10, 10);
    stage.addChild(btn);
    std::weak_ptr<DisplayObject> watch = btn;
    btn->tapped.add("t", [&](DisplayObject& t) { stage.removeChild(t); });
    // From here the stage is the only owner, so the removal in the handler gives up the last
    // lasting reference.
    btn.reset();
    // The temporary from lock() keeps the object alive until the whole statement ends, so it
    // outlasts its own handler. After that nothing owns it and the weak pointer has expired.
    stage.tap(*watch.lock());
    EXPECT_TRUE(watch.expired());
}

TEST(DisplayList, HitTestingFindsTheTopmostShownObjectThroughPositionAndScale) {
    Stage stage;
    auto root = box("GameShell", 100, 0, 0, 0);
    // The root has no size of its own, so it is never the hit. A child's position is doubled and
    // then moved 100 to the right: `over`, local 20 to 30, covers 140 to 160 across and 40 to 60
    // down, and `under`, local 10 to 60, covers 120 to 220 across and 20 to 120 down.
    root->scaleX = root->scaleY = 2;
    auto under = box("under", 10, 10, 50, 50);
    auto over = box("over", 20, 20, 10, 10);
    root->addChild(under);
    root->addChild(over);
    stage.addChild(root);

    struct Case {
        double px, py;
        const char* expect;
    };
    const Case cases[] = {
        {100 + 2 * 25, 2 * 25, "over" }, // inside both: the later child is on top
        {100 + 2 * 15, 2 * 15, "under"}, // only inside the lower one
        {100 + 2 * 5,  2 * 5,  nullptr}, // outside both
        {2 * 25,       2 * 25, nullptr}, // where it would be without the offset
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        auto* hit = stage.hitTest(c.px, c.py);
        if (!c.expect) {
            EXPECT_EQ(hit, nullptr);
        } else {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name, c.expect);
        }
    }
    over->visible = false;
    // (150, 50) is local (25, 25), within both children. Hiding the upper one lets the tap through
    // to the lower, whereas zero alpha doesn't.
    ASSERT_NE(stage.hitTest(150, 50), nullptr);
    EXPECT_EQ(stage.hitTest(150, 50)->name, "under");
    over->visible = true;
    over->alpha = 0;  // an invisible-looking hotspot still takes taps
    EXPECT_EQ(stage.hitTest(150, 50)->name, "over");

    double px = 5, py = 5;
    // Both conversions change px and py in place. The point (5, 5) within `over` is (25, 25) in
    // the root and (150, 50) on the stage, and toLocal must undo exactly that.
    stage.toStage(*over, px, py);
    EXPECT_DOUBLE_EQ(px, 100 + 2 * (20 + 5));
    EXPECT_DOUBLE_EQ(py, 2 * (20 + 5));
    stage.toLocal(*over, px, py);
    EXPECT_DOUBLE_EQ(px, 5);
    EXPECT_DOUBLE_EQ(py, 5);
}

TEST(DisplayList, PathsMatchAChainOfChildrenAndTakeTheTopmostShownMatch) {
    Stage stage;
    auto lvl = std::make_shared<DisplayObject>("lvl_mc_11");
    auto card1 = std::make_shared<DisplayObject>("card1");
    auto card3 = std::make_shared<DisplayObject>("card3");
    // Both cards hold a child of the same name, so a bare "btn" is ambiguous and the stacking
    // order has to settle it. The card added later lies on top.
    card1->addChild(std::make_shared<DisplayObject>("btn"));
    card3->addChild(std::make_shared<DisplayObject>("btn"));
    lvl->addChild(card1);
    lvl->addChild(card3);
    stage.addChild(lvl);
    auto overlay = std::make_shared<DisplayObject>("menumc");
    auto close = std::make_shared<DisplayObject>("close_btn");
    overlay->addChild(close);
    stage.addChild(overlay);

    EXPECT_EQ(stage.findPath("card3/btn"), card3->children()[0].get());
    EXPECT_EQ(stage.findPath("card1/btn"), card1->children()[0].get());
    EXPECT_EQ(stage.findPath("btn"), card3->children()[0].get());  // topmost of the two
    EXPECT_EQ(stage.findPath("lvl_mc_11/card3/btn"), card3->children()[0].get());
    EXPECT_EQ(stage.findPath("menumc/close_btn"), close.get());
    // A path may begin at any depth, as "card3/btn" shows, but each further name must be a direct
    // child of the one before. The button lies two levels below lvl_mc_11, so this finds nothing.
    EXPECT_EQ(stage.findPath("lvl_mc_11/btn"), nullptr);  // not a direct child
    overlay->visible = false;
    EXPECT_EQ(stage.findPath("menumc/close_btn"), nullptr);  // hidden with its parent
    card3->visible = false;
    // With the upper card hidden, the search goes on to the next match beneath it and doesn't give
    // up.
    EXPECT_EQ(stage.findPath("btn"), card1->children()[0].get());
    EXPECT_EQ(stage.findPath(""), nullptr);
}

// Two doors of one name in a scene, an unnamed group, a name that reads as a numbered one, and the same chain
// of names again in an overlay drawn above, under an object that shares the stage's name: each has a path of
// its own that finds it and nothing else.
TEST(DisplayList, NumberedNamesAndTheStageItselfTellSameNamedObjectsApart) {
    Stage stage;
    auto scene = std::make_shared<DisplayObject>("scene");
    auto door1 = std::make_shared<DisplayObject>("door");
    auto door2 = std::make_shared<DisplayObject>("door");
    auto group = std::make_shared<DisplayObject>();
    auto knob = std::make_shared<DisplayObject>("knob");
    auto odd = std::make_shared<DisplayObject>("a#2");
    group->addChild(knob);
    for (auto& o : {door1, door2, group, odd}) scene->addChild(o);
    stage.addChild(scene);
    auto overlay = std::make_shared<DisplayObject>("menumc");
    auto namedStage = std::make_shared<DisplayObject>("stage");  // not the stage, for all its name
    auto again = std::make_shared<DisplayObject>("scene");
    auto overlayDoor = std::make_shared<DisplayObject>("door");
    again->addChild(overlayDoor);
    namedStage->addChild(again);
    overlay->addChild(namedStage);
    stage.addChild(overlay);

    const struct {
        const char* path;
        const DisplayObject* found;
    } cases[] = {
        {"scene/door#2",       door2.get()      },
        {"door#2",             door2.get()      }, // a numbered name may stand at any depth too
        {"scene/door#1",       overlayDoor.get()}, // the overlay's only door is the first of its name
        {"stage/scene/door#1", door1.get()      }, // from the stage down
        {"stage/scene/door",   door2.get()      }, // unnumbered: the topmost of the two
        {"stage/door",         nullptr          },
        {"scene/door#3",       nullptr          },
        {"scene/door#0",       nullptr          }, // no number: a name "door#0"
        {"scene/#1/knob",      knob.get()       },
        {"scene/a#2#1",        odd.get()        },
        {"stage",              &stage           },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(stage.findPath(c.path), c.found);
    }

    EXPECT_EQ(stage.pathOf(*door2), "stage/scene/door#2");
    EXPECT_EQ(stage.pathOf(*knob), "stage/scene/#1/knob");
    EXPECT_EQ(stage.pathOf(*odd), "stage/scene/a#2#1");
    EXPECT_EQ(stage.pathOf(*overlayDoor), "stage/menumc/stage/scene/door");
    for (DisplayObject* o : stage.drawOrder()) {
        SCOPED_TRACE(stage.pathOf(*o));
        EXPECT_EQ(stage.findPath(stage.pathOf(*o)), o);
    }
    door1->visible = false;  // a hidden door keeps its number, and its path finds nothing shown
    EXPECT_EQ(stage.pathOf(*door2), "stage/scene/door#2");
    EXPECT_EQ(stage.findPath("stage/scene/door#1"), nullptr);
    DisplayObject loose("door");
    EXPECT_EQ(stage.pathOf(loose), "");
}

}  // namespace
}  // namespace mirlox
