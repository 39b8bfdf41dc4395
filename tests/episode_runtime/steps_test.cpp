// The steps the rule tables share do what they say when the playhead enters a scene or a hotspot is tapped.
#include <gtest/gtest.h>

#include <span>

#include "fixture_run.h"

namespace mirlox {
namespace {

using namespace rules;
using enum fixture::Obj;
using enum fixture::Flag;

// The fixture's names and pickups with only the given rules, on the screen on frame 3.
struct Steps {
    std::vector<std::string> lines;
    // The callback refers to this object's lines, so a Steps must not be moved or copied. Both
    // lines and log are declared ahead of m because m is constructed from log.
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    RecordingAudio audio;
    EpisodeMachine m;

    // Flags and the held key have to be in place before playFrom(3): entering the frame runs its
    // scene rule at once, and the conditional steps read them at that moment.
    Steps(std::span<const SceneRule> scenes, std::span<const HotspotRule> hotspots,
          std::initializer_list<fixture::Flag> flags = {}, bool keyHeld = false)
        : m(only(scenes, hotspots), log, audio, nullptr) {
        for (auto f : flags) m.setFlag(static_cast<FlagId>(f), true);
        m.setShown(static_cast<ObjId>(keyInv), keyHeld);
        m.playFrom(3);
        m.state.shown = true;  // on the screen, where taps reach it
        // Sounds cued while entering frame 3 are dropped, so played() holds just what a later
        // click causes.
        audio.clear();
    }
    // Static, because the constructor calls it in its initialiser list before m exists. It swaps
    // the fixture's areas for a single one and keeps the rest, so pickups such as keyBtn's still
    // work.
    static PackageContent only(std::span<const SceneRule> scenes, std::span<const HotspotRule> hotspots) {
        PackageContent content = fixture::content();
        content.areas = {
            {"steps", scenes, hotspots}
        };
        return content;
    }
    // Goes straight to onClick without needing the object to be wired. A click's key is the
    // object's name followed by wasFrame, so wasFrame is brought up to the current frame first: s3
    // on 3 gives "s33", where an unwired frame would give "s30".
    void click(fixture::Obj o) {
        m.state.wasFrame = m.state.frame;
        m.onClick(static_cast<ObjId>(o));
    }
    bool has(fixture::Flag f) const { return m.flag(static_cast<FlagId>(f)); }
    bool shown(fixture::Obj o) const { return m.shown(static_cast<ObjId>(o)); }
    bool tappable(fixture::Obj o) const {
        // The view lists names, not ids, so the object is looked up by its name.
        auto v = m.view();
        return std::find(v.tappable.begin(), v.tappable.end(), m.objectName(static_cast<ObjId>(o))) !=
               v.tappable.end();
    }
};

constexpr SceneRule leverWhileA[] = {
    {3, {showWhile(lever, a)}, stops}
};
constexpr SceneRule leverUnlessA[] = {
    {3, {hideWhile(lever, a)}, stops}
};
constexpr SceneRule leverWhileKeyHeld[] = {
    {3, {showWhileHeld(lever, keyInv)}, stops}
};

TEST(Steps, AnObjectShowsOrHidesByAFlagOrAHeldItem) {
    // A single condition sets both flag a and the key slot. That is harmless because the rule
    // table of a case reads just one of the two.
    struct Case {
        const char* what;
        std::span<const SceneRule> scene;
        bool condition;  // flag a set, or the key held
        bool leverShown;
    };
    const Case cases[] = {
        {"showWhile, set",      leverWhileA,       true,  true },
        {"showWhile, clear",    leverWhileA,       false, false},
        {"hideWhile, set",      leverUnlessA,      true,  false},
        {"hideWhile, clear",    leverUnlessA,      false, true },
        {"showWhileHeld, held", leverWhileKeyHeld, true,  true },
        {"showWhileHeld, not",  leverWhileKeyHeld, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run per case, since the rule acts on entry to frame 3 and that happens in the
        // constructor.
        Steps run(c.scene, {},
                  c.condition ? std::initializer_list{a} : std::initializer_list<fixture::Flag>{},
                  c.condition);
        EXPECT_EQ(run.shown(lever), c.leverShown);
        // Guards against a step that changes the slot it merely has to read.
        EXPECT_EQ(run.shown(keyInv), c.condition) << "the slot that decides is left as it is";
        EXPECT_EQ(run.lines, std::vector<std::string>{});
    }
}

constexpr SceneRule offersTheKey[] = {
    {3, {offer(keyBtn, key)}, stops}
};

TEST(Steps, AnOfferWiresThePickupUntilTheItemIsTakenThenHidesTheButton) {
    Steps fresh(offersTheKey, {});
    EXPECT_TRUE(fresh.shown(keyBtn));
    ASSERT_TRUE(fresh.tappable(keyBtn));
    // This goes through the wiring, unlike click: the tap works because the scene's offer attached
    // the pickup, whose own rule then sets key and shows keyInv.
    fresh.m.tap(static_cast<ObjId>(keyBtn));
    EXPECT_TRUE(fresh.has(key));
    EXPECT_TRUE(fresh.shown(keyInv));

    // The flag key alone marks the item as taken here; the slot keyInv stays hidden, so the offer
    // is shown to decide by the flag.
    Steps taken(offersTheKey, {}, {key});
    EXPECT_FALSE(taken.shown(keyBtn));
    EXPECT_FALSE(taken.tappable(keyBtn));
}

// The arguments are the flag to set, the slot to hide and the hotspot to hide.
constexpr HotspotRule usesTheKeyOnS3[] = {
    {3, s3, byName, {useItem(key, keyInv, s3)}, stays}
};

TEST(Steps, UsingAnItemSetsItsFlagHidesTheSlotAndTheHotspotAndCuesTheShuffle) {
    // The key is held at the start while its flag is clear, so both the hiding of the slot and the
    // setting of the flag show as changes.
    Steps run({}, usesTheKeyOnS3, {}, true);
    run.click(s3);
    EXPECT_TRUE(run.has(key));
    EXPECT_FALSE(run.shown(keyInv));
    EXPECT_FALSE(run.shown(s3));
    // The neighbouring hotspot on the same frame proves that just the named one is hidden.
    EXPECT_TRUE(run.shown(s2_3));
    // The whole list is compared, so the order and number of the sounds count as well as their
    // names.
    EXPECT_EQ(run.audio.played(), (std::vector<std::string>{"shorh_snd", "takeitem_snd"}));
    EXPECT_EQ(run.m.state.frame, 3);
}

// The first target is for a set flag and the second for a clear one: a set leads to 7, a clear to
// 9.
constexpr HotspotRule jumpsByA[] = {
    {3, s3, byName, {}, playFromIf(a, 7, 9)}
};
// doorBtn does not exist on 3 but does on 7, so hiding it can succeed only if the jump has already
// moved the playhead when the third effect runs.
constexpr HotspotRule jumpsThenShows[] = {
    {3, s3, byName, {set(b), jumpTo(7), hide(doorBtn)}, stays}
};

TEST(Steps, JumpsGoWhereTheyName) {
    for (bool set : {true, false}) {
        SCOPED_TRACE(set ? "a set" : "a clear");
        Steps run({}, jumpsByA, set ? std::initializer_list{a} : std::initializer_list<fixture::Flag>{});
        run.click(s3);
        EXPECT_EQ(run.m.state.frame, set ? 7 : 9);
    }
    Steps run({}, jumpsThenShows);
    run.click(s3);
    EXPECT_EQ(run.m.state.frame, 7);
    EXPECT_TRUE(run.has(b));
    EXPECT_FALSE(run.shown(doorBtn)) << "the effects after the jump run on its target";
    // An exact match: the click's own line with key "s3" + "3" and nothing else, so an effect that
    // failed and was logged would show up here.
    EXPECT_EQ(run.lines, std::vector<std::string>{"CLICKED s33"}) << "no rule failed";
}

}  // namespace
}  // namespace mirlox
