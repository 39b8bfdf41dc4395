// The runner driving a small stage of its own: taps by path, time, settling, state, errors, the end.
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "test_platform.h"

namespace mirlox {
namespace {

// A stage with one clip that plays a few frames and stops, and a button on it.
struct SmallGame : RunTarget {
    // Declared ahead of the clip and the trace because the constructor puts the clip on this
    // platform's stage; every tick, tap and clock reading of the runner goes through it.
    TestPlatform tp;
    std::shared_ptr<Clip> clip = std::make_shared<Clip>("tl", 20);
    std::vector<std::string> trace;
    bool quitCalled = false, endedFlag = false;

    // Builds the whole course of the game: the clip starts playing, stops on frame 5 where the
    // button is placed, and after a tap plays from 6 until frame 10 stops it again. The tests'
    // expected frames, 5 and then 10, come from these two stops.
    SmallGame() {
        auto btn = std::make_shared<StateButton>("s5");
        btn->tapped.add("t", [this](DisplayObject&) {
            trace.push_back("tap s5");
            clip->playFrom(6);
        });
        clip->place(5, 5, [btn] { return btn; });
        // The two stops are what lets a plain settle end; SettleStopsAtItsLimitAndSaysSo replaces
        // both with empty scripts to take that away.
        clip->setScript(5, [this] { clip->stop(); });
        clip->setScript(10, [this] { clip->stop(); });
        tp.platform.stage.addChild(clip);
        clip->begin();
    }
    Platform& platform() override { return tp.platform; }
    void backKey() override { trace.push_back("back"); }
    void focusLost() override { trace.push_back("focus lost"); }
    void focusGained() override { trace.push_back("focus gained"); }
    void quit() override { quitCalled = true; }
    bool ended() const override { return endedFlag; }
    // Rest means only that the clip has stopped, so a settle ends on the frame whose script called
    // stop.
    bool atRest() override { return !clip->isPlaying(); }
    nlohmann::json state() override {
        return {
            {"frame",   clip->currentFrame()},
            {"playing", clip->isPlaying()   }
        };
    }
};

// Each test gets a new game and empty streams. The runner comes last among the members because it
// is built from the three above it, and members are initialised in the order they are declared.
struct RunnerTest : ::testing::Test {
    SmallGame game;
    std::ostringstream out, err;
    ScriptRunner runner{game, out, err};
    // Hands over the whole script as one input, so the end of the text is also the end of the run.
    // Tests that must change the game between two commands call runner.runLine instead.
    void run(const std::string& script) {
        std::istringstream in(script);
        runner.run(in);
    }
};

TEST_F(RunnerTest, AScriptPlaysTheStageAndPrintsItsState) {
    run("# walk to the button\n"
        "settle\n"
        "state\n"
        "tap s5\n"
        "settle\n"
        "state\n");
    // The JSON is compact and its keys are sorted, as nlohmann::json does by default, so the
    // comparison can be made on the exact text.
    EXPECT_EQ(out.str(), "state {\"frame\":5,\"playing\":false}\nstate {\"frame\":10,\"playing\":false}\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(game.trace, std::vector<std::string>{"tap s5"});
    EXPECT_TRUE(game.quitCalled);  // the end of input ends the run as quit does
}

TEST_F(RunnerTest, TimeMovesOnlyByCommandsAndWaitRoundsUp) {
    run("tick 2\nwait 0.1\n");  // 0.1 s at 24 ticks per second is 2.4 ticks: 3
    // Two ticks from the first line and three from the second; rounding the wait down would give
    // 4.
    EXPECT_EQ(game.tp.platform.clock.ticks(), 5);
}

TEST_F(RunnerTest, BadLinesAreRefusedAndTheRunGoesOn) {
    run("dance\ntap nothing_here\ntick x\nback\nfocus lost\nfocus gained\n");
    // One line for each of the three bad commands and none for the good ones. A bad number is
    // answered with the usage text, which also gives the accepted range.
    EXPECT_EQ(err.str(),
              "error: unknown command 'dance'\n"
              "error: no visible object nothing_here\n"
              "error: usage: tick [N] (N from 0 to 10000000)\n");
    // These three came after the bad lines in the script, so their trace proves that the run went
    // on.
    EXPECT_EQ(game.trace, (std::vector<std::string>{"back", "focus lost", "focus gained"}));
}

TEST_F(RunnerTest, HiddenObjectsCannotBeTapped) {
    // The button is only placed on frame 5, so without this settle the tap would fail for want of
    // a button and prove nothing about hidden ones.
    runner.runLine("settle");
    game.clip->child("s5")->visible = false;
    runner.runLine("tap s5");
    EXPECT_NE(err.str().find("error: no visible object s5"), std::string::npos);
    EXPECT_TRUE(game.trace.empty());
}

TEST_F(RunnerTest, DescribeAndWhereSayWhatIsDrawnWithoutMovingTheGame) {
    runner.runLine("settle");
    auto* button = dynamic_cast<StateButton*>(game.clip->child("s5"));
    ASSERT_NE(button, nullptr);
    // Fractions and a size under 44 on purpose, to exercise both growing and rounding. The centre
    // is 30.4, 25.6; a 44 by 44 box around it starts at 8.4, 3.6, which rounds to the 8 4 expected
    // below.
    button->bounds = {10.4, 10.6, 40, 30};
    button->label = "Go";
    std::int64_t ticks = game.tp.platform.clock.ticks();
    run("describe\nwhere s5\nwhere stage/tl/s5\nwhere tl\nwhere nothing\n");
    EXPECT_EQ(game.tp.platform.clock.ticks(), ticks);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    ASSERT_EQ(line.rfind("describe {", 0), 0u) << line;
    // Skips the nine characters of "describe " to leave only the JSON.
    auto d = nlohmann::json::parse(line.substr(9));
    ASSERT_EQ(d["things"].size(), 1u);
    EXPECT_EQ(d["things"][0]["path"], "stage/tl/s5");
    EXPECT_EQ(d["things"][0]["role"], "button");
    EXPECT_EQ(d["things"][0]["tappable"], true);
    // Everything after the first line, so an extra line of output would fail the comparison too. A
    // bare name and a full path must give the same box, while the clip itself and an unknown name
    // both answer none without an error.
    std::string rest((std::istreambuf_iterator<char>(lines)), {});
    EXPECT_EQ(rest, "where s5 8 4 44 44\nwhere stage/tl/s5 8 4 44 44\nwhere tl none\nwhere nothing none\n")
        << "grown to a finger's 44 px on the headless window, under 500 px tall";
    EXPECT_TRUE(game.trace.empty()) << "nothing was tapped";
}

TEST_F(RunnerTest, QuitEndsTheRunAndLaterLinesAreNotRead) {
    run("quit\ntick 100\n");
    EXPECT_TRUE(game.quitCalled);
    // Had the second line been read, the clock would stand at 100.
    EXPECT_EQ(game.tp.platform.clock.ticks(), 0);
}

TEST_F(RunnerTest, SettleStopsAtItsLimitAndSaysSo) {
    // Both stops have to go: either one alone would bring the clip to rest before the 30 ticks are
    // over.
    game.clip->setScript(5, [] {});  // never stops now
    game.clip->setScript(10, [] {});
    run("settle 30\n");
    EXPECT_EQ(game.tp.platform.clock.ticks(), 30);
    EXPECT_EQ(err.str(), "error: not at rest after 30 ticks\n");
}

TEST_F(RunnerTest, TheGameEndingEndsTheRun) {
    // Raises the flag in the middle of the first command. The clock can only stay at 3 if the
    // runner asks ended() after each tick, not once per line, and then leaves the second line
    // unrun.
    game.tp.platform.stage.ticked.add("end", [this] {
        if (game.tp.platform.clock.ticks() == 3) game.endedFlag = true;
    });
    run("tick 10\ntick 10\n");
    EXPECT_EQ(game.tp.platform.clock.ticks(), 3);
    EXPECT_TRUE(game.quitCalled);
}

TEST_F(RunnerTest, AFailureInsideTheGameIsReportedAsTheGameFailing) {
    // Frame 3 is reached within the five ticks, so the exception leaves a frame script while the
    // runner is ticking; its text must end up in the error line.
    game.clip->setScript(3, [] { throw std::runtime_error("boom"); });
    run("tick 5\n");
    EXPECT_TRUE(runner.failed());
    EXPECT_EQ(err.str(), "error: the game failed: boom\n");
}

// A platform whose packages load from their module files, on the loader's own thread.
struct LoadingGame : RunTarget {
    // The loader is built on this platform's queue and log, and plat on the loader, so the three
    // members must keep this order; they are destroyed in reverse.
    TestPlatform tp;
    PackageLoader fromFiles;
    Platform plat;
    explicit LoadingGame(const char* moduleDir)
        : fromFiles(tp.queue, tp.log, {"np1", "np9"}, moduleDir),
          plat(tp.log, tp.audio, tp.stores, tp.queue, fromFiles, tp.platform.services) {}
    Platform& platform() override { return plat; }
    void backKey() override {}
    void focusLost() override {}
    void focusGained() override {}
    void quit() override {}
    bool ended() const override { return false; }
    // The game never has a reason to keep settle waiting, so any tick that settle makes in the
    // test below is due to the pending load.
    bool atRest() override { return true; }
    nlohmann::json state() override { return {}; }
};

TEST(RunnerClock, APackageLoadLandsOnTheNextTickHoweverLongItTakes) {
    const char* bin = std::getenv("MIRLOX_BIN");
    // The variable must name the folder with the module files; without it the test fails instead
    // of being skipped.
    ASSERT_NE(bin, nullptr);
    struct Case {
        const char* package;
        bool found;
    } cases[] = {
        {"np1", true },
        {"np9", false}, // no such module file: the load fails, just as late
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.package);
        LoadingGame game(bin);
        int completions = 0;
        const ModuleInfo* info = nullptr;
        // A null pointer is how the loader tells of a failed load, so the count of completions is
        // kept apart from the result.
        game.fromFiles.load(c.package, [&](const ModuleInfo* loaded) {
            ++completions;
            info = loaded;
        });
        std::ostringstream out, err;
        ScriptRunner runner(game, out, err);
        runner.runLine("settle");
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(info != nullptr, c.found);
        // One tick whatever the real time taken by the loader's thread, so that scripts give the
        // same tick counts on slow and fast machines.
        EXPECT_EQ(game.plat.clock.ticks(), 1);
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace mirlox
