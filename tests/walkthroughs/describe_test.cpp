// Every walkthrough played in-process by the session the headless game plays, with `describe` and `where`
// asked after every command (on every screen, overlay and view it rests on, and on the moments between): each
// thing has a role of the look's list and a path of its own that `where` finds at the box described, and the
// game prints what the walkthrough's expected files hold, as if nothing had been asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_session.h"
#include "app/options.h"
#include "platform/audio/silent_audio.h"
#include "platform/services/browsers.h"

namespace mirlox {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// What the game prints, in the order it prints it: the runner's lines and the log's, from any thread.
class Printed : public std::stringbuf {
  public:
    void line(std::string_view text) {
        std::lock_guard lock(guard);
        whole.append(text).push_back('\n');
    }
    std::string text() {
        std::lock_guard lock(guard);
        return whole;
    }

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard lock(guard);
        whole.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) xsputn(reinterpret_cast<const char*>(&c), 1);
        return c;
    }

  private:
    std::mutex guard;
    std::string whole;
};

// A walkthrough's script and the lines it holds for the harness (see CMakeLists.txt beside it).
struct Script {
    std::vector<std::string> lines;
    std::vector<int> finished;       // "# requires: ep1 ep2 finished"
    std::vector<std::string> extra;  // "# args: --device-arch ARM"

    explicit Script(const std::filesystem::path& play) : lines(linesOf(readAll(play))) {
        for (const std::string& line : lines) {
            if (line.rfind("# requires:", 0) == 0)
                for (const std::string& w : wordsOf(line.substr(11)))
                    if (w.size() == 3 && w.rfind("ep", 0) == 0) finished.push_back(w[2] - '0');
            if (line.rfind("# args:", 0) == 0)
                for (const std::string& w : wordsOf(line.substr(7))) extra.push_back(w);
        }
    }
};

// A saves folder and player settings of its own, gone afterwards.
struct Scratch {
    std::filesystem::path path;
    explicit Scratch(const std::string& name) {
        path = std::filesystem::temp_directory_path() /
               ("mirlox-describe-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "config");
        std::filesystem::create_directories(path / "data");
        setenv("XDG_CONFIG_HOME", (path / "config").c_str(), 1);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// One headless run of the game, as `mirlox --headless --seed 1 --data-dir DIR ARGS` makes it.
struct Game {
    Printed printed;
    std::ostream out{&printed};
    std::ostringstream err;
    Log log{[this](std::string_view line) { printed.line(line); }};
    SilentAudio audio;
    RecordingBrowser browser{log};
    GameSession session;
    ScriptRunner runner{session, out, err};

    static Options optionsFor(const Scratch& folder, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--headless", "--seed", "1", "--data-dir",
                                         (folder.path / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return parseOptions(args).options;
    }
    Game(const Scratch& folder, const std::vector<std::string>& extra)
        : session(optionsFor(folder, extra), log, audio, browser) {}
    ~Game() { session.quit(); }

    bool atRest() { return session.platform().idle() && session.atRest(); }

    // The lines the game printed since `from` (an offset into what it printed).
    std::vector<std::string> printedSince(std::size_t from) { return linesOf(printed.text().substr(from)); }
};

// The progress record with those episodes finished, as the harness writes it before a run.
void finishEpisodes(const Scratch& folder, const std::vector<int>& episodes) {
    {
        Game first(folder, {});
        first.runner.runLine("settle");
    }
    auto record = folder.path / "data" / "mirloxvenda3.json";
    nlohmann::json doc = nlohmann::json::parse(readAll(record));
    for (int no : episodes) doc["savedObject"]["episodes"][no - 1]["finished"] = true;
    std::ofstream(record) << doc.dump();
}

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

std::vector<std::string> walkthroughs() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MIRLOX_WALKTHROUGHS))
        if (entry.path().extension() == ".play") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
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
