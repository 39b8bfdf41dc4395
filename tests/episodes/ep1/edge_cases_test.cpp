// The corners of episode 1's rules: the intro skip, the cockroach, the jar, the sockets, the canister,
// the pickups, the way back from the thread and the train.
#include "ep1_run.h"

namespace mirlox {
namespace {
using enum ep1::Obj;
using enum ep1::Flag;

TEST(Ep1Intro, TheSkipReachesTheFirstSceneWithoutTheHowTo) {
    struct Case {
        const char* when;
        bool toFirstStop;
    };
    for (const Case c : {
             Case{"as the intro starts", false},
             Case{"at a dialogue stop",  true }
    }) {
        SCOPED_TRACE(c.when);
        Ep1Run run;
        run.m.onAdded();
        run.m.run(run.host, "");
        if (c.toFirstStop)
            run.m.settle();
        else
            run.m.tick();  // the watcher first sees 781
        run.tap(s780);
        EXPECT_EQ(run.m.state.frame, 212);
        for (int i = 0; i < 500; ++i) run.m.tick();
        EXPECT_EQ(run.m.state.frame, 212);
        EXPECT_EQ(run.count("delayOpenHowTo"), 0);
    }
}

TEST(Ep1Cockroach, ReleasedFromTheJarItOpensThePitAndTheJarCanReleaseItAgain) {
    Ep1Run run;
    run.start();
    run.enter(235);
    EXPECT_FALSE(run.shown(bankaaaaBtn));
    EXPECT_FALSE(run.shown(yamaBtn));
    EXPECT_TRUE(run.shown(tarakannBtn));
    EXPECT_TRUE(run.shown(tarakanbooy));

    run.set(banka);
    run.set(tarakan);  // caught at 264
    run.show(tarakan1Inv);
    run.enter(235);
    run.tap(tarakannBtn);
    ASSERT_EQ(run.m.state.frame, 1522);  // the close-up, with the same release
    run.tap(bankaaaaBtn);
    EXPECT_EQ(run.m.state.frame, 401);  // through the release cutscene
    EXPECT_TRUE(run.has(feed1));
    EXPECT_TRUE(run.shown(bankaInv));
    EXPECT_FALSE(run.shown(tarakan1Inv));

    run.tap(s401);
    ASSERT_EQ(run.m.state.frame, 235);
    EXPECT_FALSE(run.shown(tarakanbooy));
    EXPECT_FALSE(run.shown(tarakannBtn));
    EXPECT_TRUE(run.shown(yamaBtn));
    EXPECT_TRUE(run.shown(bankaaaaBtn));  // the cockroach stays caught for the jar target

    // The jar now holds water; a second tap replays the release and gives the empty jar back as well.
    run.show(bankaInv, false);
    run.show(bankasvodoiInv);
    run.tap(bankaaaaBtn);
    EXPECT_EQ(run.m.state.frame, 401);
    EXPECT_TRUE(run.shown(bankaInv));
    EXPECT_TRUE(run.shown(bankasvodoiInv));

    run.tap(s401);
    run.tap(yamaBtn);
    EXPECT_EQ(run.m.state.frame, 401);
}

TEST(Ep1Cockroach, OnceReleasedItIsGoneFromEveryFrameOfItsArea) {
    struct Case {
        int from;
        ep1::Obj tap;
        int rest;
    };
    // from the junction in, from the cockroach out to the junction, to 250 and back
    for (const Case c : {
             Case{210, s3_210, 235},
             Case{235, s2_235, 210},
             Case{235, s235,   250},
             Case{250, s2_250, 235}
    }) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        Ep1Run run;
        run.start();
        run.set(feed1);
        run.enter(c.from);
        run.tap(c.tap);  // settles: check the frames on the way by playing them again
        run.enter(c.from);
        run.m.tap(static_cast<ObjId>(c.tap));
        while (!run.m.atRest()) {
            if (run.live(tarakanbooy)) {
                EXPECT_FALSE(run.shown(tarakanbooy)) << "frame " << run.m.state.frame;
            }
            run.m.tick();
        }
        EXPECT_EQ(run.m.state.frame, c.rest);
    }
}

TEST(Ep1Jar, ItsSceneShowsTheEmptyJarSlotOnceTakenWhateverTheJarHolds) {
    struct Case {
        const char* holds;
        ep1::Obj slot;
    };
    for (const Case c : {
             Case{"nothing",       bankaInv      },
             Case{"the cockroach", tarakan1Inv   },
             Case{"water",         bankasvodoiInv}
    }) {
        SCOPED_TRACE(c.holds);
        Ep1Run run;
        run.start();
        run.set(banka);
        run.show(c.slot);
        run.enter(259);
        EXPECT_FALSE(run.shown(bankaBtn));
        EXPECT_FALSE(run.tappable(bankaBtn));
        EXPECT_TRUE(run.shown(bankaInv));
        EXPECT_TRUE(run.shown(c.slot));
    }
}

TEST(Ep1Device, ItsSocketsTakeKeyHeadAndThreadInThatOrder) {
    struct Case {
        bool key, head, thread;
        int rest;
    };
    for (const Case c : {
             Case{false, false, false, 574},
             Case{false, true,  true,  574},
             Case{true,  false, false, 580},
             Case{true,  false, true,  580},
             Case{true,  true,  false, 588},
             Case{true,  true,  true,  592}
    }) {
        SCOPED_TRACE(std::to_string(c.key) + std::to_string(c.head) + std::to_string(c.thread));
        Ep1Run run;
        run.start();
        run.set(keyispol, c.key);
        run.set(headispol, c.head);
        run.set(nitkaispol, c.thread);
        run.enter(341);
        run.tap(s3_341);
        EXPECT_EQ(run.m.state.frame, c.rest);
    }

    // each socket shows its target only with the item held; the ticket hides once taken
    Ep1Run run;
    run.start();
    run.enter(580);
    EXPECT_FALSE(run.shown(headBtn));
    run.show(headInv);
    run.enter(580);
    run.tap(headBtn);
    EXPECT_EQ(run.m.state.frame, 588);
    EXPECT_TRUE(run.has(headispol));
    EXPECT_FALSE(run.shown(headInv));
    run.enter(592);
    run.tap(ticketBtn);
    run.enter(592);
    EXPECT_FALSE(run.shown(ticketBtn));
    EXPECT_TRUE(run.shown(ticketInv));
}

TEST(Ep1Canister, UsedItStartsTheEndingAndItsSlotStaysShown) {
    for (int scene : {277, 1240}) {
        SCOPED_TRACE(scene);
        Ep1Run run;
        run.start();
        run.enter(scene);
        EXPECT_FALSE(run.shown(kanistraaBtn));
        run.set(kanistra);
        run.show(kanistraInv);
        run.enter(scene);
        run.tap(kanistraaBtn);
        EXPECT_EQ(run.m.state.frame, 1732);
        EXPECT_FALSE(run.has(kanistra));
        EXPECT_TRUE(run.has(kanistraispol));
        EXPECT_TRUE(run.shown(kanistraInv));
    }
}

TEST(Ep1Pickups, EachGivesItsItemAndAllButTheBoardsMakeTheShuffle) {
    struct Case {
        int scene;
        ep1::Obj button;
        ep1::Flag flag;
        ep1::Obj slot;
        std::vector<std::string> sounds;
    };
    const std::vector<std::string> shuffle{"shorh_snd"};
    const Case cases[] = {
        {259, bankaBtn,    banka,    bankaInv,    shuffle},
        {262, lomBtn2,     lom,      lomInv,      shuffle},
        {267, keyBtn,      key,      keyInv,      shuffle},
        {269, bugspreyBtn, bugsprey, bugspreyInv, shuffle},
        {302, doskiBtn,    doski,    doskiInv,    {}     },
        {507, ventilBtn,   ventil,   ventilInv,   shuffle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Ep1Run run;
        run.start();
        run.set(doskiispol);  // the key shows once the boards are on the talker's face
        run.enter(c.scene);
        run.audio.clear();
        run.tap(c.button);
        EXPECT_EQ(run.m.state.frame, c.scene);
        EXPECT_TRUE(run.has(c.flag));
        EXPECT_TRUE(run.shown(c.slot));
        EXPECT_FALSE(run.shown(c.button));
        EXPECT_EQ(run.audio.played(), c.sounds);  // no click sound: pickups bypass the dispatcher
    }
}

TEST(Ep1Talker, TheBoardsOnHisFaceUncoverTheKeyEvenWhenTheReportFails) {
    Ep1Run run;
    run.start();
    run.host.achievementsFail = true;
    run.show(doskiInv);
    run.enter(267);
    EXPECT_TRUE(run.shown(talk));
    EXPECT_FALSE(run.shown(keyBtn));
    EXPECT_FALSE(run.shown(haand));
    run.tap(doskaaBtn);
    EXPECT_EQ(run.count("getAchi ep1perfect"), 1);
    EXPECT_TRUE(run.has(doskiispol));
    EXPECT_TRUE(run.shown(keyBtn));
    EXPECT_TRUE(run.shown(doskaonface));
    EXPECT_FALSE(run.shown(talk));
    EXPECT_FALSE(run.shown(doskiInv));
    run.tap(keyBtn);
    run.enter(267);  // back later: the face stays, the key is gone
    EXPECT_TRUE(run.shown(haand));
    EXPECT_FALSE(run.shown(keyBtn));
}

// The thread's scene has no back hotspot of its own: the one of the scene before stays on to 565.
TEST(Ep1Thread, ItsSceneLeadsBackWhetherWalkedInOrResumed) {
    Ep1Run run;
    run.start();
    run.enter(559);
    run.tap(s2_559);
    ASSERT_EQ(run.m.state.frame, 565);
    run.tap(nitkaBtn);
    run.tap(s559);
    EXPECT_EQ(run.m.state.frame, 558);

    run.enter(565);
    run.autosave();
    Ep1Run later(run.dir.path);
    later.start(true);
    ASSERT_EQ(later.m.state.frame, 565);
    later.tap(s559);
    EXPECT_EQ(later.m.state.frame, 558);
}

// A walk that starts with a jump plays on before the watcher looks; its ways out still act during it.
TEST(Ep1Walks, TheirWaysOutActWhileTheyPlay) {
    struct Case {
        int scene;
        ep1::Obj start;
        ep1::Obj wayOut;
        int rest;
    };
    for (const Case c : {
             Case{509, s2_509,      s643,    508},
             Case{235, tarakannBtn, s1514,   250},
             Case{235, tarakannBtn, s2_1514, 210},
    }) {
        Ep1Run run;
        SCOPED_TRACE(run.name(c.wayOut));
        run.start();
        run.enter(c.scene);
        ASSERT_TRUE(run.tappable(c.start));
        run.m.tap(static_cast<ObjId>(c.start));
        for (int i = 0; i < 3; ++i) run.m.tick();
        ASSERT_TRUE(run.m.state.playing) << "the walk is over on frame " << run.m.state.frame;
        run.tap(c.wayOut);
        EXPECT_EQ(run.m.state.frame, c.rest);
    }
}

TEST(Ep1Train, PassesTheGuardianOnItsOwnFrame195WhileThePlayerWaits) {
    Ep1Run run;
    run.start();
    run.enter(673);
    run.tap(s2_673);  // arrives on 681: the clip shows its first frame, and its second after this settle
    for (int i = 0; i < 192; ++i) run.m.tick();
    EXPECT_EQ(run.count("getAchi ep1train"), 0);
    run.m.tick();
    EXPECT_EQ(run.count("getAchi ep1train"), 1);

    run.tap(s681);  // leaving and coming back starts the clip again
    run.tap(s2_673);
    for (int i = 0; i < 192; ++i) run.m.tick();
    EXPECT_EQ(run.count("getAchi ep1train"), 1);
}

}  // namespace
}  // namespace mirlox
