// Parsing of scripted-play lines: what is accepted, what is refused and why.
#include "app/commands.h"

#include <gtest/gtest.h>

namespace mirlox {
namespace {

// Each row is parsed on its own and compared in kind, text and both numbers, so a command that
// takes no argument must also leave the text empty and the numbers at 0.
TEST(Commands, WellFormedLinesBecomeCommands) {
    using K = Command::Kind;
    struct Case {
        const char* line;
        K kind;
        std::string text;
        std::int64_t a = 0, b = 0;
    };
    // The rows also pin the defaults and the tolerated spacing: a bare "tick" counts 1 while "tick
    // 0" stays 0, a bare "settle" takes kDefaultSettle, "shot" with "key" sets a to 1, and spaces
    // around the words or a trailing carriage return do not count.
    const Case cases[] = {
        {"tap card3/btn",             K::Tap,         "card3/btn",           0,              0  },
        {"  press   s2_210  ",        K::Press,       "s2_210",              0,              0  },
        {"back",                      K::Back,        "",                    0,              0  },
        {"focus lost",                K::FocusLost,   "",                    0,              0  },
        {"focus gained",              K::FocusGained, "",                    0,              0  },
        {"resize 800 480",            K::Resize,      "",                    800,            480},
        {"tick",                      K::Tick,        "",                    1,              0  },
        {"tick 0",                    K::Tick,        "",                    0,              0  },
        {"tick 41",                   K::Tick,        "",                    41,             0  },
        {"settle",                    K::Settle,      "",                    kDefaultSettle, 0  },
        {"settle 500",                K::Settle,      "",                    500,            0  },
        {"state",                     K::State,       "",                    0,              0  },
        {"hint",                      K::Hint,        "",                    0,              0  },
        {"describe",                  K::Describe,    "",                    0,              0  },
        {"where stage/mm/play_btn#2", K::Where,       "stage/mm/play_btn#2", 0,              0  },
        {"quit\r",                    K::Quit,        "",                    0,              0  },
        {"click 10 20",               K::Click,       "",                    10,             20 },
        {"shot docs/menu.png",        K::Shot,        "docs/menu.png",       0,              0  },
        {"shot key.png key",          K::Shot,        "key.png",             1,              0  },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto parsed = parseCommand(c.line);
        auto* cmd = std::get_if<Command>(&parsed);
        // A refused or skipped line gives null here, and ASSERT leaves the whole test before cmd
        // is dereferenced, so the rows after it are not run.
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(cmd->kind, c.kind);
        EXPECT_EQ(cmd->text, c.text);
        EXPECT_EQ(cmd->a, c.a);
        EXPECT_EQ(cmd->b, c.b);
    }
    // The wait time is a fraction kept in its own field, which the table does not compare.
    // std::get throws if the line was not taken as a command, and that fails the test.
    auto wait = std::get<Command>(parseCommand("wait 1.3"));
    EXPECT_DOUBLE_EQ(wait.seconds, 1.3);
}

TEST(Commands, BlankLinesAndCommentsAreSkipped) {
    // A comment may be indented: "  #tap x" is skipped, not read as a tap.
    for (const char* line : {"", "   ", "\t", "# a comment", "  #tap x"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::holds_alternative<Skip>(parseCommand(line)));
    }
}

TEST(Commands, MalformedLinesAreRefusedWithAReason) {
    // Refused here are unknown or wrongly cased words, missing or surplus arguments, a control
    // character in a name, and numbers out of form or range: "tick 1.5" is not whole, "resize 0
    // 400" has no width, and "wait 1s", "wait 0x10" and "wait +1" are not plain decimals.
    const char* lines[] = {
        "jump 5",           "hint now",       "tap",
        "tap a b",          "back now",       "focus",
        "focus away",       "resize 800",     "resize 0 400",
        "resize -5 400",    "resize 1e3 400", "resize 99999 1",
        "tick -1",          "tick 1.5",       "tick 99999999999",
        "tick 1 2",         "wait",           "wait -1",
        "wait nan",         "wait inf",       "wait 1s",
        "settle x",         "click 1",        "shot",
        "tap a\x01",        "TAP x",          "wait +1",
        "wait 0x10",        "wait 1e",        "shot a.png b",
        "shot a.png key x", "describe all",   "where",
        "where a b",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        auto parsed = parseCommand(line);
        auto* e = std::get_if<ParseError>(&parsed);
        ASSERT_NE(e, nullptr);
        // The wording is left free; a refusal only has to carry some reason.
        EXPECT_FALSE(e->reason.empty());
    }
}

}  // namespace
}  // namespace mirlox
