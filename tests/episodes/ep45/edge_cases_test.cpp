// The corners of episodes 4 and 5: the part selector and the two stores, the achievements after their jumps,
// the hands at 175, the door at 694, the items offered twice, the amulet's slot, the clip that lets taps
// through, and the buttons that show without being wired.
#include "ep45_run.h"

namespace mirlox {
namespace {
using enum ep45::Obj;
using enum ep45::Flag;

TEST(Ep45Parts, TheSelectorChoosesTheEpisodeAndItsStore) {
    struct Case {
        const char* part;
        int firstStop;
        const char* store;
    };
    for (const Case c : {
             Case{"ep4", 1454, "mirlox4ep4"},
             Case{"ep5", 194,  "mirlox4ep5"},
             Case{"ep6", 194,  "mirlox4ep6"},
             Case{"",    194,  "mirlox4"   },
    }) {
        SCOPED_TRACE(std::string("part \"") + c.part + "\"");
        Ep45Run run;
        EXPECT_EQ(run.m.state.gamePart, "ep4");  // until run sets it
        run.start(c.part);
        EXPECT_EQ(run.m.state.frame, c.firstStop);
        run.stores.waitIdle();
        EXPECT_TRUE(std::filesystem::exists(run.dir.path / (std::string(c.store) + ".json")));
        const Value* goTo = run.stores.open(c.store)->get("goTo");
        ASSERT_NE(goTo, nullptr);
        EXPECT_EQ(goTo->get<int>(), 5);  // the fresh state, written on the entry frame
        for (const char* other : {"mirlox4ep4", "mirlox4ep5"})
            if (std::string_view(other) != c.store) {
                EXPECT_FALSE(std::filesystem::exists(run.dir.path / (std::string(other) + ".json"))) << other;
            }
    }
}

// One cached timeline plays episode 4, then episode 5: nothing of the first play reaches the second, and the
// first episode's store keeps what it saved.
TEST(Ep45Parts, EpisodeFiveAfterEpisodeFourStartsAfreshAndLeavesItsStore) {
    for (bool resume : {false, true}) {
        SCOPED_TRACE(resume ? "resuming" : "fresh");
        Ep45Run run;
        run.start("ep4");
        for (std::size_t f = 0; f < run.m.state.flags.size(); ++f) run.m.state.flags[f] = true;
        run.enter(6);
        for (ep45::Obj slot : {pultInv, kanistraInv, palkaInv}) run.show(slot);
        run.autosave();  // episode 4's, on scene 6
        const Value saved4 = run.stores.open("mirlox4ep4")->data();

        run.m.onRemoved();
        run.m.onAdded();
        run.host.resume = resume;
        run.m.run(run.host, "ep5");
        run.m.settle();
        EXPECT_EQ(run.m.state.frame, 194);
        EXPECT_EQ(run.m.state.flags, std::vector<bool>(125, false));
        EXPECT_EQ(run.m.view().held, std::vector<std::string>{});
        run.autosave();
        EXPECT_EQ(run.stores.open("mirlox4ep4")->data(), saved4);
        EXPECT_EQ(run.errors(), std::vector<std::string>{});
    }
}

// A play saved inside an animation resumes it from the saved frame: inside the intro, on to its next stop.
TEST(Ep45Parts, APlaySavedInsideTheIntroPlaysOnFromThere) {
    Ep45Run run;
    run.start("ep4");
    Store* store = run.stores.open("mirlox4ep4");
    store->set("goTo", Value(1460));
    store->flush();
    run.stores.waitIdle();

    Ep45Run later(run.dir.path);
    later.start("ep4", true);
    EXPECT_EQ(later.m.state.frame, 1472);
    EXPECT_EQ(later.errors(), std::vector<std::string>{});
}

// A host that notes the frame the playhead stands on when an achievement is reported.
struct ReportingHost : RecordingHost {
    const EpisodeMachine* m = nullptr;
    std::vector<int> frames;
    void getAchi(Achievement key) override {
        frames.push_back(m->state.frame);
        RecordingHost::getAchi(key);
    }
};

TEST(Ep45Achievements, EachIsReportedAfterItsRulesJumpAndAFailureChangesNothing) {
    struct Case {
        const char* part;
        int scene;
        ep45::Obj slot;  // held before the tap
        ep45::Obj tap;
        const char* key;
        int frameAtReport;
        int rest;
    };
    for (bool failing : {false, true}) {
        for (const Case c : {
                 Case{"ep4", 110, rukabezparolyaInv, handdBtn,    "getAchi ep4hand",   1025, 110},
                 Case{"ep4", 183, koshaksteplomInv,  koshak,      "getAchi ep4cat",    183,  183},
                 Case{"ep5", 480, hatInv,            hatBtn,      "getAchi ep5winter", 481,  481},
                 Case{"ep5", 689, budilnikInv,       budilnikBtn, "getAchi ep5wakeup", 782,  690},
        }) {
            SCOPED_TRACE(std::string(c.key) + (failing ? ", failing" : ""));
            Ep45Run run;
            ReportingHost host;
            host.m = &run.m;
            host.achievementsFail = failing;
            run.m.onAdded();
            run.m.run(host, c.part);
            run.m.settle();
            if (c.tap != koshak) run.show(c.slot);
            run.enter(c.scene);
            run.tap(c.tap);
            EXPECT_EQ(host.frames, std::vector<int>{c.frameAtReport});
            EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), c.key), 1);
            EXPECT_EQ(run.m.state.frame, c.rest);
            EXPECT_EQ(run.shown(c.slot), c.tap == handdBtn || c.tap == koshak);  // the hand stays held
        }
    }
}

TEST(Ep45Achievements, TheHandWithoutThePasswordReportsAgainOnEveryTry) {
    Ep45Run run;
    run.start("ep4");
    run.show(rukabezparolyaInv);
    run.enter(110);
    EXPECT_FALSE(run.shown(handBtn));
    run.tap(handdBtn);
    run.tap(handdBtn);
    EXPECT_EQ(run.count("getAchi ep4hand"), 2);
    EXPECT_TRUE(run.shown(rukabezparolyaInv));

    run.show(rukabezparolyaInv, false);  // used at 178
    run.enter(110);
    EXPECT_FALSE(run.shown(handdBtn));
}

// The ways to the hands from 175 and 897: to 178, to 176 for the paper, to 177 while the hand with the
// password waits there, then to 178 again.
TEST(Ep45Hands, TheWaysToTheHandsFollowWhatIsDone) {
    struct Case {
        bool handUsed, paperUsed, handTaken;
        int rest;
    };
    for (const Case c : {
             Case{false, false, false, 178},
             Case{true,  false, false, 176},
             Case{true,  true,  false, 177},
             Case{true,  true,  true,  178},
    }) {
        for (auto [scene, way] : {
                 std::pair{175, s2_175},
                 std::pair{897, s897  }
        }) {
            SCOPED_TRACE("from " + std::to_string(scene) + ", case " + std::to_string(c.rest) +
                         (c.paperUsed ? " with the paper used" : ""));
            Ep45Run run;
            run.start("ep4");
            run.set(rukabezparolyaUsed, c.handUsed);
            run.set(parolUsed, c.paperUsed);
            run.set(rukasparolem, c.handTaken);
            run.enter(scene);
            run.tap(way);
            EXPECT_EQ(run.m.state.frame, c.rest);
        }
    }
}

// A player who leaves 177 before taking the hand with the password finds it there again.
TEST(Ep45Hands, TheHandWithThePasswordIsNotLostByLeavingItsScene) {
    Ep45Run run;
    run.start("ep4");
    run.set(rukabezparolya);
    run.set(rukabezparolyaUsed);
    run.set(bumagasparolem);
    run.show(bumagasparolemInv);
    run.enter(176);
    run.tap(parolBtn);
    ASSERT_EQ(run.m.state.frame, 177);
    run.tap(s177);
    ASSERT_EQ(run.m.state.frame, 175);
    run.tap(s2_175);
    ASSERT_EQ(run.m.state.frame, 177);
    run.tap(rukapyatBtn);
    EXPECT_EQ(run.m.state.frame, 178);
    EXPECT_TRUE(run.shown(rukasparolemInv));
}

// The door at 694 jumps to the frame already shown: no script runs, the timeline plays on to 695.
TEST(Ep45Doors, TheDoorAt694PlaysOnToTheNextScene) {
    Ep45Run run;
    run.start("ep5");
    run.enter(694);
    int entries = 0;
    run.m.tap(static_cast<ObjId>(doorBtn));
    EXPECT_EQ(run.m.state.frame, 694);  // no jump yet: the timeline only plays
    EXPECT_TRUE(run.m.state.playing);
    while (!run.m.atRest()) {
        run.m.tick();
        ++entries;
    }
    EXPECT_EQ(run.m.state.frame, 695);
    EXPECT_EQ(entries, 1);  // one tick into 695, which stops and is wired at once
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST(Ep45Doors, TheBoardsGiveWayToTheDoorAndTheDoorToTheAntenna) {
    Ep45Run run;
    run.start("ep5");
    run.enter(697);
    EXPECT_TRUE(run.shown(doskovBtn));
    EXPECT_FALSE(run.shown(doorBtn));
    run.show(lomInv);
    run.tap(doskovBtn);
    run.tap(lomBtn);
    ASSERT_EQ(run.m.state.frame, 968);
    run.tap(s968);
    ASSERT_EQ(run.m.state.frame, 697);
    EXPECT_FALSE(run.shown(doskovBtn));
    EXPECT_TRUE(run.shown(stradaet));
    run.tap(doorBtn);
    EXPECT_EQ(run.m.state.frame, 699);
    run.set(amuletUsed);
    run.enter(697);
    run.tap(doorBtn);
    EXPECT_EQ(run.m.state.frame, 708);
}

// The honey and the scissors are offered on two scenes each: whichever is taken, the other offer is gone.
TEST(Ep45Items, AnItemOfferedTwiceIsTakenOnce) {
    struct Case {
        int takenAt;
        ep45::Obj button;
        std::vector<std::pair<int, ep45::Obj>> goneFrom;
    };
    const Case cases[] = {
        {457, medBtn,        {{476, medBtn}}                                                   },
        {476, medBtn,        {{457, medBtn}}                                                   },
        {682, nojniciBtn682, {{696, nojniciBtn}, {678, nojniciBtn678}, {695, nojniciBtn695}}   },
        {696, nojniciBtn,    {{682, nojniciBtn682}, {678, nojniciBtn678}, {695, nojniciBtn695}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("taken at " + std::to_string(c.takenAt));
        Ep45Run run;
        run.start("ep5");
        for (auto [scene, object] : c.goneFrom) {
            run.enter(scene);
            EXPECT_TRUE(run.shown(object)) << scene;
        }
        run.enter(c.takenAt);
        run.tap(c.button);
        EXPECT_EQ(run.m.view().held.size(), 1u);
        for (auto [scene, object] : c.goneFrom) {
            run.enter(scene);
            EXPECT_FALSE(run.shown(object)) << scene;
        }
        EXPECT_EQ(run.errors(), std::vector<std::string>{});
    }
}

TEST(Ep45Items, TheAmuletsSlotStaysUntilTheEndingPasses1176) {
    Ep45Run run;
    run.start("ep5");
    run.set(amulet);
    run.show(amuletInv);
    run.enter(699);
    run.tap(amuletBtn);
    ASSERT_EQ(run.m.state.frame, 708);
    EXPECT_TRUE(run.has(amuletUsed));
    EXPECT_TRUE(run.shown(amuletInv));

    run.enter(826);
    EXPECT_TRUE(run.shown(amuletInv));  // on to the first stop of the ending
    run.m.tap(static_cast<ObjId>(s826));
    ASSERT_EQ(run.m.state.frame, 1176);
    EXPECT_FALSE(run.shown(amuletInv));
    run.m.settle();
    EXPECT_EQ(run.m.state.frame, 1216);
    EXPECT_FALSE(run.shown(amuletInv));
}

// At 146 and 147 the fitted button shows but is not wired: a tap on it does nothing, not even the click.
TEST(Ep45Device, TheFittedButtonLeadsOnOnlyWhereItIsWired) {
    struct Case {
        int scene;
        bool leads;
    };
    for (const Case c : {
             Case{51,  true },
             Case{145, true },
             Case{146, false},
             Case{147, false},
             Case{148, true }
    }) {
        SCOPED_TRACE(c.scene);
        Ep45Run run;
        run.start("ep4");
        run.enter(c.scene);
        EXPECT_FALSE(run.shown(btn2));
        EXPECT_FALSE(run.shown(btn2Btn));
        run.show(knopkatwoInv);
        run.enter(c.scene);
        run.tap(btn2Btn);  // fitted: the scene stays, the button shows at once
        EXPECT_EQ(run.m.state.frame, c.scene);
        EXPECT_TRUE(run.shown(btn2));
        EXPECT_FALSE(run.shown(knopkatwoInv));
        int clicks = run.played("takeitem_snd");
        run.m.tap(static_cast<ObjId>(btn2));
        run.m.settle();
        EXPECT_EQ(run.m.state.frame, c.leads ? 147 : c.scene);
        EXPECT_EQ(run.played("takeitem_snd"), clicks + (c.leads ? 1 : 0));
    }
}

// The clip over 278 lets taps through: it ignores them itself, and the hotspots beneath it answer.
TEST(Ep45Clip, TheClipOver278IgnoresTaps) {
    Ep45Run run;
    run.start("ep5");
    run.enter(263);
    run.tap(s2_263);
    ASSERT_EQ(run.m.state.frame, 278);
    const ObjectState& clip = run.m.state.objects[static_cast<ObjId>(Symbol150_272)];
    EXPECT_TRUE(clip.live);
    EXPECT_TRUE(clip.tapsIgnored);
    run.tap(s2_278);
    EXPECT_EQ(run.m.state.frame, 451);
}

TEST(Ep45Ending, TheFinalSoundAndTheFinishComeOncePerEnding) {
    struct Case {
        const char* part;
        int from;
        ep45::Obj tap;
        int end;
    };
    for (const Case c : {
             Case{"ep4", 617,  fariBtn, 1815},
             Case{"ep5", 1306, s1306,   1388}
    }) {
        SCOPED_TRACE(c.part);
        Ep45Run run;
        run.start(c.part);
        run.show(fariInv);
        run.enter(c.from);
        run.tap(c.tap);
        EXPECT_EQ(run.m.state.frame, c.end);
        EXPECT_EQ(run.played("final_snd"), 1);
        EXPECT_EQ(run.count("finished"), 1);
        for (int i = 0; i < 100; ++i) run.m.tick();
        EXPECT_EQ(run.count("finished"), 1);
    }
}

}  // namespace
}  // namespace mirlox
