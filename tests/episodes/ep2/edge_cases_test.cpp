// The corners of episode 2's rules: the intro's skips, the bird's place, the two birds in one slot, the
// repeated slots of the store, the button at 423, the way back from 463, the lamps and the ways that a
// flag turns.
#include "ep2_run.h"

namespace mirlox {
namespace {
using enum ep2::Obj;
using enum ep2::Flag;
using enum ep2::Counter;

TEST(Ep2Intro, EitherSkipReachesTheFirstScene) {
    struct Case {
        const char* when;
        ep2::Obj skip;
        int ticks;  // after run: 1 is the first frame the watcher sees, 1074
    };
    // Three moments to skip from: one tick after the run begins, sixty ticks after it, and past
    // the stops. The last uses s1256 instead of s1073 and counts no ticks, since the taps below
    // bring it to its frame.
    for (const Case c : {
             Case{"as the intro starts", s1073, 1 },
             Case{"at its first stop",   s1073, 60},
             Case{"after its last stop", s1256, 0 },
    }) {
        SCOPED_TRACE(c.when);
        Ep2Run run;
        run.m.onAdded();
        run.m.run(run.host, "");
        for (int i = 0; i < c.ticks; ++i) run.m.tick();
        if (c.skip == s1256) {
            run.m.settle();
            for (auto stop : {s1122, s1141, s1153, s1220}) run.tap(stop);
            // This goes to the machine directly because run.tap would settle, playing on until the
            // timeline rests and passing 1256. The loop ends only on exactly that frame.
            run.m.tap(static_cast<ObjId>(s1252));
            while (run.m.state.frame != 1256) run.m.tick();  // played through: the watcher wires it
        }
        run.tap(c.skip);
        EXPECT_EQ(run.m.state.frame, 198);
        EXPECT_EQ(run.errors(), std::vector<std::string>{});
    }
}

TEST(Ep2Intro, AResumeSavedBeforeAnyAutosaveStartsTheIntro) {
    Ep2Run first;
    first.m.onAdded();
    first.m.run(first.host, "");  // the fresh state is written on the entry frame 4
    // The write must be finished before a second run opens the same folder, or it could read a
    // store without the fresh state.
    first.stores.waitIdle();
    EXPECT_EQ(first.stores.open("mirlox2")->get("goTo")->get<int>(), 4);
    Ep2Run later(first.dir.path);
    later.start(true);
    // The resume starts at the stored frame 4 and settles at 1122, the first stop of the intro,
    // just as a new play would.
    EXPECT_EQ(later.m.state.frame, 1122);
}

// The thread and the worm go to the bird's place in either order; the second brings the bird out.
TEST(Ep2BirdsPlace, TheThreadAndTheWormInEitherOrderBringTheBirdOut) {
    struct Case {
        ep2::Obj first, second;
        bool cutscene;  // the worm placed last plays 1041-1048 first
    };
    // Both orders end on 260 with the same flag and empty slots. Only the way there differs: the
    // worm placed second passes through the cutscene, the thread placed second does not.
    for (const Case c : {
             Case{nitkaaBtn, wormmBtn,  true },
             Case{wormmBtn,  nitkaaBtn, false},
    }) {
        SCOPED_TRACE(std::to_string(c.cutscene));
        Ep2Run run;
        run.start();
        run.show(nitkaInv);
        run.show(wormInv);
        run.enter(237);
        // Holding both items places neither: the scene starts with the thread, the worm and the
        // head all hidden.
        EXPECT_FALSE(run.shown(nitkaa));
        EXPECT_FALSE(run.shown(wormm));
        EXPECT_FALSE(run.shown(birdh237));
        run.tap(c.first);
        EXPECT_EQ(run.m.state.frame, 237);
        EXPECT_FALSE(run.has(birdvishla));
        EXPECT_FALSE(run.shown(c.first));
        // Each target is replaced by the object it places: nitkaaBtn by nitkaa, wormmBtn by wormm.
        // One of them alone leaves birdvishla unset.
        EXPECT_TRUE(run.shown(c.first == nitkaaBtn ? nitkaa : wormm));

        // The second tap is stepped by hand, because run.tap would settle and hide the frames in
        // between, which are what tells the two orders apart.
        run.m.tap(static_cast<ObjId>(c.second));
        bool sawCutscene = false;
        while (!run.m.atRest()) {
            run.m.tick();
            // The frame is read after the tick, so the test looks for a frame above 1041, the one
            // the cutscene begins on.
            sawCutscene = sawCutscene || (run.m.state.frame > 1041 && run.m.state.frame <= 1048);
        }
        EXPECT_EQ(sawCutscene, c.cutscene);
        EXPECT_EQ(run.m.state.frame, 260);
        EXPECT_TRUE(run.has(birdvishla));
        EXPECT_FALSE(run.shown(nitkaInv));
        EXPECT_FALSE(run.shown(wormInv));
        // From now on s3_222 leads to 260 instead of 237, so the empty place is not visited again
        // by that way.
        run.enter(222);
        run.tap(s3_222);
        EXPECT_EQ(run.m.state.frame, 260);
    }
}

// The worm's rule shows birdh at once; the bird's head to tap shows from the next visit on.
TEST(Ep2BirdsPlace, TheBirdsHeadShowsOnceTheWormIsPlacedAndPlaysItsAnimation) {
    Ep2Run run;
    run.start();
    run.show(wormInv);
    run.enter(237);
    run.tap(wormmBtn);
    // Two objects with similar names: birdh appears with the tap on the worm's target, while
    // birdh237, the one that can be tapped, waits for the scene to be entered again.
    EXPECT_TRUE(run.shown(birdh));
    EXPECT_FALSE(run.tappable(birdh237));
    // Out to 222 and in again by the hotspots. The thread is still missing, so birdvishla is clear
    // and s3_222 leads back to 237.
    run.tap(s237);
    run.tap(s3_222);
    ASSERT_EQ(run.m.state.frame, 237);
    EXPECT_TRUE(run.shown(wormm));
    run.tap(birdh237);
    EXPECT_EQ(run.m.state.frame, 237);
    // Tapping the head returns to rest on the same scene and does not count as bringing the bird
    // out; that still takes the thread.
    EXPECT_FALSE(run.has(birdvishla));
}

// The bird from 260 goes to the cat at 278, the bird from 443 onto the figure at 444: both in one slot.
TEST(Ep2Birds, TheTwoBirdsShareOneSlot) {
    Ep2Run run;
    run.start();
    run.enter(260);
    run.tap(anotherbirdBtn);
    EXPECT_TRUE(run.shown(anotherbirdInv));
    run.enter(278);
    run.tap(anotherbirdBtn);
    EXPECT_EQ(run.m.state.frame, 279);
    EXPECT_TRUE(run.has(catfeed));
    EXPECT_FALSE(run.shown(anotherbirdInv));
    run.enter(444);
    // The first bird was taken once, but its slot is empty after the cat. The target at 444 must
    // follow the slot, not the memory of having picked a bird up.
    EXPECT_FALSE(run.shown(anotherbirddBtn));  // no bird held

    // The second bird fills the same slot again, and it has a flag of its own, birddsobrana, apart
    // from the first bird's.
    run.enter(443);
    run.tap(birddBtn);
    EXPECT_TRUE(run.has(birddsobrana));
    EXPECT_TRUE(run.shown(anotherbirdInv));
    run.enter(444);
    run.tap(anotherbirddBtn);
    EXPECT_EQ(run.m.state.frame, 444);
    EXPECT_TRUE(run.has(ptichkalegit));
    EXPECT_TRUE(run.shown(birdhead));
    EXPECT_FALSE(run.shown(anotherbirdInv));
    // The slot is empty again here, so only the separate flags can tell that both birds were
    // taken. A check of the slot would offer them a second time.
    run.enter(260);  // both birds taken: neither scene offers one again
    EXPECT_FALSE(run.tappable(anotherbirdBtn));
    run.enter(443);
    EXPECT_FALSE(run.tappable(birddBtn));
}

// coinInv and birdflyInv stand in the stored list twice: written twice alike, restored twice in order.
TEST(Ep2Store, TheRepeatedSlotsAreWrittenTwiceAndRestoredTwice) {
    struct Case {
        std::size_t first, second;
        ep2::Obj slot;
        bool firstValue, secondValue;
    };
    // Each slot is tried with its two entries disagreeing both ways. A pair that agreed would
    // restore alike whichever entry was read last.
    for (const Case c : {
             Case{79, 92, coinInv,    true,  false},
             Case{79, 92, coinInv,    false, true },
             Case{91, 95, birdflyInv, true,  false},
             Case{91, 95, birdflyInv, false, true },
    }) {
        SCOPED_TRACE(std::to_string(c.first) + (c.firstValue ? " shown" : " hidden"));
        Ep2Run run;
        run.start();
        run.show(c.slot);
        run.enter(291);
        run.autosave();
        Value list = *run.stores.open("mirlox2")->get("savedObject");
        // One visible slot must set both of its positions, for coinInv 79 and 92, for birdflyInv
        // 91 and 95.
        EXPECT_TRUE(list[c.first].get<bool>());
        EXPECT_TRUE(list[c.second].get<bool>());

        // an edited store: each entry is restored on its own, so the later one decides
        list[c.first] = c.firstValue;
        list[c.second] = c.secondValue;
        // The edited list is a local copy, so it has to be set, flushed and waited for before the
        // later run opens the folder.
        run.stores.open("mirlox2")->set("savedObject", list);
        run.stores.open("mirlox2")->flush();
        run.stores.waitIdle();
        Ep2Run later(run.dir.path);
        later.start(true);
        EXPECT_EQ(later.m.state.frame, 291);
        // With entry 79 true and 92 false, coinInv ends hidden. Restoring in the reverse order, or
        // joining the two entries with an or, would fail one of the two cases.
        EXPECT_EQ(later.shown(c.slot), c.secondValue);
    }
}

TEST(Ep2Button, TheTenthTapOfOneVisitReportsAndEachVisitCountsAfresh) {
    Ep2Run run;
    run.start();
    run.enter(423);
    for (int i = 0; i < 9; ++i) run.tap(achibtn);
    EXPECT_EQ(run.calls("getAchi ep2button"), 0);
    run.tap(achibtn);
    EXPECT_EQ(run.calls("getAchi ep2button"), 1);
    // These bring the visit to 25 taps with still one report, so it comes at exactly ten: neither
    // at each tap beyond it nor again at the twentieth.
    for (int i = 0; i < 15; ++i) run.tap(achibtn);
    EXPECT_EQ(run.calls("getAchi ep2button"), 1);
    EXPECT_EQ(run.m.state.frame, 423);

    // nine taps, out and in again: the count starts at 0
    run.tap(s423);
    // The second visit stops at nine taps. If the count carried over to the third, the first tap
    // there would be the tenth and would report too early.
    run.tap(s2_413);
    for (int i = 0; i < 9; ++i) run.tap(achibtn);
    run.tap(s423);
    run.tap(s2_413);
    // count reads the episode's counter, while calls counts what the host was asked to do.
    EXPECT_EQ(run.count(achinum), 0);
    for (int i = 0; i < 9; ++i) run.tap(achibtn);
    EXPECT_EQ(run.calls("getAchi ep2button"), 1);
    run.tap(achibtn);
    EXPECT_EQ(run.calls("getAchi ep2button"), 2);

    // the button plays no click sound; a failing report changes nothing
    run.host.achievementsFail = true;
    // Cleared before the scene is entered, so the empty list below covers the arrival as well as
    // the ten taps.
    run.audio.clear();
    run.enter(423);
    for (int i = 0; i < 10; ++i) run.tap(achibtn);
    // The host records the call even though it fails, and entering the scene anew has restarted
    // the count, so ten taps give the third report.
    EXPECT_EQ(run.calls("getAchi ep2button"), 3);
    EXPECT_EQ(run.audio.played(), std::vector<std::string>{});
    EXPECT_EQ(run.m.state.frame, 423);
}

TEST(Ep2Rock, EveryTapReportsUntilTheCartIsLoadedWithIt) {
    Ep2Run run;
    run.start();
    run.enter(487);
    EXPECT_TRUE(run.shown(rockBtn));
    // With no cart held, only the rock itself can be tapped; the target for the cart stays hidden.
    EXPECT_FALSE(run.shown(telejkaBtn));
    run.tap(rockBtn);
    run.tap(rockBtn);
    EXPECT_EQ(run.m.state.frame, 487);
    EXPECT_EQ(run.calls("getAchi ep210kg"), 2);

    run.show(telejkaInv);
    // The scene is entered again because it decides on arrival whether the cart's target is shown.
    run.enter(487);
    run.tap(telejkaBtn);
    EXPECT_EQ(run.m.state.frame, 487);
    // Loading swaps one slot for another, telejkaInv for telejkawithrockInv, and takes the rock
    // off the scene, which also ends its reports.
    EXPECT_TRUE(run.shown(telejkawithrockInv));
    EXPECT_FALSE(run.shown(telejkaInv));
    EXPECT_FALSE(run.shown(rockBtn));
    run.tap(s487);
    run.tap(s464);
    // rockonplace is still clear, so s464 leads to 465, where the loaded cart can be used. Once it
    // is set the same way leads to 478.
    ASSERT_EQ(run.m.state.frame, 465);
    run.tap(telejkawithrockBtn);
    EXPECT_EQ(run.m.state.frame, 478);
    EXPECT_TRUE(run.has(rockonplace));
    EXPECT_FALSE(run.shown(telejkawithrockInv));
}

// 463 has no hotspot of its own: s3_464 stays on from 464 and is listed there, walked in or resumed.
TEST(Ep2Cart, TheView463LeadsBackTo464WhetherWalkedInOrResumed) {
    Ep2Run run;
    run.start();
    run.enter(464);
    run.tap(s3_464);
    ASSERT_EQ(run.m.state.frame, 463);
    EXPECT_EQ(run.m.view().tappable, std::vector<std::string>{"s3_464"});
    // The same hotspot works in both directions, so its rule depends on the frame: from 464 it
    // leads to 463, and from 463 back to 464.
    run.tap(s3_464);
    EXPECT_EQ(run.m.state.frame, 464);

    run.tap(s3_464);
    run.autosave();
    Ep2Run later(run.dir.path);
    later.start(true);
    // This run has not passed through 464, so the hotspot cannot be left over from there; it must
    // be set up for 463 itself.
    ASSERT_EQ(later.m.state.frame, 463);
    later.tap(s3_464);
    EXPECT_EQ(later.m.state.frame, 464);
}

// The way from 455 back to 447 is open from the start of the ticket area: the end can come early.
TEST(Ep2Ticket, TheFrostsWayLeadsToTheTicketHallAndTheTicketEndsTheEpisode) {
    Ep2Run run;
    run.start();
    run.enter(455);
    // No flag has been set and no item shown beforehand, so the whole route to the ending runs on
    // what the taps themselves do.
    run.tap(s455);
    ASSERT_EQ(run.m.state.frame, 447);
    run.tap(s2_447);
    run.tap(s2_449);
    run.tap(s2_456);
    run.tap(ticketBtn);
    run.tap(s457);
    run.tap(s456);
    run.tap(s3_449);
    run.tap(s2_459);
    run.tap(s2_458);
    ASSERT_EQ(run.m.state.frame, 461);
    // The name ticketBtn serves twice: on 457 it is the pickup that gives the ticket, and here on
    // 461 it is the target that uses it.
    run.tap(ticketBtn);
    EXPECT_EQ(run.m.state.frame, 1574);
    EXPECT_EQ(run.calls("finished"), 1);
    EXPECT_TRUE(run.shown(ticketInv));
    // The ending rests on its frame, and further ticks there must not report the finish again.
    for (int i = 0; i < 100; ++i) run.m.tick();
    EXPECT_EQ(run.calls("finished"), 1);
}

// A way that a flag turns: where it leads before and after.
TEST(Ep2Ways, EachFlagTurnsItsWay) {
    struct Case {
        int scene;
        ep2::Obj way;
        ep2::Flag flag;
        int clear, set;
    };
    // The last two numbers are the resting frames with the flag clear and set: s2_211 ends on 219
    // until liftopen is set, then on 282. One flag may turn several ways, as eyescannerused does
    // on 265 and 275.
    const Case cases[] = {
        {211, s2_211, liftopen,         219, 282},
        {222, s3_222, birdvishla,       237, 260},
        {238, s2_238, stonebirdused,    239, 240},
        {262, s2_262, keyispolzovan,    263, 264},
        {265, s3_265, eyescannerused,   274, 276},
        {275, s275,   eyescannerused,   274, 276},
        {266, s2_266, derevoviroslo,    267, 270},
        {266, s3_266, professorViros,   271, 273},
        {276, s2_276, catfeed,          277, 279},
        {291, s291,   coinispolzovana,  411, 443},
        {327, s327,   kotopaukuschel,   410, 447},
        {424, s2_424, tarakansyeden,    428, 429},
        {430, s2_430, rostkipotuskneli, 431, 432},
        {440, s2_440, otkrilyaschik,    441, 442},
        {454, s2_454, handfall,         280, 281},
        {464, s464,   rockonplace,      465, 478},
        {464, s5_464, zontikused,       493, 496},
        {491, s491,   razmorozhen,      451, 455},
    };
    for (const Case& c : cases) {
        // Each of the 18 rows is played once per value in a fresh run, so no flag set for one row
        // reaches another.
        for (bool value : {false, true}) {
            SCOPED_TRACE(std::to_string(c.scene) + " " + std::to_string(value));
            Ep2Run run;
            run.start();
            run.set(c.flag, value);
            run.enter(c.scene);
            run.tap(c.way);
            EXPECT_EQ(run.m.state.frame, value ? c.set : c.clear);
        }
    }
}

// The figure at 412 gives the bird-fly once the bird and the fly are in place, by s349 or by its lamp.
TEST(Ep2Figure, TheLampAndTheWayLeadToTheBirdFlyOnlyWithBothInPlace) {
    struct Case {
        bool bird, fly;
        int rest;
    };
    // One item alone must not be enough, whichever it is; only the row with both leads on to 446.
    for (const Case c : {
             Case{false, false, 412},
             Case{true,  false, 412},
             Case{false, true,  412},
             Case{true,  true,  446},
    }) {
        SCOPED_TRACE(std::to_string(c.bird) + std::to_string(c.fly));
        Ep2Run run;
        run.start();
        run.set(ptichkalegit, c.bird);
        run.set(muchalegit, c.fly);
        run.enter(412);
        // The lamp is dark in all four cases, even with the bird and the fly in place, since it
        // depends on the generator alone.
        EXPECT_FALSE(run.shown(light412));  // dark until the generator is fed
        run.set(generatornakormlen);
        // Setting the flag does not light the lamp on a scene already entered, so the scene is
        // entered again.
        run.enter(412);
        run.audio.clear();
        run.tap(light412);
        EXPECT_EQ(run.m.state.frame, c.rest);
        // The lamp makes its one sound in each case, also when the tap leads nowhere.
        EXPECT_EQ(run.audio.played(), std::vector<std::string>{"takeitem_snd"});
        // The other way in: without both items s349 arrives at 412, the same frame on which the
        // lamp stays, so one expected number serves both.
        run.enter(349);
        run.tap(s349);
        EXPECT_EQ(run.m.state.frame, c.rest);
    }
}

// What a scene shows on entry, by the state it finds.
TEST(Ep2Scenes, EachShowsWhatItsStateSays) {
    struct Case {
        const char* what;
        int scene;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not compile here.
        void (*setUp)(Ep2Run&);
        ep2::Obj object;
        bool shown;
    };
    auto none = [](Ep2Run&) {};
    const Case cases[] = {
        {"the hand's target without the hand",       220, none,                                         handBtn220,    false},
        {"the hand's target with the hand",          220, [](Ep2Run& r) { r.show(handInv); },           handBtn220,    true },
        {"the rain before the cloud is taken",       242, none,                                         dojd,          true },
        {"the rain after",                           242, [](Ep2Run& r) { r.set(tuchasobrana); },       dojd,          false},
        {"the seed head before it is planted",       271, [](Ep2Run& r) { r.show(tuchaInv); },          seedheadBtn,   false},
        {"the cloud's target without the seed head", 271, [](Ep2Run& r) { r.show(tuchaInv); },          tuchaaBtn,
         false                                                                                                              },
        {"the cloud's target without the cloud",     271, [](Ep2Run& r) { r.set(seedhead); },           tuchaaBtn,     false},
        {"the cloud's target with both",             271,
         [](Ep2Run& r) {
             // Both conditions are needed: the two rows above set one each and expect the target
             // hidden.
             r.set(seedhead);
             r.show(tuchaInv);
         },                                                                                             tuchaaBtn,     true },
        {"the planted seed",                         272, [](Ep2Run& r) { r.set(seedhead); },           seed1,         true },
        {"the coin slot before the generator",       411, [](Ep2Run& r) { r.show(coinInv); },           coinBtn,       false},
        {"its lamp before",                          411, none,                                         light411,      false},
        {"the coin slot after, coin held",           411,
         [](Ep2Run& r) {
             // This row and the one without the coin both expect coinBtn shown, and the coin
             // without the generator expects it hidden. So it follows generatornakormlen, not the
             // held coin.
             r.set(generatornakormlen);
             r.show(coinInv);
         },                                                                                             coinBtn,       true },
        {"the coin slot after, as placed",           411, [](Ep2Run& r) { r.set(generatornakormlen); }, coinBtn,       true },
        {"its lamp after",                           411, [](Ep2Run& r) { r.set(generatornakormlen); }, light411,      true },
        {"the cockroach's shadow",                   424, none,                                         tarakansiluet, true },
        {"its shadow once eaten",                    424, [](Ep2Run& r) { r.set(tarakansyeden); },      tarakansiluet, false},
        {"the lamp at 429 before",                   429, none,                                         light,         false},
        {"the lamp at 433 after",                    433, [](Ep2Run& r) { r.set(generatornakormlen); }, light,         true },
        {"the lamp at 434 after",                    434, [](Ep2Run& r) { r.set(generatornakormlen); }, light,         true },
        {"the generator's glow before",              439, none,                                         glowing,       false},
        {"the generator's glow after",               439, [](Ep2Run& r) { r.set(generatornakormlen); }, glowing,       true },
        {"the box's target without the crowbar",     441, none,                                         lomBtn,        false},
        {"the box's target with it",                 441, [](Ep2Run& r) { r.show(lomInv); },            lomBtn,        true },
        {"the bird on the head",                     444, [](Ep2Run& r) { r.set(ptichkalegit); },       birdhead,      true },
        {"the fly on the body",                      445, none,                                         flybody,       false},
        {"the gate's target with the ticket",        461, [](Ep2Run& r) { r.show(ticketInv); },         ticketBtn,     true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ep2Run run;
        run.start();
        // The state is prepared before the scene is entered, because the scene reads it on
        // arrival.
        c.setUp(run);
        run.enter(c.scene);
        EXPECT_EQ(run.shown(c.object), c.shown);
    }
}

// Each pickup gives its item with the shuffle and no click sound; the scene does not offer it again.
TEST(Ep2Pickups, EachGivesItsItemOnce) {
    struct Case {
        int scene;
        ep2::Obj button;
        ep2::Flag flag;
        ep2::Obj slot;
    };
    // One row for each pickup that gives an item. The loop sees only what is listed here, so a new
    // pickup needs its own row. Scenes 260 and 443 share a slot but not a flag.
    const Case cases[] = {
        {199, keyBtn,          key,          keyInv        },
        {202, StoneBirdBtn202, StoneBird,    StoneBirdInv  },
        {203, wormBtn,         worm,         wormInv       },
        {240, nitkaBtn,        nitkasobrana, nitkaInv      },
        {242, tuchaBtn,        tuchasobrana, tuchaInv      },
        {260, anotherbirdBtn,  anotherbird,  anotherbirdInv},
        {264, HeaadBtn,        heaaad,       heaaadInv     },
        {270, seedBtn,         seed,         seedInv       },
        {273, eye1Btn,         eyee,         eyeInv        },
        {281, handBtn281,      hand,         handInv       },
        {283, lomBtn,          lom,          lomInv        },
        {170, zontikBtn,       zontik,       zontikInv     },
        {488, telejkaBtn,      telejka,      telejkaInv    },
        {409, flyBtn,          flysobrana,   flyInv        },
        {426, svistockBtn,     svistock1,    svistockInv   },
        {427, bankaBtn,        bankasobrana, bankaInv      },
        {432, coinBtn,         coin,         coinInv       },
        {442, fuelBtn,         fuelsobrano,  fuelInv       },
        {443, birddBtn,        birddsobrana, anotherbirdInv},
        {446, birdflyBtn,      birdflylegit, birdflyInv    },
        {457, ticketBtn,       ticketvzyat,  ticketInv     },
        {495, matchesBtn,      matches,      matchesInv    },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Ep2Run run;
        run.start();
        run.enter(c.scene);
        // Drops the sounds made so far, so that the list compared below holds only what the tap
        // plays.
        run.audio.clear();
        run.tap(c.button);
        EXPECT_EQ(run.m.state.frame, c.scene);
        EXPECT_TRUE(run.has(c.flag));
        EXPECT_TRUE(run.shown(c.slot));
        EXPECT_FALSE(run.shown(c.button));
        EXPECT_EQ(run.audio.played(), std::vector<std::string>{"shorh_snd"});
        // Hiding the button at the tap is not enough: the scene must also leave it hidden when it
        // sets itself up again.
        run.enter(c.scene);
        EXPECT_FALSE(run.shown(c.button));
        EXPECT_FALSE(run.tappable(c.button));
    }
}

TEST(Ep2Sound, TheMusicStartsAtFourAndComesBackAtTwo) {
    Ep2Run run;
    run.start();
    EXPECT_EQ(run.audio.level(run.m.musicChannel()), 4);
    // Switching the music off and on does not bring back the starting level: it goes from 4 to 0
    // and then to 2.
    run.m.setSnd("music", 0);
    EXPECT_EQ(run.audio.level(run.m.musicChannel()), 0);
    run.m.setSnd("music", 1);
    EXPECT_EQ(run.audio.level(run.m.musicChannel()), 2);
}

}  // namespace
}  // namespace mirlox
