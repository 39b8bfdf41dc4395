// A scripted command line over 64 KiB is refused with one `error: ` line, read through only up to the
// limit, and the game plays on with the next command; on standard input and in a script file alike.
#include <signal.h>

#include <algorithm>

#include "app/commands.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "running_game.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;
using storetest::DataFolder;
using storetest::fileText;

const std::string kRefused = "error: the line is longer than 65536 bytes\n";

TEST(LongLines, ALineOverTheLimitIsRefusedAndThePlayGoesOn) {
    ASSERT_TRUE(fs::exists(game())) << game();
    ASSERT_EQ(kMaxLineBytes, 65536u);
    const std::size_t limit = kMaxLineBytes, huge = 4u << 20;
    struct Case {
        const char* what;
        std::string line;
        bool refused;
    };
    const Case cases[] = {
        {"a comment just at the limit",       "#" + std::string(limit - 1,    'x'),        false},
        {"a tap just at the limit",           "tap " + std::string(limit - 4, 'x'),        false},
        {"a tap one byte over",               "tap " + std::string(limit - 3, 'x'),        true },
        {"a comment one byte over",           "#" + std::string(limit,        'x'),        true },
        {"a 4 MB tap",                        "tap " + std::string(huge,      'x'),        true },
        {"4 MB of blanks",                    std::string(huge,               ' '),        true },
        {"4 MB of control characters",        std::string(huge,               '\x01'),     true },
        {"the limit, then a carriage return", "#" + std::string(limit - 1,    'x') + "\r", false},
    };
    Figures figures("long command lines");
    long refused = 0, runs = 0, mostAbove = 0;
    for (bool fromFile : {false, true}) {
        long atTheLimit = 0;  // the peak memory of a run whose line is at the limit, in kilobytes
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fromFile ? ", in a script" : ", on standard input"));
            DataFolder folder, files;
            // after the last state line the game waits for more input, or ticks on, while its memory is read
            const std::string play = "settle\nstate\n" + c.line + "\nstate\ntap play_btn\nsettle\nstate\n";
            std::vector<std::string> how = {"--headless"};
            if (fromFile) {
                storetest::writeFile(files.path / "play", play + "tick 10000000\n");
                how.insert(how.end(), {"--script", (files.path / "play").string()});
            }
            RunningGame g(folder.path, (files.path / "err").string(), false, {}, how);
            if (!fromFile) g.send(play);
            int states = 0;
            while (states < 3 && g.waitFor("state ")) ++states;
            EXPECT_EQ(states, 3) << "the game did not play on";
            const long peak = g.kilobytes("VmHWM");
            if (fromFile) ::kill(g.pid, SIGTERM);
            const std::string out = g.rest();
            EXPECT_EQ(g.end(), 0);
            ++runs;
            const std::string err = fileText(files.path / "err");
            if (c.refused) {
                EXPECT_EQ(err, kRefused);
                ++refused;
            } else {
                EXPECT_EQ(err.find(kRefused), std::string::npos) << err.substr(0, 200);
            }
            if (!atTheLimit) atTheLimit = peak;
            // a refused line is never held whole: the game holds no more than with a line at the limit
            if (c.line.size() >= huge) {
                EXPECT_LT(peak, atTheLimit + 1024) << "kilobytes";
                mostAbove = std::max(mostAbove, peak - atTheLimit);
            }
        }
    }
    figures.add("runs", runs)
        .add("refused", refused)
        .add("most_kilobytes_above_a_line_at_the_limit", mostAbove);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
