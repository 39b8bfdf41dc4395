// SIGTERM, SIGINT and SIGHUP end the game as `quit` does, headless and in the window: the stores hold the
// last moves, not the last autosave (up to 40 ticks older).
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "running_game.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;
using storetest::DataFolder;
using storetest::fileText;

// Into episode 1 and two scenes on: the last tap lands fewer than 41 ticks before the end, so the last
// autosave holds an earlier frame than the game stands on.
const char* const kPlay =
    "settle\ntap play_btn\nsettle\ntap card1/btn\nsettle\ntap play_btn\nsettle\n"
    "tap s1054\nsettle\ntap s1072\nsettle\nstate\n";

// The progress stores a game left in `folder`.
std::map<std::string, std::string> progress(const fs::path& folder) {
    std::map<std::string, std::string> stores;
    for (const char* name : {"mirloxvenda3.json", "mirlox1.json"})
        stores[name] = fs::exists(folder / name) ? fileText(folder / name) : "(none)";
    return stores;
}

long countLines(const std::string& text, const std::string& line) {
    long n = 0;
    for (std::size_t at = 0; (at = text.find(line, at)) != std::string::npos; at += line.size()) ++n;
    return n;
}

TEST(EndSignals, EndTheGameAsQuitDoesWithEveryStoreWritten) {
    ASSERT_TRUE(fs::exists(game())) << game();
    DataFolder byQuit;
    {
        RunningGame g(byQuit.path);
        g.send(std::string(kPlay) + "quit\n");
        ASSERT_EQ(g.end(), 0);
    }
    const auto quitLeft = progress(byQuit.path);
    ASSERT_NE(quitLeft.at("mirlox1.json"), "(none)");

    struct Case {
        const char* what;
        int signal;
        bool window;
        const char* then;  // sent after the play, before the signal
    };
    const Case cases[] = {
        {"SIGTERM, headless, waiting for a line", SIGTERM, false, ""               },
        {"SIGINT, headless, waiting for a line",  SIGINT,  false, ""               },
        {"SIGHUP, headless, waiting for a line",  SIGHUP,  false, ""               },
        {"SIGTERM, headless, in a long tick",     SIGTERM, false, "tick 10000000\n"},
        {"SIGTERM, in the window",                SIGTERM, true,  ""               },
        {"SIGINT, in the window",                 SIGINT,  true,  ""               },
        {"SIGHUP, in the window",                 SIGHUP,  true,  ""               },
    };
    Figures figures("end signals");
    long ended = 0, noWindow = 0;
    double slowest = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder, scripts;
        const fs::path script = scripts.path / "play";
        storetest::writeFile(script, kPlay);
        std::vector<std::string> how = {"--headless"};
        if (c.window) how = {"--script", script.string()};
        RunningGame g(folder.path, (scripts.path / "err").string(), false,
                      c.window ? std::function<void()>(inAnOffscreenWindow) : std::function<void()>(), how);
        if (!c.window) g.send(kPlay);
        if (!g.waitFor("state ")) {
            const std::string err = fileText(scripts.path / "err");
            g.end();
            if (c.window && err.find("no window can be opened") != std::string::npos) {
                ++noWindow;  // a build or machine without a window
                continue;
            }
            FAIL() << "the game ended before its state line: " << err;
        }
        g.send(c.then);
        if (*c.then) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto sent = std::chrono::steady_clock::now();
        ::kill(g.pid, c.signal);
        const std::string out = g.rest();
        EXPECT_EQ(g.end(), 0) << "ended by the signal itself";
        slowest =
            std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count());
        EXPECT_EQ(countLines(out, ": the game ends as quit does\n"), 1) << out;
        EXPECT_EQ(progress(folder.path), quitLeft);
        ++ended;
    }
    char time[16];
    std::snprintf(time, sizeof time, "%.2fs", slowest);
    figures.add("signals", ended).add("without_a_window", noWindow).add("slowest_end", time);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
