// The episode drawn without art: what each object of a scene is to the player, where it stands, and the
// scene around it, worked out on copies of the state.
#include <gtest/gtest.h>

#include <set>

#include "episode_look/scene_dressing.h"
#include "episode_look/scene_feedback.h"
#include "episode_runtime/episode_timeline.h"
#include "episode_runtime/fixture/fixture.h"
#include "episode_runtime/recording_host.h"
#include "test_platform.h"

namespace mirlox {
namespace {

using fixture::Obj;

// Each row ties a frame to the words shown for it. Only frames where the fixture comes to rest are
// listed, so the frames passed on the way have no caption of their own.
constexpr SceneCaption captions[] = {
    {3,  "The hall"     },
    {4,  "The side room"},
    {7,  "The door"     },
    {10, "The trap"     },
};
// Keyed by the object in the strip, not by the one lying in the scene: keyBtn gets its caption
// through the slot that its pickup shows.
constexpr ItemName itemNames[] = {
    {Obj::keyInv, "brass key"},
};
// The fixture with captions and item names; roles come from the object kinds and the pickup rules.
constexpr PackageLook fixtureLook{captions, itemNames, {}};

// A running episode on a stage, ready at its first resting scene. It is its own host: the timeline
// runs with this object, and the calls it makes are recorded in the base class. With dressed set
// to false the same rules run without any look, which gives tests a bare twin to compare states
// with.
struct Scene : RecordingHost {
    TestPlatform tp;
    EpisodeTimeline timeline;
    explicit Scene(PackageContent content = fixture::content(), PackageLook look = fixtureLook,
                   bool dressed = true)
        : timeline(std::move(content), {tp.log, tp.audio, tp.stores}) {
        // Put on before the run starts, so the first scene already comes up dressed.
        if (dressed) timeline.dressWith(std::make_unique<SceneDressing>(timeline.machine().content(), look));
        tp.platform.stage.addChild(timeline.timeline());
        timeline.run(*this, "");
        settle();
    }
    void settle() {
        // The limit keeps a timeline that never rests from hanging the test. Running out is not
        // reported here, so tests check the frame they expect afterwards.
        for (int i = 0; i < 200 && !timeline.machine().atRest(); ++i) tp.platform.tick();
    }
    // Throws instead of returning null, so that a missing part fails the test with its name and
    // not with a crash.
    DisplayObject& part(std::string_view name) {
        DisplayObject* o = timeline.timeline()->child(name);
        if (!o) throw std::runtime_error("no " + std::string(name) + " on the clip");
        return *o;
    }
    DisplayObject& shape(Obj o) { return part(timeline.machine().objectName(static_cast<ObjId>(o))); }
    // Goes through the stage as a player's tap does, so the object's listeners run and the
    // episode's rules with them.
    void tap(Obj o) { tp.platform.stage.tap(shape(o)); }
};

// Being visible is not enough: a see-through object or one without a size shows nothing to the
// player either.
bool drawn(const DisplayObject& o) { return o.visible && o.alpha > 0 && !o.bounds.empty(); }
// Takes the place from the object and only the size from its bounds, which fits shapes whose
// bounds begin at their own origin. The result is in the clip's coordinates.
Rect boxOf(const DisplayObject& o) { return {o.x, o.y, o.bounds.w, o.bounds.h}; }
// The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 10 and one
// from 10 to 20 fail at 10 < 10.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SceneLook, TheHallShowsWhereEachWayLeadsWhatToPickUpAndLeavesTheRealStateAlone) {
    Scene scene;
    ASSERT_EQ(scene.timeline.machine().state.frame, 3);
    // A full copy of the state, not a reference, so that the comparison after mirror() can show
    // any field that changed.
    const EpisodeState before = scene.timeline.machine().state;
    const auto soundsBefore = scene.tp.audio.events.size();
    // Called directly and with no tick in between, so any difference found below comes from making
    // the look and not from the episode moving on.
    scene.timeline.mirror();
    EXPECT_EQ(scene.timeline.machine().state, before) << "the taps were tried on copies";
    EXPECT_EQ(scene.tp.audio.events.size(), soundsBefore) << "the copies make no sound";
    // These are the two calls made while the episode started. Trying a tap on a copy that still
    // talked to the real host would add to them.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"loadSave", "delayOpenHowTo"}))
        << "nor ask the host anything";

    struct Case {
        Obj object;
        Role role;
        const char* caption;
    };
    const Case cases[] = {
        {Obj::s3,     Role::Hotspot, "\u2192 The door"     }, // through the door animation to the door
        {Obj::s2_3,   Role::Hotspot, "\u2192 The side room"}, // the jump to the same frame plays on
        {Obj::keyBtn, Role::Item,    "brass key"           }, // the slot its pickup handler shows
        {Obj::lever,  Role::Prop,    "lever"               },
    };
    for (const Case& c : cases) {
        DisplayObject& o = scene.shape(c.object);
        SCOPED_TRACE(o.name);
        EXPECT_TRUE(drawn(o));
        EXPECT_EQ(o.role, c.role);
        EXPECT_EQ(o.caption, c.caption);
    }
    EXPECT_EQ(scene.part("scene_caption").caption, "The hall");
    EXPECT_TRUE(scene.part("scene_caption").visible);
    // The backdrop carries the name of the area, the caption line that of the frame; a frame with
    // no caption falls back on the first.
    EXPECT_EQ(scene.part("scene_backdrop").caption, "Rooms");
    EXPECT_FALSE(scene.part("scene_progress").visible);
    // The slot's object is on the clip from the start, so part() finds it, but it must not be
    // drawn before the pickup.
    EXPECT_FALSE(drawn(scene.shape(Obj::keyInv))) << "nothing held yet";
}

TEST(SceneLook, APickedItemMovesIntoTheStripAndTapsOnTheSceneAroundTheObjectsDoNothing) {
    Scene scene;
    // Both parts cover ground that a player may well hit between the objects. A tap there has to
    // end without reaching a rule, which the unchanged frame shows.
    scene.tp.platform.stage.tap(scene.part("scene_backdrop"));
    scene.tp.platform.stage.tap(scene.part("inventory_strip"));
    EXPECT_EQ(scene.timeline.machine().state.frame, 3);

    scene.tap(Obj::keyBtn);
    DisplayObject& slot = scene.shape(Obj::keyInv);
    ASSERT_TRUE(drawn(slot));
    EXPECT_EQ(slot.role, Role::Slot);
    EXPECT_EQ(slot.caption, "brass key");
    Rect strip = boxOf(scene.part("inventory_strip")), held = boxOf(slot);
    // All four edges are compared, so the slot must lie wholly within the strip and not merely
    // overlap it.
    EXPECT_TRUE(held.x >= strip.x && held.y >= strip.y && held.x + held.w <= strip.x + strip.w &&
                held.y + held.h <= strip.y + strip.h)
        << "the held item stands in the strip";
    EXPECT_EQ(scene.part("inventory_strip").caption, "Inventory");
    EXPECT_FALSE(drawn(scene.shape(Obj::keyBtn))) << "picked up: gone from the scene";
}

TEST(SceneLook, APickupSaysWhatWasTakenForAMomentAndTheItemFliesIntoTheStrip) {
    Scene scene;
    // The two references are kept over taps and ticks; the test relies on the dressing changing
    // these parts in place and not putting new ones on the clip.
    DisplayObject& message = scene.part("scene_story");
    DisplayObject& flyer = scene.part("scene_flyer");
    EXPECT_FALSE(message.visible) << "nothing said before anything happens";
    // Taken before the tap, because the object is no longer drawn once it has been picked up.
    Rect lay = boxOf(scene.shape(Obj::keyBtn));
    scene.tap(Obj::keyBtn);
    EXPECT_TRUE(message.visible);
    EXPECT_EQ(message.caption, "You take the brass key.");
    ASSERT_TRUE(flyer.visible);
    Rect first = boxOf(flyer), held = boxOf(scene.shape(Obj::keyInv));
    // Read before any tick has passed, so this is the flyer's first position. Only the heights are
    // compared: it has to be nearer to the old place than to the slot in the strip.
    EXPECT_LT(std::abs(first.y - lay.y), std::abs(first.y - held.y)) << "it starts near where it lay";
    for (int i = 0; i < SceneFeedback::flyFor; ++i) scene.tp.platform.tick();
    EXPECT_FALSE(flyer.visible) << "landed";
    // Counted on top of the ticks of the flight, so the message has had more than its full time
    // when it is expected to be gone.
    for (int i = 0; i < SceneFeedback::sayFor; ++i) scene.tp.platform.tick();
    EXPECT_FALSE(message.visible) << "only for a moment";
    EXPECT_EQ(scene.timeline.machine().state.frame, 3) << "the rules saw nothing of it";
}

// A use is told from what leaves the strip: the package's line for that scene, else for anywhere, else plain.
TEST(SceneFeedback, AUseSaysThePackagesLineForThatSceneOrAPlainOne) {
    const PackageContent content = fixture::content();
    // The number is the frame the line belongs to, and 0 makes it hold for any scene. The key has
    // a line for frame 7 only, the lamp one for everywhere.
    constexpr UseLine uses[] = {
        {Obj::keyInv,  7, "The door swings open."},
        {Obj::lampInv, 0, "Light!"               }
    };
    // The key is named twice on purpose: the plain sentence below must say "brass key", so the
    // first row wins over "spare".
    constexpr ItemName names[] = {
        {Obj::keyInv,  "brass key"},
        {Obj::lampInv, "lamp"     },
        {Obj::keyInv,  "spare"    }
    };
    PackageLook look;
    look.itemNames = names;
    look.useLines = uses;
    LookTables tables(content.names, look);
    struct Case {
        Obj slot;
        int frame;
        const char* said;
    };
    // One case for each step of the choice: frame 7 has the key's own line, frame 3 has neither a
    // line of its own nor a general one and gets the plain sentence, and the lamp on frame 4 falls
    // back on its row with 0.
    for (const Case& c : {
             Case{Obj::keyInv,  7, "The door swings open." },
             Case{Obj::keyInv,  3, "You use the brass key."},
             Case{Obj::lampInv, 4, "Light!"                }
    }) {
        SCOPED_TRACE(c.frame);
        // The layouts are made by hand, with no machine behind them, so the feedback sees exactly
        // one change. The object list must have the full size of the content's names because it is
        // indexed by object id.
        SceneLayout holding;
        holding.shown = true;
        holding.objects.resize(content.names.objects.size());
        ObjectLook& slot = holding.objects[static_cast<ObjId>(c.slot)];
        slot.drawn = true;
        slot.role = Role::Slot;
        ObjectLook& spot = holding.objects[static_cast<ObjId>(Obj::doorBtn)];
        spot.drawn = true;
        spot.role = Role::Target;
        // Copied after the slot and the spot were set up; the slot no longer being drawn is then
        // the only difference, and that is what counts as a use.
        SceneLayout used = holding;
        used.objects[static_cast<ObjId>(c.slot)].drawn = false;
        SceneFeedback feedback;
        // The feedback compares each layout with the one before, so it needs this first call as
        // its starting point.
        feedback.update(holding, c.frame, tables);
        EXPECT_EQ(feedback.message(), "") << "the first look is no change";
        feedback.tapped(static_cast<ObjId>(Obj::doorBtn));  // the tap that used the item reached its spot
        feedback.update(used, c.frame, tables);
        EXPECT_EQ(feedback.message(), c.said);
        // A use is neither a refusal nor a pickup, so no item may be on its way into the strip.
        EXPECT_TRUE(feedback.used());
        EXPECT_FALSE(feedback.refused());
        EXPECT_FALSE(feedback.flying());
    }
}

// A tap on a spot to use an item on that changes nothing is turned down, in the place of the moment's words.
TEST(SceneLook, AUseThatFitsNothingIsTurnedDownForAMomentAndTheRulesSeeNothingOfIt) {
    // Gives the trap the role of a spot to use an item on. Without that row a tap on it would not
    // be an attempted use and nothing would be turned down.
    constexpr RoleRow roles[] = {
        {Obj::keyBtn, 0, Role::Item,   Obj::keyInv},
        {Obj::trap,   0, Role::Target, Obj::keyInv},
    };
    PackageLook look = fixtureLook;
    look.roles = roles;
    struct Case {
        const char* name;
        std::vector<Obj> taps;  // the way to the trap
        const char* said;
    };
    // The words depend on what the strip holds when the tap changes nothing: with an empty strip
    // the player is told that something is needed, with the key in it that this does not fit.
    for (const Case& c : {
             Case{"empty-handed",    {Obj::s3, Obj::s7},              "You need something for this."},
             Case{"holding the key", {Obj::keyBtn, Obj::s3, Obj::s7}, "That does not fit here."     },
    }) {
        SCOPED_TRACE(c.name);
        // Both run the same content and get the same taps and ticks up to the comparison; a step
        // given to only one of them would make their states differ for the wrong reason.
        Scene scene(fixture::content(), look), bare(fixture::content(), look, false);
        for (Scene* s : {&scene, &bare})
            for (Obj o : c.taps) {
                s->tap(o);
                s->settle();
            }
        // Lets the words of the pickup run out first, so that what is read after the tap on the
        // trap comes from that tap.
        for (int i = 0; i < SceneFeedback::sayFor; ++i)
            for (Scene* s : {&scene, &bare}) s->tp.platform.tick();
        ASSERT_EQ(scene.timeline.machine().state.frame, 10);
        DisplayObject& message = scene.part("scene_story");
        // A hidden message may still hold its old caption, so it counts as empty unless it is
        // visible. The same reading is used at the end of the case.
        const std::string before = message.visible ? message.caption : std::string();
        ASSERT_NE(before, c.said) << "the way there was no wrong use";
        ASSERT_EQ(scene.shape(Obj::trap).role, Role::Target);

        scene.tap(Obj::trap);
        bare.tap(Obj::trap);
        EXPECT_TRUE(message.visible);
        EXPECT_EQ(message.caption, c.said);
        EXPECT_EQ(message.role, Role::Unavailable) << "turned down quietly, not in a use's green";
        EXPECT_EQ(scene.timeline.machine().state, bare.timeline.machine().state)
            << "the rules ran as they would with no look at all";
        EXPECT_EQ(scene.timeline.machine().state.frame, 10);
        // From here only the dressed scene is ticked, as the comparison with the bare one is over.
        for (int i = 0; i < SceneFeedback::sayFor; ++i) scene.tp.platform.tick();
        EXPECT_NE(message.visible ? message.caption : std::string(), c.said) << "only for a moment";
    }
}

TEST(SceneLook, BetweenScenesAProgressLineNamesWhereTheTimelineComesToRest) {
    Scene scene;
    scene.tap(Obj::s3);  // on through the door animation
    // The tap only sets the timeline going; with no settle after it, the looks below are those of
    // a scene under way.
    ASSERT_TRUE(scene.timeline.machine().state.playing);
    DisplayObject& progress = scene.part("scene_progress");
    EXPECT_TRUE(progress.visible);
    EXPECT_EQ(progress.role, Role::Indicator);
    EXPECT_EQ(progress.caption, "\u2192 The door");
    // The progress line and the scene's caption take turns: one shows while the timeline moves,
    // the other when it stands.
    EXPECT_FALSE(scene.part("scene_caption").visible);

    scene.settle();
    EXPECT_EQ(scene.timeline.machine().state.frame, 7);
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(scene.part("scene_caption").caption, "The door");
    // On the trap's frame, an invisible tap area that nobody listens to is not drawn.
    scene.tap(Obj::s7);
    scene.settle();
    ASSERT_EQ(scene.timeline.machine().state.frame, 10);
    EXPECT_FALSE(drawn(scene.shape(Obj::ghost)));
    // The counterpart to the ghost: on the same frame, an object that is of use to the player is
    // still drawn.
    EXPECT_TRUE(drawn(scene.shape(Obj::hall)));
}

TEST(SceneLook, ASceneIsWorkedOutOnceNotOnEveryTick) {
    Scene scene;
    // A look of its own beside the one that dresses the scene, reading the same machine, so its
    // counter goes up only for the requests made in this test.
    SceneLook counted(scene.timeline.machine().content(), fixtureLook);
    EpisodeMachine& m = scene.timeline.machine();
    counted.of(m, 0);
    for (int i = 0; i < 50; ++i) {
        scene.tp.platform.tick();
        counted.of(m, 0);
    }
    // 51 requests and one look made: the 50 ticks changed nothing that the look depends on.
    EXPECT_EQ(counted.looksMade(), 1u) << "standing on a scene";

    m.playFrom(5);  // the door animation: 5 shows the door, 6 hides it, 7 stops
    // The test counts from here: the first request on frame 5 adds one, its repeat none, the door
    // hidden on frame 6 one more, and the same scene asked for with another run start a third.
    std::size_t made = counted.looksMade();
    counted.of(m, 5);
    counted.of(m, 5);
    EXPECT_EQ(counted.looksMade(), made + 1);
    m.tick();  // 6: the door is hidden, so the scene looks different
    counted.of(m, 5);
    EXPECT_EQ(counted.looksMade(), made + 2);
    // Already made for the check above, so asking again costs nothing. The count only rises with
    // the next line, where the second argument is 3 instead of 5.
    EXPECT_EQ(counted.of(m, 5).restsAt, "The door");
    EXPECT_EQ(counted.of(m, 3).restsAt, "The door") << "another run: worked out again, to the same place";
    EXPECT_EQ(counted.looksMade(), made + 3);
}

// Exact equality is meant: two looks worked out from the same state must give the same numbers,
// not merely close ones.
bool sameBox(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Compares field by field, so a field added to SceneLayout or ObjectLook has to be added here too,
// or a difference in it would go unseen. The sizes are compared before the loop because it uses
// the same index in both lists.
bool sameLayout(const SceneLayout& a, const SceneLayout& b) {
    if (a.shown != b.shown || a.area != b.area || a.caption != b.caption || a.restsAt != b.restsAt ||
        a.moving != b.moving || a.holding != b.holding || !sameBox(a.captionBox, b.captionBox) ||
        !sameBox(a.stripBox, b.stripBox) || !sameBox(a.progressBox, b.progressBox) ||
        a.objects.size() != b.objects.size())
        return false;
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
        const ObjectLook &x = a.objects[i], &y = b.objects[i];
        if (x.drawn != y.drawn || x.role != y.role || x.caption != y.caption || !sameBox(x.box, y.box))
            return false;
    }
    return true;
}

// While the player looks at the hall, the look after each of its taps is worked out on copies: the tap then
// finds it made, the same as worked out afresh, and the real state is left alone.
TEST(SceneLook, TheTapsOfASceneAreWorkedOutAheadAsTheyWouldBeOnTheTap) {
    Scene scene;
    EpisodeMachine& m = scene.timeline.machine();
    ASSERT_EQ(m.state.frame, 3);
    const EpisodeState hall = m.state;
    SceneLook ahead(m.content(), fixtureLook);
    ahead.of(m, 0);
    // Each call does a piece of the work and tells whether there was something to do, so the loop
    // runs until all taps of the scene are worked out.
    while (ahead.workAhead(m)) {
    }
    EXPECT_EQ(m.state, hall);
    EXPECT_FALSE(ahead.workAhead(m)) << "nothing more to do until the scene changes";
    std::size_t taps = 0;
    for (const Attachment& a : hall.attached) {
        // Hidden objects may have listeners attached, but the player cannot tap them, so no look
        // needs to be ready for them.
        if (!hall.objects[a.object].visible) continue;
        SCOPED_TRACE(m.objectName(a.object));
        // Every tap must start from the hall again; otherwise the second would be tried from
        // wherever the first one led, which was not worked out ahead.
        m.state = hall;
        m.tap(a.object);
        // Read after the tap and before the look is asked for, so a look that had to be made only
        // now would show as a higher count.
        std::size_t made = ahead.looksMade();
        // Has no looks of its own yet, so it must work out the same state from nothing; this is
        // what the prepared look is measured against.
        SceneLook fresh(m.content(), fixtureLook);
        EXPECT_TRUE(sameLayout(ahead.of(m, m.state.frame), fresh.of(m, m.state.frame)));
        EXPECT_EQ(ahead.looksMade(), made) << "found made";
        ++taps;
    }
    // Keeps the test from passing with nothing tried, should the hall ever lose its taps.
    EXPECT_GE(taps, 2u);
    EXPECT_GE(ahead.looksMadeAhead(), 2u);
}

TEST(SceneLook, TakingAnItemMovesNoOtherObjectOfTheScene) {
    Scene scene;
    // Copies of the boxes and not references to the objects, since the tap may change those in
    // place.
    const Rect door = boxOf(scene.shape(Obj::s3)), side = boxOf(scene.shape(Obj::s2_3));
    const Rect strip = boxOf(scene.part("inventory_strip"));
    scene.tap(Obj::keyBtn);
    ASSERT_TRUE(drawn(scene.shape(Obj::keyInv)));
    ASSERT_FALSE(drawn(scene.shape(Obj::keyBtn)));
    for (auto [obj, before] : {
             std::pair{Obj::s3,   door},
             std::pair{Obj::s2_3, side}
    }) {
        Rect after = boxOf(scene.shape(obj));
        EXPECT_TRUE(after.x == before.x && after.y == before.y && after.w == before.w && after.h == before.h)
            << scene.shape(obj).name << " moved to " << after.x << "," << after.y;
    }
    // Only the height at which the strip stands is compared: if it moved to make room for the
    // first item, the scene above it would have to move as well.
    Rect heldStrip = boxOf(scene.part("inventory_strip"));
    EXPECT_EQ(heldStrip.y, strip.y) << "the strip had room for the key already";
}

// A view's loops of life move on the ticks of a standing scene, over its picture, inside their boxes: no tap
// area moves, a tap on a loop reaches what is under it, and the rules see nothing of them.
TEST(SceneLook, LoopsOfLifeMoveOverTheViewAndNeverMoveATapArea) {
    PackageLook look = fixtureLook;
    look.artFolder = "fx";
    // The cloud belongs to the place and the flame to the view of frame 3, so the test covers both
    // sources of loops. The view shows the hall from its origin in the full 550 by 400, which
    // leaves the cloud's box where the place has it.
    look.views = R"({"places": {"hall": "places/hall.svg"},
        "motion": {"hall": [{"picture": "motion/cloud.svg", "box": [0, 0, 550, 120], "kind": "drift", "period": 4, "span": 200}]},
        "views": {"3": {"place": "hall", "part": [0, 0, 550, 400], "motion": [
            {"picture": "motion/flame.svg", "box": [400, 200, 40, 60], "kind": "flicker", "period": 1}]}}})";
    Scene scene(fixture::content(), look), bare(fixture::content(), look, false);
    ASSERT_EQ(scene.timeline.machine().state.frame, 3);
    DisplayObject &cloud = scene.part("scene_loop_2"), &flame = scene.part("scene_loop_1");
    EXPECT_EQ(flame.art, "fx:motion:motion/flame.svg") << "the view's own loop first, then its place's";
    EXPECT_EQ(cloud.art, "fx:motion:motion/cloud.svg");
    // Two loops use the first two parts; one that is not needed must stay hidden.
    EXPECT_FALSE(scene.part("scene_loop_3").visible);
    // What the player can hit at the start: drawn objects that have a listener. Their boxes are
    // copied, to be compared with the live ones after every tick.
    std::vector<std::pair<DisplayObject*, Rect>> taps;
    for (auto& kid : scene.timeline.timeline()->children())
        if (!kid->tapped.empty() && drawn(*kid)) taps.emplace_back(kid.get(), boxOf(*kid));
    ASSERT_FALSE(taps.empty());
    std::set<double> cloudAt, flameShades;
    // Four seconds at 24 ticks per second, long enough for both loops to show many different
    // states.
    for (int t = 0; t < 4 * 24; ++t) {
        scene.tp.platform.tick();
        bare.tp.platform.tick();
        Rect c = boxOf(cloud);
        // The cloud may move sideways only within its 550 wide box, at a fixed height.
        EXPECT_TRUE(c.x >= 0 && c.x + c.w <= 550 && c.y == 0 && c.h == 120) << t;
        // Sets keep only distinct values, so their sizes after the loop tell in how many different
        // places and shades the loops were seen.
        cloudAt.insert(c.x);
        flameShades.insert(flame.alpha);
        EXPECT_TRUE(cloud.tapsIgnored && flame.tapsIgnored);
        for (auto& [object, box] : taps) {
            Rect now = boxOf(*object);
            EXPECT_TRUE(now.x == box.x && now.y == box.y && now.w == box.w && now.h == box.h) << object->name;
        }
    }
    EXPECT_GT(cloudAt.size(), 20u) << "the cloud drifts";
    EXPECT_GT(flameShades.size(), 2u) << "the fire flickers";
    // The bare twin got the same 96 ticks, so equal states mean that the loops left no trace in
    // the rules.
    EXPECT_EQ(scene.timeline.machine().state, bare.timeline.machine().state)
        << "the rules ran as they would with no look at all";
    Rect c = boxOf(cloud);
    // Asks at the centre of the cloud as it now stands, where it would be the one hit if
    // tapsIgnored had no effect.
    EXPECT_NE(scene.tp.platform.stage.hitTest(c.x + c.w / 2, c.y + c.h / 2), &cloud) << "it takes no taps";
}

// While the player looks at a scene, the views its ways lead to name their pictures on see-through parts, so
// that a front end can make them before the tap: the side room a run away, the door, and the hall itself
// as a pickup leaves it.
TEST(SceneLook, TheViewsAWayLeadsToNameTheirPicturesAhead) {
    PackageLook look = fixtureLook;
    look.artFolder = "fx";
    // The hall and the side room are two parts of one wide picture, the second beginning at 550.
    // The door has a picture to itself and no part, so the whole 550 by 400 is expected for it.
    look.views = R"({"places": {"rooms": "places/rooms.svg"}, "views": {
        "3": {"place": "rooms", "part": [0, 0, 550, 400]},
        "4": {"place": "rooms", "part": [550, 0, 550, 400]},
        "7": {"picture": "views/door.svg"}}})";
    Scene scene(fixture::content(), look);
    ASSERT_EQ(scene.timeline.machine().state.frame, 3);
    // The views are not asked for right after the start: these ticks give the dressing time to
    // work them out while the scene stands.
    for (int t = 0; t < 24; ++t) scene.tp.platform.tick();
    std::set<std::string> named;
    for (int i = 1; i <= 6; ++i) {
        DisplayObject& next = scene.part("scene_next_" + std::to_string(i));
        EXPECT_EQ(next.alpha, 0) << "never drawn";
        EXPECT_TRUE(next.tapsIgnored);
        // There may be more of these parts than views to prepare, and a spare one has no art. The
        // set also folds together ways that lead to the same picture.
        if (!next.art.empty()) named.insert(next.art);
    }
    EXPECT_EQ(named, (std::set<std::string>{"fx:picture:0,0,550,400:places/rooms.svg",
                                            "fx:picture:550,0,550,400:places/rooms.svg",
                                            "fx:picture:0,0,550,400:views/door.svg"}));
    EXPECT_EQ(scene.timeline.machine().state.frame, 3) << "the rules saw nothing of it";
}

// A frame the tables give no caption is named by its area, on the way there, on the way's label and on
// the scene itself: the player never reads a frame number.
TEST(SceneLook, AFrameWithoutACaptionIsNamedByItsArea) {
    // Static because a struct declared inside a function may not use the function's automatic
    // variables.
    static constexpr SceneCaption hallOnly[] = {
        {3, "The hall"}
    };
    // The base class has already run the episode with all captions when this replaces the
    // dressing. The caption of the way is read right after that, with no tick between, so the new
    // look must be in place at once.
    struct Uncaptioned : Scene {
        Uncaptioned() : Scene() {
            timeline.dressWith(std::make_unique<SceneDressing>(timeline.machine().content(),
                                                               PackageLook{hallOnly, itemNames, {}}));
        }
    } scene;
    EXPECT_EQ(scene.shape(Obj::s3).caption, "\u2192 Rooms");
    scene.tap(Obj::s3);
    ASSERT_TRUE(scene.timeline.machine().state.playing);
    // The way ends on frame 7, which these tables leave out; the backdrop's area name takes its
    // place, first here and then on the scene itself.
    EXPECT_EQ(scene.part("scene_progress").caption, "\u2192 Rooms");
    scene.settle();
    ASSERT_EQ(scene.timeline.machine().state.frame, 7);
    EXPECT_EQ(scene.part("scene_caption").caption, "Rooms");
    // Looks through every child of the clip and not only the caption line, so the number of the
    // frame cannot slip in on a label elsewhere.
    for (auto& kid : scene.timeline.timeline()->children())
        EXPECT_EQ(kid->caption.find('7'), std::string::npos) << kid->name << ": " << kid->caption;
}

// Every scene of the fixture, with and without the key: nothing a player taps is smaller than the smallest
// tap, nothing leaves the design or goes under the options button, nothing drawn covers anything else.
TEST(SceneLook, ShapesStayApartInsideTheDesignAndBigEnoughToTap) {
    struct Case {
        const char* name;
        std::vector<Obj> taps;
    };
    // Each entry is the way from the hall to a scene, with a settle after every tap. Holding the
    // key adds a slot to the strip, so the hall is tried both without and with it.
    const Case cases[] = {
        {"hall",                  {}                             },
        {"hall with the key",     {Obj::keyBtn}                  },
        {"side room",             {Obj::s2_3}                    },
        {"door",                  {Obj::s3}                      },
        {"trap, holding the key", {Obj::keyBtn, Obj::s3, Obj::s7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        for (Obj o : c.taps) {
            scene.tap(o);
            scene.settle();
        }
        std::vector<const DisplayObject*> shapes;
        for (auto& kid : scene.timeline.timeline()->children())
            // a picked item passes over the scene on its way to the strip, taking no taps
            if (kid->name != "scene_backdrop" && kid->name != "scene_flyer" && drawn(*kid))
                shapes.push_back(kid.get());
        // Guards the loops below: with hardly any shapes they would pass without having compared
        // anything.
        ASSERT_GE(shapes.size(), 3u);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const DisplayObject& a = *shapes[i];
            SCOPED_TRACE(a.name);
            Rect box = boxOf(a);
            // 550 by 400 is the size of the design, in the clip's coordinates.
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 550 && box.y + box.h <= 400);
            EXPECT_FALSE(overlap(box, sceneArea::optionsCorner));
            // Only what can be tapped must reach the smallest size; captions and the like may be
            // lower.
            if (!a.tapped.empty()) {
                EXPECT_GE(box.w, sceneArea::minTap);
                EXPECT_GE(box.h, sceneArea::minTap);
            }
            // Starting after i compares every pair once and no shape with itself.
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                const DisplayObject& b = *shapes[j];
                // A held item may lie on the strip, the one overlap allowed. The test looks at the
                // pair in this order only, so the strip must come before its slots among the
                // clip's children.
                bool strip = a.name == "inventory_strip" && b.role == Role::Slot;
                EXPECT_TRUE(strip || !overlap(box, boxOf(b))) << b.name;
            }
        }
    }
}

}  // namespace
}  // namespace mirlox
