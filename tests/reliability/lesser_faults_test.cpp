// The lesser faults found from outside: analytics over plain HTTP, a `wait` past the tick limit, a folder
// given as the script.
#include <sys/wait.h>

#include "desktop_services/measurement_analytics.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "running_game.h"

namespace mirlox::reliability {
namespace {

// Each case builds its own analytics object on one endpoint and asks `present()` whether it stayed
// on.
TEST(LesserFaults, AnalyticsGoOnlyOverHttpsOrToThisMachine) {
    struct Case {
        const char* endpoint;
        bool on;
    };
    // The two `example.net` hosts begin with an allowed name, so a check that only compared the
    // start of the host would let them through. The last case has no scheme at all.
    const Case cases[] = {
        {"https://www.google-analytics.com/mp/collect", true },
        {"http://127.0.0.1:9/mp/collect",               true },
        {"http://localhost/mp/collect",                 true },
        {"http://www.google-analytics.com/mp/collect",  false},
        {"HTTP://www.google-analytics.com/mp/collect",  false},
        {"ftp://www.google-analytics.com/mp/collect",   false},
        {"http://127.0.0.1.example.net/mp/collect",     false},
        {"http://localhost.example.net/mp/collect",     false},
        {"www.google-analytics.com/mp/collect",         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint);
        KeptLog kept;
        MeasurementSettings settings;
        settings.measurementId = "G-TEST";
        settings.apiSecret = "topsecret";
        settings.endpoint = c.endpoint;
        MeasurementAnalytics analytics(kept.log, settings);
        EXPECT_EQ(analytics.present(), c.on);
        auto lines = kept.taken();
        // An endpoint that is turned down leaves exactly one log line, and an accepted one leaves
        // none.
        EXPECT_EQ(lines.size(), c.on ? 0u : 1u);
        for (const auto& line : lines) EXPECT_EQ(line.find("topsecret"), std::string::npos) << line;
    }
}

// The game run headless on `args`, with `input`: its exit status and standard error.
std::pair<int, std::string> runGame(const std::vector<std::string>& args, const std::string& input) {
    // This one folder serves as the game's data folder and also holds the files for its input and
    // standard error.
    storetest::DataFolder data;
    const fs::path err = data.path / "err", in = data.path / "in";
    storetest::writeFile(in, input);
    pid_t child = ::fork();
    if (child == 0) {
        int i = ::open(in.c_str(), O_RDONLY), e = ::open(err.c_str(), O_WRONLY | O_CREAT, 0600);
        int o = ::open("/dev/null", O_WRONLY);
        ::dup2(i, 0);
        ::dup2(o, 1);
        ::dup2(e, 2);
        // `argv` points into these strings, so the list must be complete before the pointers are
        // taken and must not change until `execv`.
        std::vector<std::string> all = {game().string(), "--headless", "--data-dir", data.path.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Waiting comes before reading `err`, so the text is whole. A status of 127 can mean that
    // `execv` failed, and -1 means the game did not exit by itself.
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, storetest::fileText(err)};
}

TEST(LesserFaults, ScriptedPlayKeepsItsLimits) {
    storetest::DataFolder scripts;
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string said;
    };
    // At 240 ticks per second a wait of 100000 comes to 24000000 ticks, over the 10000000 allowed.
    // That error still ends with status 0, while a folder as the script ends with 2.
    const Case cases[] = {
        {"a wait past the tick limit at 240 ticks per second",
         {"--fps", "240"},
         "wait 100000\nstate\n", 0,
         "error: wait 100000 is more than 10000000 ticks at 240 ticks per second\n"},
        {"a folder as the script",
         {"--script", scripts.path.string()},
         "",                     2,
         "error: the script " + scripts.path.string() + " is a folder\n"           },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto [status, said] = runGame(c.args, c.input);
        EXPECT_EQ(status, c.status);
        // The whole of standard error is compared, so any extra line fails the case too.
        EXPECT_EQ(said, c.said);
    }
}

}  // namespace
}  // namespace mirlox::reliability
