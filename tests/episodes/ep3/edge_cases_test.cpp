// The corners of episode 3's rules: the start, the two scenes without a way of their own, the slots that stay
// after a use, the ways that follow progress, the frog, the cauldron, the vial, the pickups and the end.
#include "ep3_run.h"

namespace mirlox {
namespace {
using enum ep3::Obj;
using enum ep3::Flag;

TEST(Ep3Start, AFreshStartPlaysTheIntroWithNothingHeld) {
    Ep3Run run;
    // The start is made step by step here, to look at the machine while the intro is still
    // playing: it stands on 1273 with playing true, and only settle brings it to the first stop,
    // 1463.
    run.m.onAdded();
    run.m.run(run.host, "");
    EXPECT_EQ(run.m.state.frame, 1273);
    EXPECT_TRUE(run.m.state.playing);
    EXPECT_EQ(run.held(), std::vector<std::string>{});
    run.m.settle();
    EXPECT_EQ(run.m.state.frame, 1463);
    run.tap(s1463);
    run.tap(s1477);
    run.tap(s1518);
    EXPECT_EQ(run.m.state.frame, 171);
}

// 173 and 294 have no hotspot of their own: the one that led there leads on, walked in or resumed.
TEST(Ep3Mends, TheScenesWithoutAWayOfTheirOwnLeadOn) {
    // A row reads: on `from`, tapping `way` comes to rest on `scene`, and tapping the same `way`
    // again there leads to `next`. For the first row, s2_172 goes from 172 to 173 and then from
    // 173 to 175.
    struct Case {
        int from;
        ep3::Obj way;
        int scene, next;
    };
    for (const Case c : {
             Case{172, s2_172, 173, 175},
             Case{293, s2_293, 294, 295}
    }) {
        SCOPED_TRACE(c.scene);
        Ep3Run run;
        run.start();
        run.enter(c.from);
        run.tap(c.way);
        ASSERT_EQ(run.m.state.frame, c.scene);
        // The whole list is compared, so the scene has to offer this one way and nothing else.
        EXPECT_EQ(run.m.view().tappable, std::vector<std::string>{run.name(c.way)});
        run.tap(c.way);
        EXPECT_EQ(run.m.state.frame, c.next);

        // The second half reaches the scene directly instead of through the way, and saves there.
        // The resumed play has therefore never tapped the way, yet must still offer it.
        run.enter(c.scene);
        run.autosave();
        // The second play opens the first one's folder, so it has to be created after the autosave
        // to find that scene stored.
        Ep3Run later(run.dir.path);
        later.start(true);
        ASSERT_EQ(later.m.state.frame, c.scene);
        later.tap(c.way);
        EXPECT_EQ(later.m.state.frame, c.next);
        EXPECT_EQ(later.errors(), std::vector<std::string>{});
    }
}

// Some uses keep the item: the fire head and the water head until they are placed, the whistle until the
// passage.
TEST(Ep3Items, SomeSlotsStayShownAfterAUse) {
    // Each row is played in two parts: the button tapped on `scene` rests on `rest` with the slot
    // still shown, then `placeButton` on the later scene hides it. The fire head is used on 278,
    // rests on 279 and is given up on 339.
    struct Case {
        const char* what;
        int scene;
        ep3::Obj button, slot;
        int rest;
        int placeScene;  // where the item goes for good; 0: the passage takes it
        ep3::Obj placeButton;
    };
    for (const Case& c : {
             Case{"fire head",  278, fireHeadBtn,      fireHeadInv,      279, 339, fireHeadBtn     },
             Case{"water head", 332, golovaVodnayaBtn, golovavodnayaInv, 311, 337, golovaVodnayaBtn},
             Case{"whistle",    310, svistockBtn,      svistockInv,      311, 0,   s2_343          },
    }) {
        SCOPED_TRACE(c.what);
        Ep3Run run;
        run.start();
        run.show(c.slot);
        run.enter(c.scene);
        run.tap(c.button);
        EXPECT_EQ(run.m.state.frame, c.rest);
        EXPECT_TRUE(run.shown(c.slot));
        // The whistle's row has 0 as its place scene, which turns into 343, where s2_343 is the
        // passage. The same play goes on, so the slot hidden here is the one that outlasted the
        // first use.
        run.enter(c.placeScene ? c.placeScene : 343);
        run.tap(c.placeButton);
        EXPECT_FALSE(run.shown(c.slot));
    }
}

// The passage asks for no whistle: with the slot shown or hidden, s2_343 leads to 366, and the
// slot is hidden afterwards either way.
TEST(Ep3Items, TheWhistlesSlotGoesWithThePassageOnlyAndWhetherHeldOrNot) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        Ep3Run run;
        run.start();
        run.show(svistockInv, held);
        run.enter(343);
        run.tap(s2_343);
        EXPECT_EQ(run.m.state.frame, 366);
        EXPECT_FALSE(run.shown(svistockInv));
    }
    // The counterpart: s343 starts from the same scene with the whistle held, but rests on 344 and
    // leaves the slot shown. Hiding the slot belongs to the passage, not to leaving 343.
    Ep3Run run;
    run.start();
    run.show(svistockInv);
    run.enter(343);
    run.tap(s343);  // plays on into 344 without the passage
    EXPECT_EQ(run.m.state.frame, 344);
    EXPECT_TRUE(run.shown(svistockInv));
}

// Taps that only play an animation come back to their scene with nothing changed, each time.
TEST(Ep3Animations, LookingTapsComeBackWithNothingChanged) {
    struct Case {
        const char* what;
        int scene;
        ep3::Obj tap;
    };
    for (const Case& c : {
             Case{"the whistle on the hungry dog", 309, svistockBtn},
             Case{"the pepper",                    255, pepperBtn  },
             Case{"the butterfly",                 513, babochkaBtn},
    }) {
        // All three taps are tried with and without the whistle, so even the whistle's own button
        // on 309 has to work while its slot is hidden.
        for (bool whistleHeld : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (whistleHeld ? ", whistle held" : ""));
            Ep3Run run;
            run.start();
            run.show(svistockInv, whistleHeld);
            run.enter(c.scene);
            // Both copies are taken after entering, so whatever the arrival changes is already in
            // them and the comparison measures the tap alone.
            const std::vector<bool> flags = run.m.state.flags;
            const std::vector<std::string> held = run.held();
            // The second tap shows that the first left the button in place and that the animation
            // can be played again.
            for (int time = 0; time < 2; ++time) {
                run.tap(c.tap);
                EXPECT_EQ(run.m.state.frame, c.scene);
                EXPECT_EQ(run.m.state.flags, flags);
                EXPECT_EQ(run.held(), held);
            }
        }
    }
}

TEST(Ep3Animations, TheToothPlaysItsAnimationAndComesBackTaken) {
    Ep3Run run;
    run.start();
    run.enter(499);
    // Cleared after the arrival, so that the list checked at the end holds only the sounds of the
    // tap. Unlike the taps above, this one returns to its scene with a flag set, a slot shown and
    // its button gone.
    run.audio.clear();
    run.tap(zubBtn);
    EXPECT_EQ(run.m.state.frame, 499);
    EXPECT_TRUE(run.has(zub));
    EXPECT_TRUE(run.shown(zubInv));
    EXPECT_FALSE(run.shown(zubBtn));
    EXPECT_EQ(run.audio.played(), std::vector<std::string>{"shorh_snd"});
}

TEST(Ep3Ways, FollowWhatHasBeenDone) {
    struct Case {
        const char* what;
        std::vector<ep3::Flag> done;
        int scene;
        ep3::Obj way;
        int rest;
    };
    // Rows with the same scene and way differ only in their flags, and so pin down how the way
    // chooses. s308 rests on 309 with no flag, 310 with kostUsed and 311 with
    // tarakanssobachkoisieden as well; that second flag alone still gives 309, so it counts only
    // together with kostUsed.
    const Case cases[] = {
        {"the locked door",                 {},                                       326, s326,   327},
        {"the opened door",                 {keyUsed},                                326, s326,   333},
        {"the hungry dog",                  {},                                       308, s308,   309},
        {"the dog with its bone",           {kostUsed},                               308, s308,   310},
        {"the dog gone",                    {kostUsed, tarakanssobachkoisieden},      308, s308,   311},
        {"the whistle alone does not pass", {tarakanssobachkoisieden},                308, s308,   309},
        {"the water socket empty",          {},                                       331, s2_331, 337},
        {"the water head placed",           {golovavodapostavln},                     331, s2_331, 338},
        {"the fire socket empty",           {},                                       331, s3_331, 339},
        {"the fire head placed",            {golovaogonpostavln},                     331, s3_331, 340},
        {"one head: back to the sockets",   {golovavodapostavln},                     338, s338,   331},
        {"both heads: the gate",            {golovavodapostavln, golovaogonpostavln}, 338, s338,   341},
        {"one head: back from the fire",    {golovaogonpostavln},                     340, s340,   331},
        {"both heads from the fire",        {golovavodapostavln, golovaogonpostavln}, 340, s340,   341},
        {"the record not played",           {},                                       245, s3_245, 292},
        {"the record played",               {musicvinylUsed},                         245, s3_245, 297},
        {"both ways back to 215",           {},                                       245, s2_245, 215},
        {"the jaw shut",                    {},                                       498, s2_498, 457},
        {"the jaw opened",                  {lomUsed},                                498, s2_498, 497},
        {"the jaw's walk round",            {},                                       457, s457,   457},
        {"the fire unlit",                  {},                                       938, s938,   440},
        {"the fire lit",                    {drovagoryat},                            939, s939,   445},
        {"the potion not brewed",           {},                                       445, s445,   443},
        {"the potion brewed",               {zelyesvareno},                           445, s445,   531},
        {"the lamp dark",                   {},                                       417, s4_417, 512},
        {"the lamp lit",                    {lampochkaUsed},                          417, s4_417, 513},
        {"the bulb's place",                {},                                       516, s2_516, 517},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ep3Run run;
        run.start();
        // The flags are set before entering, so the arrival on the scene sees them as well as the
        // tap.
        for (ep3::Flag f : c.done) run.set(f);
        run.enter(c.scene);
        run.tap(c.way);
        EXPECT_EQ(run.m.state.frame, c.rest);
    }
}

TEST(Ep3Pot, OffersThePotOrItsLadderNeverBoth) {
    for (bool watered : {false, true}) {
        SCOPED_TRACE(watered);
        Ep3Run run;
        run.start();
        // One flag decides both sides: while gorshokPolit is false only gorshokBtn can be tapped;
        // once it is true, lstncaBtn takes over and the lstnca object appears with it.
        run.set(gorshokPolit, watered);
        run.enter(311);
        EXPECT_EQ(run.tappable(gorshokBtn), !watered);
        EXPECT_EQ(run.tappable(lstncaBtn), watered);
        EXPECT_EQ(run.shown(lstnca), watered);
    }
}

// The frog takes a held butterfly each time while it has no firefly, and gives it back on the way to 520.
TEST(Ep3Frog, TakesTheButterflyEachTimeUntilItHasTheFirefly) {
    Ep3Run run;
    run.start();
    run.host.achievementsFail = true;  // a failing report changes nothing
    run.set(babochka);
    run.show(babochkaInv);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        run.enter(381);
        // The jump and the resting frame are checked apart, because the resting frame alone does
        // not tell the ways apart: the animation from 618 ends on 516, where the plain way below
        // ends too.
        EXPECT_EQ(run.jumpOf(s381), 618);  // the frog's animation
        EXPECT_EQ(run.m.state.frame, 516);
        EXPECT_FALSE(run.shown(babochkaInv));
        // The report is made again on each round, although the host refuses it every time.
        EXPECT_EQ(run.count("getAchi ep3frog"), time);
        // Leads back to the frog's scene. The way to 520 then shows the slot again, so the second
        // round begins with the butterfly held, as the first did, without any setup of its own.
        run.tap(s516);
        EXPECT_EQ(run.jumpOf(s3_381), 1214);  // given back at 1239 on the way
        EXPECT_EQ(run.m.state.frame, 520);
        EXPECT_TRUE(run.shown(babochkaInv));
    }
    // One entry for each of the two refused reports, and no other error from either round.
    EXPECT_EQ(run.errors(), std::vector<std::string>(2, "err:no games service"));

    struct Case {
        const char* why;
        bool fireflyIn, held;
    };
    // Each row breaks one of the two conditions for the frog's animation: the frog already has the
    // firefly, or the slot is not shown. The tap then still rests on 516, but the slot keeps its
    // value and nothing is reported.
    for (const Case c : {
             Case{"the firefly in the frog", true,  true },
             Case{"no butterfly held",       false, false}
    }) {
        SCOPED_TRACE(c.why);
        Ep3Run other;
        other.start();
        other.set(svetlyakvlyaguhe, c.fireflyIn);
        other.show(babochkaInv, c.held);
        other.enter(381);
        other.tap(s381);
        EXPECT_EQ(other.m.state.frame, 516);
        EXPECT_EQ(other.shown(babochkaInv), c.held);
        EXPECT_EQ(other.count("getAchi ep3frog"), 0);
    }
}

TEST(Ep3Frog, TheWaysFromItsSceneBringTheButterflyBackWhileNotInTheJar) {
    struct Case {
        const char* what;
        bool caught, inJar, held, fireflyIn;
        ep3::Obj way;
        int rest;
        bool heldAfter;
    };
    // On the ways to 366 and 520 the slot ends up shown exactly when the butterfly was caught and
    // is not in the jar, whether or not it was held before. With the firefly in the frog, s3_381
    // rests on 524 instead and the slot stays hidden.
    const Case cases[] = {
        {"to 366, caught and taken",  true,  false, false, false, s2_381, 366, true },
        {"to 366, caught and held",   true,  false, true,  false, s2_381, 366, true },
        {"to 366, in the jar",        true,  true,  false, false, s2_381, 366, false},
        {"to 366, never caught",      false, false, false, false, s2_381, 366, false},
        {"to 520, taken by the frog", true,  false, false, false, s3_381, 520, true },
        {"to 520, held",              true,  false, true,  false, s3_381, 520, true },
        {"to 520, in the jar",        true,  true,  false, false, s3_381, 520, false},
        {"to 524, the frog asleep",   true,  false, false, true,  s3_381, 524, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ep3Run run;
        run.start();
        run.set(babochka, c.caught);
        run.set(babochkavbanke, c.inJar);
        run.set(svetlyakvlyaguhe, c.fireflyIn);
        run.show(babochkaInv, c.held);
        run.enter(381);
        run.tap(c.way);
        EXPECT_EQ(run.m.state.frame, c.rest);
        EXPECT_EQ(run.shown(babochkaInv), c.heldAfter);
    }
}

TEST(Ep3Cauldron, TheSecondOfToothAndShellBrewsThePotion) {
    struct Case {
        ep3::Obj first, second;
    };
    // Both orders are played, since neither item has a fixed turn: whichever goes in second must
    // brew the potion.
    for (const Case c : {
             Case{zubBtn,      rakushkaBtn},
             Case{rakushkaBtn, zubBtn     }
    }) {
        SCOPED_TRACE(c.first == zubBtn ? "tooth first" : "shell first");
        Ep3Run run;
        run.start();
        // Showing the two slots is all the setup; the pickup flags of the tooth and the shell stay
        // clear.
        run.show(zubInv);
        run.show(rakushkaInv);
        run.enter(443);
        run.tap(c.first);
        EXPECT_EQ(run.m.state.frame, 443);
        EXPECT_FALSE(run.has(zelyesvareno));
        EXPECT_FALSE(run.shown(c.first));
        // Only the number is checked, as the item left depends on the order: with the tooth first
        // it is the shell, and the other way round.
        EXPECT_EQ(run.held().size(), 1u);
        run.tap(c.second);
        EXPECT_EQ(run.m.state.frame, 531);
        EXPECT_TRUE(run.has(zelyesvareno));
        EXPECT_TRUE(run.has(zubUsed));
        EXPECT_TRUE(run.has(rakushkaUsed));
        EXPECT_EQ(run.held(), std::vector<std::string>{});
    }
}

TEST(Ep3Vial, FilledOnThePotionItStartsTheEndingFromThePool) {
    Ep3Run run;
    run.start();
    // The same button does different work by scene: on 531 it fills the vial, and on 528 it starts
    // the ending. With no vial held, 528 must not offer it.
    run.enter(528);
    EXPECT_FALSE(run.tappable(sklyankaBtn));
    run.show(sklyankaInv);
    run.enter(531);
    run.tap(sklyankaBtn);
    EXPECT_EQ(run.m.state.frame, 531);
    // Filling swaps the slots: sklyankaInv is gone and sklyankafullInv is the only item held.
    EXPECT_EQ(run.held(), std::vector<std::string>{"sklyankafullInv"});
    EXPECT_TRUE(run.has(sklyankafull));

    // the slot is what counts: a resume with the full vial's slot shown and its flag clear offers the ending
    run.set(sklyankafull, false);
    // The flag is cleared before this arrival and the save is made after it, so the store holds
    // 528 with the slot shown and the flag false.
    run.enter(528);
    run.autosave();
    Ep3Run later(run.dir.path);
    later.start(true);
    ASSERT_EQ(later.m.state.frame, 528);
    later.tap(sklyankaBtn);
    EXPECT_EQ(later.m.state.frame, 1637);
}

TEST(Ep3End, TheLastStopFinishesTheEpisodeOnceStopped) {
    Ep3Run run;
    run.start();
    run.enter(2176);
    run.tap(s2176);
    EXPECT_EQ(run.m.state.frame, 2551);
    EXPECT_FALSE(run.m.state.playing);
    EXPECT_EQ(run.count("finished"), 1);
    // The machine keeps being ticked while it stands on the last frame. The count has to stay at
    // 1, so finishing is tied to coming to the stop and not repeated for each tick spent there.
    for (int i = 0; i < 100; ++i) run.m.tick();
    EXPECT_EQ(run.count("finished"), 1);
}

TEST(Ep3Pickups, EachGivesItsItemWithTheShuffleAndNoClick) {
    struct Case {
        int scene;
        ep3::Obj button;
        ep3::Flag flag;
        ep3::Obj slot;
    };
    // Scenes 285 and 390 each have two rows: taking the first item there must leave the second
    // still on offer when the scene is entered again.
    const Case cases[] = {
        {190, perchatkiBtn,     perchatki,     perchatkiInv    },
        {259, fireHeadBtn,      fireHead,      fireHeadInv     },
        {277, rastnlstnicaBtn,  rastnlstnica,  rastnlstnicaInv },
        {285, smilBtn,          smil,          smilInv         },
        {285, birdheaddBtn,     birdhead,      birdheaddInv    },
        {288, coinBtn,          coin,          coinInv         },
        {291, musicvinylBtn,    musicvinyl,    musicvinylInv   },
        {296, kostBtn,          kost,          kostInv         },
        {313, keyBtn,           key,           keyInv          },
        {316, richagBtn,        richag,        richagInv       },
        {328, golovavodnayaBtn, golovavodnaya, golovavodnayaInv},
        {336, plugBtn,          plug,          plugInv         },
        {390, lomBtn,           lom,           lomInv          },
        {390, bankaBtn390,      banka,         bankaInv        },
        {393, rakushkaBtn,      rakushka,      rakushkaInv     },
        {499, zubBtn,           zub,           zubInv          },
        {517, lampochkaBtn,     lampochka,     lampochkaInv    },
        {518, sachokBtn,        sachok,        sachokInv       },
        {521, faklBtn,          fakel,         fakelInv        },
        {523, svetlyakBtn,      svetlyak,      svetlyakInv     },
        {527, toplivoBtn,       toplivo,       toplivoInv      },
        {530, sklyankaBtn,      sklyanka,      sklyankaInv     },
        {936, svistockBtn,      svistock,      svistockInv     },
    };
    // One play serves all the rows, so flags and slots pile up and each later pickup is made with
    // the earlier items held.
    Ep3Run run;
    run.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(run.name(c.button) + " on " + std::to_string(c.scene));
        run.enter(c.scene);
        // Cleared between the arrival and the tap, so that sounds made on entering do not count as
        // the pickup's.
        run.audio.clear();
        run.tap(c.button);
        EXPECT_EQ(run.m.state.frame, c.scene);
        EXPECT_TRUE(run.has(c.flag));
        EXPECT_TRUE(run.shown(c.slot));
        EXPECT_FALSE(run.shown(c.button));
        EXPECT_EQ(run.audio.played(),
                  std::vector<std::string>{"shorh_snd"});  // the dispatcher's click is not
        run.enter(c.scene);                                // back later: the item is not offered again
        EXPECT_FALSE(run.tappable(c.button));
    }
    // Every scene of the table is entered at least twice in this play, yet the achievement must be
    // reported only once.
    EXPECT_EQ(run.count("getAchi ep3sleep"), 1);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace mirlox
