// Every walkthrough played in-process by the session the headless game plays, with `describe` and `where`
// asked after every command (on every screen, overlay and view it rests on, and on the moments between): each
// thing has a role of the look's list and a path of its own that `where` finds at the box described, and the
// game prints what the walkthrough's expected files hold, as if nothing had been asked.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "walkthrough_game.h"

namespace mirlox {
namespace {

// What the screen shows now: its description answers as `describe` and as `where` say it. A screen at rest
// shows something.
void checkScreen(Game& game, const std::string& where) {
    SCOPED_TRACE(where);
    Stage& stage = game.session.platform().stage;
    ScreenDescription d = game.session.describe();
    if (game.atRest()) {
        ASSERT_FALSE(d.things.empty());
    }

    std::size_t from = game.printed.text().size();
    game.runner.runLine("describe");
    std::set<std::string> paths;
    for (const DescribedThing& t : d.things) {
        SCOPED_TRACE(t.path);
        EXPECT_NE(t.role, Role::None);
        EXPECT_FALSE(roleWord(t.role).empty()) << "a role of the list in roles.def";
        EXPECT_TRUE(paths.insert(t.path).second) << "a path of its own";
        EXPECT_EQ(wordsOf(t.path).size(), 1u) << "one word, as `tap` takes it";
        EXPECT_EQ(stage.findPath(t.path), t.object) << "`tap` finds it by its path";
        game.runner.runLine("where " + t.path);
    }
    for (const DescribedText& t : d.texts) EXPECT_TRUE(t.path.empty() || paths.count(t.path)) << t.path;

    std::vector<std::string> said;  // without a log line another thread may have put between them
    for (const std::string& line : game.printedSince(from))
        if (line.rfind("describe ", 0) == 0 || line.rfind("where ", 0) == 0) said.push_back(line);
    ASSERT_EQ(said.size(), d.things.size() + 1);
    EXPECT_EQ(said[0],
              "describe " + toJson(d).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    for (std::size_t i = 0; i < d.things.size(); ++i) {
        const Rect& b = d.things[i].box;
        std::ostringstream box;
        box << "where " << d.things[i].path << " " << std::lround(b.x) << " " << std::lround(b.y) << " "
            << std::lround(b.w) << " " << std::lround(b.h);
        EXPECT_EQ(said[i + 1], box.str());
    }
}

class Walkthrough : public ::testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, DescribesTheScreenAfterEveryCommandAndPlaysAsItsExpectedOutputSays) {
    const std::filesystem::path dir = MIRLOX_WALKTHROUGHS;
    Script script(dir / (GetParam() + ".play"));
    Scratch folder(GetParam());
    if (!script.finished.empty()) finishEpisodes(folder, script.finished);

    std::vector<std::string> out;
    std::string err;
    {
        Game game(folder, script.extra);
        for (std::size_t i = 0; i < script.lines.size(); ++i) {
            if (!game.runner.runLine(script.lines[i])) break;
            // every command: a resting screen, an overlay, a view, and the moments between them
            checkScreen(game, "line " + std::to_string(i + 1) + ": " + script.lines[i]);
            if (HasFatalFailure()) return;
        }
        game.runner.runLine("quit");  // the end of the script ends the run as quit does
        for (const std::string& line : game.printedSince(0))
            if (line.rfind("describe ", 0) != 0 && line.rfind("where ", 0) != 0) out.push_back(line);
        err = game.err.str();
    }
    // what the game prints of its own is what it prints when nothing is asked
    EXPECT_EQ(out, linesOf(readAll(dir / (GetParam() + ".out"))));
    EXPECT_EQ(err, readAll(dir / (GetParam() + ".err")));
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, Walkthrough, ::testing::ValuesIn(walkthroughs()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mirlox
