// Whole plays of episodes 4 and 5, from a fresh start to the end.
#include "walkthrough.h"

#include "ep45_run.h"

namespace mirlox {
namespace {
using enum ep45::Obj;
using enum ep45::Flag;
using ep45::Step;

// Plays each episode from a fresh start to its end and checks the machine after every tap. A Play
// names the part and the function that builds its list of steps; playThrough feeds those taps one
// by one to an Ep45Run, and each tap acts on the state the earlier ones left. So a wrong step
// shows up where it happens, and the two tests at the end check what only a finished play can
// show: host calls, used items, sounds and logged errors.
struct Play {
    const char* part;
    int start;
    std::vector<Step> (*steps)();
};
// The tests pick their play by index, 0 for ep4 and 1 for ep5, so the order of the rows matters.
const Play plays[] = {
    {"ep4", 1454, ep45::ep4Walkthrough},
    {"ep5", 194,  ep45::ep5Walkthrough},
};

// The names that belong to neither episode's play stay false and hidden at every step.
void expectNeverSet(const Ep45Run& run) {
    for (ep45::Flag f : {pepper,
                         lopatadlyarobota,
                         lampochka,
                         maska,
                         bumagasdveryu,
                         chelustvstavnaya,
                         trubkatelefona,
                         banka,
                         pchela,
                         korona,
                         viveska,
                         pauknapalke,
                         kley,
                         maskarobota,
                         zakritieglaza,
                         luna,
                         pepperUsed,
                         paswordUsed,
                         bumagaskuskomdveriUsed,
                         chanel1,
                         chanel2,
                         chanel3,
                         chanel0,
                         babochkaomnonom,
                         lampochkaUsed,
                         maskaUsed,
                         chelustvstavnayaUsed,
                         trubkatelefonaUsed,
                         bankaUsed,
                         pchelaUsed,
                         koronaUsed,
                         viveskaUsed,
                         kleyUsed,
                         pauknapalkeUsed,
                         zvezdaupala,
                         pillsUsed,
                         amuletUsedd,
                         lunavolduUsed,
                         pticuvzyal})
        EXPECT_FALSE(run.has(f)) << ep45::flagNames[static_cast<std::size_t>(f)];
    for (ep45::Obj o : {lampochkaInv, viveskaInv, zakritieglazaInv})
        EXPECT_FALSE(run.shown(o)) << run.name(o);
}

// An ASSERT here leaves only this function: the calling test goes on to its closing checks, which
// then fail as well, so read the first failure.
void playThrough(Ep45Run& run, const Play& p) {
    int step = 0;
    for (const Step& s : p.steps()) {
        // The text is built before the tap, so it names the frame the tap was made on. Steps count
        // from 0: step 0 of ep4 taps s1454 on 1454 and must rest on 1472.
        SCOPED_TRACE(std::string(p.part) + " step " + std::to_string(step++) + ": " + run.name(s.tap) +
                     " on " + std::to_string(run.m.state.frame));
        run.tap(s.tap);
        ASSERT_EQ(run.m.state.frame, s.rest);
        expectNeverSet(run);
    }
}

TEST(Ep45Walkthrough, Episode4PlaysFromTheIntroToTheEnd) {
    Ep45Run run;
    run.start("ep4");
    EXPECT_EQ(run.m.state.frame, 1454);  // the intro's first stop
    playThrough(run, plays[0]);
    EXPECT_FALSE(run.m.state.playing);
    // The whole list is compared, so a repeated, extra or reordered host call fails too.
    EXPECT_EQ(run.host.calls,
              (std::vector<std::string>{"loadSave", "getAchi ep4hand", "getAchi ep4cat", "finished"}));
    EXPECT_TRUE(run.has(fariUsed));
    EXPECT_EQ(run.m.view().held, std::vector<std::string>{});  // every item of the episode is used
    EXPECT_EQ(run.played("final_snd"), 1);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST(Ep45Walkthrough, Episode5PlaysFromItsFirstSceneToTheEnd) {
    Ep45Run run;
    run.start("ep5");
    EXPECT_EQ(run.m.state.frame, 194);
    playThrough(run, plays[1]);
    EXPECT_FALSE(run.m.state.playing);
    EXPECT_EQ(run.host.calls,
              (std::vector<std::string>{"loadSave", "getAchi ep5winter", "getAchi ep5wakeup", "finished"}));
    EXPECT_TRUE(run.has(tarakaniyusUsed));
    EXPECT_EQ(run.m.view().held, std::vector<std::string>{});  // the amulet's slot went at 1176
    EXPECT_EQ(run.played("final_snd"), 1);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace mirlox
