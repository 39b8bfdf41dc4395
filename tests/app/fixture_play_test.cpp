// Scripted play of the whole shell with the runtime's fixture package standing in for episode 1: from the
// card to the game screen, taps, leaving, resuming from the autosave, finishing back on the selection screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "episode_runtime/fixture/fixture.h"
#include "episodes/package_module.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox {
namespace {

PackageContent fixtureContent() { return fixture::content(); }

// The shell on a test platform whose only package, "np1", is the fixture; what the headless game drives.
struct ShellWithFixture : RunTarget {
    TestPlatform tp;
    std::shared_ptr<GameShell> shell;

    ShellWithFixture() {
        static constexpr ModuleInfo np1 = packageModule<&fixtureContent>("np1");
        tp.registry.add(&np1);
        shell = std::make_shared<GameShell>(tp.platform, ShellSettings{});
        shell->start();
    }
    ~ShellWithFixture() override { tp.platform.stage.removeChild(*shell); }

    Platform& platform() override { return tp.platform; }
    void backKey() override { tp.lifecycle.reportBackKey(); }
    void focusLost() override { tp.lifecycle.reportFocusLost(); }
    void focusGained() override { tp.lifecycle.reportFocusGained(); }
    void quit() override {
        if (!tp.lifecycle.exitRequested()) tp.lifecycle.exitApplication();
        tp.stores.waitIdle();
    }
    bool ended() const override { return tp.lifecycle.exitRequested(); }
    bool atRest() override {
        Episode* e = shell->episodeOnScreen();
        return shell->atRest() && (!e || e->view().atRest);
    }
    nlohmann::json state() override {
        nlohmann::json s{
            {"window",   shell->currentWindow },
            {"overlays", shell->openOverlays()}
        };
        if (Episode* e = shell->episodeOnScreen()) {
            EpisodeView v = e->view();
            s.update({
                {"frame",    v.frame   },
                {"playing",  v.playing },
                {"tappable", v.tappable},
                {"held",     v.held    }
            });
        } else {
            s.update({
                {"frame",    nullptr                },
                {"playing",  nullptr                },
                {"tappable", nlohmann::json::array()},
                {"held",     nlohmann::json::array()}
            });
        }
        return s;
    }

    // What a store holds on disk.
    Value stored(const std::string& store, const std::string& key) {
        tp.stores.waitIdle();
        std::ifstream file(tp.dir.path / (store + ".json"));
        Value doc = Value::parse(file, nullptr, false);
        return doc.is_object() && doc.contains(key) ? doc[key] : Value();
    }
};

// Runs the script line by line into one transcript: the game's log as it writes it, then what the line
// printed.
struct Play {
    ShellWithFixture game;
    std::ostringstream out, err;
    ScriptRunner runner{game, out, err};
    std::vector<std::string> transcript;
    std::size_t logSeen = 0;

    void run(const std::string& script) {
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            runner.runLine(line);
            for (; logSeen < game.tp.lines.size(); ++logSeen) transcript.push_back(game.tp.lines[logSeen]);
            std::istringstream printed(out.str());
            for (std::string l; std::getline(printed, l);) transcript.push_back(l);
            out.str("");
        }
    }
};

TEST(FixturePlay, FromTheCardThroughLeavingAndResumingToTheFinish) {
    Play play;
    // Frames of the fixture: 2 asks for the how-to and plays on into the hall (3); s3 opens the door (5-7);
    // s7 goes through 8 to the trap (10); hall leads to 11 and from there plays on into the finish (12).
    play.run(R"(settle
tap mm_mc_6/play_btn
settle
tap lvl_mc_11/play_btn
settle
state
tap howtomc/close_btn
tap keyBtn
state
tap s3
settle
state
tap s7
settle
state
wait 2
tap side_mc_3/opt_btn
tap menumc/menu_btn
settle
state
)");
    EXPECT_EQ(play.err.str(), "");
    const std::vector<std::string> first = {
        R"(state {"frame":3,"held":[],"overlays":["howtomc"],"playing":false,"tappable":["keyBtn","s3","s2_3"],"window":"game"})",
        R"(state {"frame":3,"held":["keyInv"],"overlays":[],"playing":false,"tappable":["s3","s2_3"],"window":"game"})",
        "CLICKED s33",
        R"(state {"frame":7,"held":["keyInv"],"overlays":[],"playing":false,"tappable":["doorBtn","s7"],"window":"game"})",
        "CLICKED s77",
        R"(state {"frame":10,"held":["keyInv"],"overlays":[],"playing":false,"tappable":["trap","hall","s10"],"window":"game"})",
        R"(state {"frame":null,"held":[],"overlays":[],"playing":null,"tappable":[],"window":"lvl"})",
    };
    EXPECT_EQ(play.transcript, first);
    EXPECT_EQ(play.game.stored("fixturestore", "goTo"), 10)
        << "written when it was left: the next play resumes there";
    EXPECT_EQ(play.game.stored("mirloxvenda3", "savedObject")["episodes"][0]["save"], true);
    EXPECT_TRUE(play.game.shell->episodeLoaders.at("np1")) << "the package stays cached";

    play.transcript.clear();
    play.game.tp.audio.clear();
    play.run(R"(tap lvl_mc_11/play_btn
settle
state
tap hall
settle
state
tap hall
wait 1
)");
    DisplayObject* mark = play.game.tp.platform.stage.findPath("lvl_mc_11/card1/finished_mc");
    ASSERT_NE(mark, nullptr) << "the finish leads back to the selection screen";
    EXPECT_GT(mark->scaleX, 1.5) << "the finished mark grows";
    play.run("settle\nstate\n");
    EXPECT_EQ(play.err.str(), "");
    const std::vector<std::string> second = {
        R"(state {"frame":10,"held":["keyInv"],"overlays":[],"playing":false,"tappable":["trap","hall","s10"],"window":"game"})",
        "CLICKED hall10",
        R"(state {"frame":11,"held":["keyInv"],"overlays":[],"playing":false,"tappable":["hall"],"window":"game"})",
        "CLICKED hall11",
        "ACHIVEMENT: ep1ok",
        "Not signed in!",
        "not logged in!",
        R"(state {"frame":null,"held":[],"overlays":[],"playing":null,"tappable":[],"window":"lvl"})",
    };
    EXPECT_EQ(play.transcript, second);

    // Back on the selection screen: the finish is celebrated and the row slides on to episode 2.
    Value episode1 = play.game.stored("mirloxvenda3", "savedObject")["episodes"][0];
    EXPECT_EQ(episode1["finished"], true);
    EXPECT_EQ(episode1["save"], false);
    std::vector<std::string> cues = play.game.tp.audio.played();
    auto complete = std::find(cues.begin(), cues.end(), "sss_complete");
    ASSERT_NE(complete, cues.end()) << "the finish animation's cue";
    EXPECT_NE(std::find(complete, cues.end(), "sss_select"), cues.end()) << "then the slide selects card 2";
    Stage& stage = play.game.tp.platform.stage;
    EXPECT_EQ(play.game.shell->gameDat.selectedEpisode, 2);
    EXPECT_DOUBLE_EQ(stage.findPath("lvl_mc_11/card2")->x, 150);
    mark = stage.findPath("lvl_mc_11/card1/finished_mc");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->visible);
    EXPECT_DOUBLE_EQ(mark->scaleX, 1) << "grown and shrunk back";
}

}  // namespace
}  // namespace mirlox
