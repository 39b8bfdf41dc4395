// Save and restore: what the init frame makes of the store, and what writeSO puts there.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "fixture_run.h"

namespace mirlox {
namespace {

using namespace fixture;
using enum fixture::Obj;
using enum fixture::Flag;

// The fixture's saved-state list: key, opened, a, b, keyInv, lampInv, keyInv.
Value fresh() { return Value::array({false, false, false, false, false, false, false}); }

// One row of the resume table. It has six values for a list of seven positions because keyInv
// stands in the list twice but is a single object, either shown or not.
struct ResumeCase {
    const char* name;
    bool loadSave;
    Value stored;              // the store's document before the play; null: no store file
    int frame;                 // where run leaves the playhead
    std::vector<bool> values;  // key, opened, a, b, keyInv shown, lampInv shown
    const char* logged;        // a line that must be in the log, or ""
};

// Each row gets its own run: the store is filled, the play is started, then the frame, flags,
// slots and log are checked. Rows that end in a fresh start must also leave a fresh document in
// the store.
TEST(EpisodeStore, InitFrameResumesOrStartsAnew) {
    const std::vector<bool> none(6, false);
    // The held key makes the off-timeline rows tell: they expect no flag at all, so a restore that
    // kept the list and dropped just the frame would fail.
    const Value keySaved = Value::array({true});
    // Without its scene a play-through is absent: the held items and flags go with it.
    const char* offTimeline =
        "fixturestore: goTo is not a frame of the timeline; the play-through starts anew";
    // clang-format off
    const ResumeCase cases[] = {
        {"empty store", true, nullptr, 2, none, ""},
        {"fresh start not saved since", true,
         {{"savedObject", {true, false, true, false, true, false, true}}, {"goTo", 13}},
         2, {true, false, true, false, true, false}, ""},
        {"saved on the door", true,
         {{"savedObject", {false, true, false, false, false, true, false}}, {"goTo", 7}},
         7, {false, true, false, false, false, true}, ""},
        {"longer list", true,
         {{"savedObject", {true, true, true, true, true, true, true, true, false}}, {"goTo", 4}},
         4, {true, true, true, true, true, true}, ""},
        {"shorter list", true,
         {{"savedObject", {true, true}}, {"goTo", 4}},
         4, {true, true, false, false, false, false}, ""},
        {"loadSave false overwrites", false,
         {{"savedObject", {true, true, true, true, true, true, true}}, {"goTo", 7}},
         2, none, ""},
        {"savedObject not a list", true,
         {{"savedObject", "yes"}, {"goTo", 7}},
         2, none, "fixturestore: savedObject is not a list; starting anew"},
        {"entries not Booleans", true,
         {{"savedObject", {1, true, "true", nullptr, true, false, true}}, {"goTo", 4}},
         4, {false, true, false, false, true, false},
         "fixturestore: savedObject entries 0, 2, 3 are not Booleans; they stay fresh"},
        {"goTo off the timeline", true, {{"savedObject", keySaved}, {"goTo", 999}}, 2, none, offTimeline},
        {"goTo not a whole number", true, {{"savedObject", keySaved}, {"goTo", 7.5}}, 2, none, offTimeline},
        {"goTo missing", true, {{"savedObject", keySaved}}, 2, none, offTimeline},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureRun run;
        // A null document sets nothing, which leaves the run with the store as it was created.
        if (!c.stored.is_null()) {
            for (auto& [k, v] : c.stored.items()) run.store().set(k, v);
        }
        // The store has to be filled before this call, since the init frame reads it during the
        // start.
        run.start(c.loadSave);
        EXPECT_EQ(run.m.state.frame, c.frame);
        // The order must match ResumeCase::values: four flags, then two slots.
        std::vector<bool> got{run.has(key), run.has(opened),   run.has(a),
                              run.has(b),   run.shown(keyInv), run.shown(lampInv)};
        // Positions missing from a short list stay false: a stored [true, true] gives key and
        // opened and nothing else. Entries past the seventh are ignored, as the row with nine
        // shows.
        EXPECT_EQ(got, c.values);
        // An empty string begins with its terminating zero, so rows without an expected line skip
        // the search. The others need a log line equal to the whole text.
        if (*c.logged) {
            EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), c.logged), run.lines.end());
        }
        EXPECT_TRUE(run.m.state.shown);
        // The order of the tests matters: at() is reached just when savedObject is present. The
        // last test compares pointers, not text, and holds because those rows store offTimeline
        // itself; a row that spelled out the same message could fail to match.
        const bool wroteFresh = !c.loadSave || !c.stored.contains("savedObject") ||
                                !c.stored.at("savedObject").is_array() || c.logged == offTimeline;
        if (wroteFresh) {
            EXPECT_EQ(*run.store().get("savedObject"), fresh());
            // The stored frame is 13 although the playhead rests on 2. Resuming from 13 also ends
            // on 2, as the row "fresh start not saved since" expects.
            EXPECT_EQ(*run.store().get("goTo"), 13);
        }
    }
}

// keyInv holds positions 4 and 6 of the list. Restoring goes through the positions in order, so
// the last one wins, while writing puts the object's one state into both.
TEST(EpisodeStore, RepeatedNamesAreWrittenAndRestoredPositionByPosition) {
    FixtureRun run;
    // The two positions of keyInv disagree on purpose: 4 is true and 6 is false.
    run.store().set("savedObject", Value::array({false, false, false, false, true, false, false}));
    run.store().set("goTo", 3);
    run.start(true);
    EXPECT_FALSE(run.shown(keyInv)) << "the later position of keyInv is restored last";

    run.m.setShown(static_cast<ObjId>(keyInv), true);
    run.m.setFlag(static_cast<FlagId>(opened), true);
    // A result that converts to true ends the test here, before the store is compared.
    ASSERT_FALSE(run.m.writeSO());
    EXPECT_EQ(*run.store().get("savedObject"), Value::array({false, true, false, false, true, false, true}));
    // The playhead still stands on 3, where the resume put it, so the write stores the same frame.
    EXPECT_EQ(*run.store().get("goTo"), 3);
}

// An autosave that finds the store as its last one left it sends the same document again; one after anything
// else changed the store (a set, an erase, a clear, an entry changed in place) puts the play back whole.
TEST(EpisodeStore, AnAutosaveAfterTheStoreChangedElsewhereWritesThePlayAgain) {
    struct Case {
        const char* what;
        std::function<void(Store&)> change;
    };
    const Case cases[] = {
        {"nothing changed",           [](Store&) {}                                               },
        {"the list set to another",   [](Store& s) { s.set("savedObject", Value::array({true})); }},
        {"the frame erased",          [](Store& s) { s.erase("goTo"); }                           },
        {"the store cleared",         [](Store& s) { s.clear(); }                                 },
        {"an entry changed in place",
         [](Store& s) { s.update("savedObject", [](Value& v) { v[0] = true; }); }                 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureRun run;
        run.start(false);
        // With opened set, the saved document differs from a fresh one, so a second write that put
        // back a fresh list would be noticed.
        run.m.setFlag(static_cast<FlagId>(opened), true);
        ASSERT_FALSE(run.m.writeSO());
        // Held as a value of its own, so the change made to the store next does not alter what is
        // expected.
        const Value saved = run.store().data();
        c.change(run.store());
        // Nothing in the play has changed since the first write; the machine has to notice that
        // the store has.
        ASSERT_FALSE(run.m.writeSO());
        EXPECT_EQ(run.store().data(), saved);
        // The file is read just after this, so pending work of the stores must be finished first.
        run.stores.waitIdle();
        std::ifstream file(run.dir.path / "fixturestore.json");
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Parsed values are compared, so the spacing of the file does not matter.
        EXPECT_EQ(Value::parse(text), saved) << "the file holds the play";
    }
}

TEST(EpisodeStore, EachPartOfAPackageHasItsOwnStoreAndARerunResetsTheState) {
    FixtureRun run(fixture::partParams);
    run.start(true, "one");
    EXPECT_EQ(run.m.state.frame, 3) << "part one starts in the hall";
    run.tap(keyBtn);
    // Puts the taken key into part one's store, which gives the checks below something that could
    // leak.
    ASSERT_FALSE(run.m.writeSO());

    // The same machine is taken off and added again before the second run, so whatever it kept
    // from part one is still at hand.
    run.m.onRemoved();
    run.m.onAdded();
    run.m.run(run.host, "two");  // the same cached timeline, another part
    EXPECT_EQ(run.m.state.gamePart, "two");
    EXPECT_EQ(run.m.state.frame, 2);
    EXPECT_FALSE(run.has(key)) << "part one's play-through does not leak into part two";
    EXPECT_FALSE(run.shown(keyInv));
    ASSERT_NE(run.stores.open("fixturetwo")->get("savedObject"), nullptr);
    // Position 0 is the key flag, set by the tap in part one.
    EXPECT_EQ((*run.stores.open("fixtureone")->get("savedObject"))[0], true)
        << "part one's store is untouched";
}

TEST(EpisodeStore, LeavingWritesThePlayAsItStandsAndAFinishWritesNothing) {
    FixtureRun run;
    run.start(false);
    run.m.tick();  // into the hall, which offers the key
    ASSERT_EQ(run.m.state.frame, 3);
    run.tap(keyBtn);  // long before the first autosave
    // Shows that no autosave can have stored the key yet, so the values found after onRemoved come
    // from leaving.
    ASSERT_LT(run.m.state.tik, 40);
    run.m.onRemoved();
    EXPECT_EQ(*run.store().get("goTo"), 3);
    // The tap accounts for three entries: key at 0, and keyInv at both 4 and 6.
    EXPECT_EQ(*run.store().get("savedObject"), Value::array({true, false, false, false, true, false, true}));
    EXPECT_TRUE(run.linesStarting("err:").empty());

    // Starts the same run again on the store that leaving has just written.
    run.start(true);
    EXPECT_EQ(run.m.state.frame, 3);
    EXPECT_TRUE(run.has(key)) << "the item taken just before leaving is held on the resume";
    EXPECT_TRUE(run.shown(keyInv));

    run.m.playFrom(12);  // the finish
    ASSERT_EQ(run.host.calls.back(), "finished");
    run.m.onRemoved();
    // The 3 dates from the earlier leaving; a write on this removal would have replaced it.
    EXPECT_EQ(*run.store().get("goTo"), 3) << "a finished play is not kept";
}

TEST(EpisodeStore, APartNameThatCannotNameAStoreStillPlays) {
    FixtureRun run(fixture::partParams);
    // The part name becomes part of the store's name, here "fixture../x", for which no store is
    // opened. The play goes on without one, rests on frame 2 and reports the lack in the log.
    run.start(true, "../x");
    EXPECT_EQ(run.m.state.frame, 2);
    EXPECT_TRUE(run.m.state.shown);
    EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), "err:fixture../x: no episode store is open"),
              run.lines.end());
}

}  // namespace
}  // namespace mirlox
