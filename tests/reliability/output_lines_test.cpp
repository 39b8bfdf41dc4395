// What the game writes cannot be turned against its reader: every line is written whole, whichever thread
// writes it, and outside text in a log line is escaped and cut.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/script_runner.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "shell/settings.h"
#include "test_platform.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

// True when a line holds a character a terminal might act on. Tabs and newlines count too, so a
// log line that passes is one plain line.
bool hasControl(const std::string& line) {
    // The bytes are read as unsigned: as signed chars, those of "кириллица" would be negative and
    // so pass for control characters.
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7F) return true;
    // This is U+009B in UTF-8, the one-character form of ESC [. A lone 0x9B byte is not searched
    // for, since it also occurs inside ordinary letters.
    return line.find("\xC2\x9B") != std::string::npos;
}

TEST(OutputLines, OutsideTextIsEscapedAndCut) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;  // quoted(text), or "" when only its bounds are checked
    };
    // clang-format off
    const Case cases[] = {
        {"plain", "np1", "\"np1\""},
        {"a terminal escape", "\x1b[2J\x1b]0;x\x07", "\"\\x1B[2J\\x1B]0;x\\x07\""},
        {"a C1 control", "a\xC2\x9B" "2Jb", "\"a\\u009B2Jb\""},
        {"quotes and backslashes", "say \"\\\"", "\"say \\\"\\\\\\\"\""},
        {"letters beyond ASCII", "кириллица", "\"кириллица\""},
        {"ten megabytes", std::string(10'000'000, '\x1b'), ""},
        {"cut inside a letter", std::string(199, 'a') + "é", "\"" + std::string(199, 'a') + "...(cut, 201 bytes in all)\""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the last case 199 letters and the two bytes of é make 201 bytes. A cut after byte 200
        // would leave half of é, so the expected text stops after 199 and still reports 201.
        const std::string shown = quotedText(c.text);
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_FALSE(hasControl(shown));
        // Ten million escape bytes would grow to forty million characters as \x1B, so this bound
        // holds only if the text is cut.
        EXPECT_LT(shown.size(), 1000u);
    }
    // A whole log line is bounded and escaped too, whoever forgot to quote.
    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    log.line("tap " + std::string(10'000'000, 'p') + "\x1b[31m");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), Log::maxLine + 100);
    // The count is of the raw text before escaping: 4 bytes of "tap ", 10,000,000 letters and 5
    // bytes of colour code.
    EXPECT_NE(lines[0].find("10000009 bytes in all"), std::string::npos);
}

TEST(OutputLines, HostileSettingsKeysMakeShortPlainLines) {
    storetest::DataFolder folder;
    const fs::path shipped = folder.path / "settings.json";
    const Value settings = {
        {"playGames", {{"\x1b]0;owned\x07" + std::string(1'000'000, 'k'), "id"}, {"\x1b[2J", 5}}}
    };
    // dump() writes control characters as JSON escapes, so the file is valid and the raw
    // characters come back only when it is parsed.
    storetest::writeFile(shipped, settings.dump());
    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    loadSettings(shipped, {}, log);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_FALSE(hasControl(line)) << line;
        EXPECT_LT(line.size(), 400u + shipped.string().size());
    }
}

// A game for the runner: `state` prints a long object while other threads log.
struct StateTarget : RunTarget {
    TestPlatform tp;
    Platform& platform() override { return tp.platform; }
    void backKey() override {}
    void focusLost() override {}
    void focusGained() override {}
    void quit() override {}
    bool ended() const override { return false; }
    bool atRest() override { return true; }
    // Each name takes 9 bytes with its quotes and comma, so a line has at least 1,800 bytes and a
    // write made in pieces has room to be interrupted.
    nlohmann::json state() override {
        return {
            {"window",                      "game"   },
            { "tappable", std::vector<std::string>(200, "s5_210")}
        };
    }
};

TEST(OutputLines, StateLinesAndLogLinesFromOtherThreadsStayWhole) {
    Figures figures("whole output lines");
    storetest::DataFolder folder;
    const fs::path captured = folder.path / "stdout";
    const int states = 2000, logLines = 3000;
    // The child gets its own descriptor table, so pointing its standard output at a file leaves
    // the test program's output alone.
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int fd = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        Log log;  // the game's own log, on standard output
        std::vector<std::thread> writers;
        for (int t = 0; t < 3; ++t)
            writers.emplace_back([&log] {
                for (int i = 0; i < logLines; ++i)
                    log.line(
                        "store mirloxvenda3: mirloxvenda3.json could not be replaced (write: No space left "
                        "on device)");
            });
        StateTarget target;
        std::ostringstream err;
        ScriptRunner runner(target, std::cout, err);
        for (int i = 0; i < states; ++i) runner.runLine("state");
        // The writers use `log` by reference and _exit ends every thread at once, so they must
        // finish first.
        for (auto& w : writers) w.join();
        // _exit runs no destructors and flushes no streams; without this, lines still buffered in
        // std::cout would be lost.
        std::cout.flush();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(captured);
    long stateLines = 0, storeLines = 0, broken = 0;
    for (std::string line; std::getline(in, line);) {
        // "state " is 6 characters long, and the rest must parse as one JSON value, which a line
        // with another spliced into it does not.
        if (line.starts_with("state ") && Value::accept(line.substr(6)))
            ++stateLines;
        else if (line ==
                 "store mirloxvenda3: mirloxvenda3.json could not be replaced (write: No space left on "
                 "device)")
            ++storeLines;
        else
            ++broken;
    }
    // Exact totals catch lines that were lost whole, which `broken` alone would not show.
    EXPECT_EQ(stateLines, states);
    EXPECT_EQ(storeLines, 3 * logLines);
    EXPECT_EQ(broken, 0);
    figures.add("state_lines", stateLines).add("log_lines", storeLines).add("broken", broken);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
