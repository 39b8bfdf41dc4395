/*
 * Checks how parseOptions turns an argument list into options, and which lists it refuses. Every
 * call returns both the options and an error, so the accepting test makes sure there is no error
 * before it reads the fields.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace mirlox {
namespace {

TEST(Options, EveryOptionIsRead) {
    auto r = parseOptions({"--headless", "--script", "play.txt", "--data-dir", "/tmp/saves", "--fps", "60",
                           "--seed", "42", "--device-arch", "ARM", "--speech"});
    ASSERT_FALSE(r.error);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.script, "play.txt");
    EXPECT_EQ(r.options.dataDir, "/tmp/saves");
    EXPECT_EQ(r.options.fps, 60);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_TRUE(r.options.seeded);
    EXPECT_EQ(r.options.deviceArch, "ARM");
    // Parsed apart from the long list above, with --headless beside it because a recording is
    // refused without that.
    EXPECT_EQ(parseOptions({"--headless", "--audio-out", "mix.wav"}).options.audioOut, "mix.wav");
    EXPECT_TRUE(r.options.speech);
    EXPECT_FALSE(parseOptions({}).options.speech) << "speech is off unless asked for";
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);
}

TEST(Options, BadCommandLinesAreRefused) {
    // In order: a rate below the range, a value that is no number, a missing value, a negative
    // seed, another missing value and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--fps",  "0"},
        {"--fps",        "x"},
        {"--fps"},
        {"--seed",  "-1"},
        {"--script"},
        {"--frobnicate"       },
    };
    for (auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_TRUE(parseOptions(args).error);
    }
    // a recording is headless play's (the window plays through its device), and it needs a file name
    const std::vector<std::string> withoutHeadless = {"--audio-out", "mix.wav"};
    const std::vector<std::string> withoutFile = {"--headless", "--audio-out"};
    // An empty name is an argument that is present, so it needs a check of its own beside the
    // missing one.
    const std::vector<std::string> emptyFile = {"--headless", "--audio-out", ""};
    for (const auto* args : {&withoutHeadless, &withoutFile, &emptyFile}) {
        SCOPED_TRACE(args->size());
        EXPECT_TRUE(parseOptions(*args).error);
    }
}

}  // namespace
}  // namespace mirlox
