// What a player hears along the walkthroughs, from the mix `mirlox --headless --audio-out` writes: no peak
// near full scale, the cues that start at a tap on Play, a pickup and a finish, every effect as loud as the
// rest, the music where the rules play it and silence where the switches stop it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/sound_book.h"

namespace mirlox {
namespace {

namespace fs = std::filesystem;

// One headless run of a script with its mix: the `state` objects printed, and the left channel of the WAV.
struct Heard {
    std::vector<nlohmann::json> states;
    std::vector<std::int16_t> samples;
    int rate = 0;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // The last `seconds` of the mix, leaving out the first half second of them (a click's tail).
    std::vector<std::int16_t> lastWait(double seconds) const {
        const std::size_t n = static_cast<std::size_t>((seconds - 0.5) * rate);
        return {samples.end() - static_cast<std::ptrdiff_t>(std::min(n, samples.size())), samples.end()};
    }
};

double dbfs(double fraction) { return fraction > 0 ? 20 * std::log10(fraction) : -200; }

double rmsDb(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t x : s) sum += double(x) * x;
    return s.empty() ? -200 : dbfs(std::sqrt(sum / s.size()) / 32768);
}

double peakDb(const std::vector<std::int16_t>& s) {
    int most = 0;
    for (std::int16_t x : s) most = std::max(most, std::abs(int(x)));
    return dbfs(most / 32768.0);
}

Heard play(const std::string& name, const std::string& script) {
    const fs::path dir =
        fs::temp_directory_path() / ("mirlox-heard-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "config");
    fs::create_directories(dir / "data");
    std::ofstream(dir / "script.play") << script;
    const std::string command = "XDG_CONFIG_HOME=" + (dir / "config").string() + " " MIRLOX_BINARY +
                                " --headless --seed 1 --data-dir " + (dir / "data").string() + " --script " +
                                (dir / "script.play").string() + " --audio-out " +
                                (dir / "mix.wav").string() + " > " + (dir / "out.txt").string() +
                                " 2>/dev/null";
    Heard heard;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);)
        if (line.rfind("state ", 0) == 0) heard.states.push_back(nlohmann::json::parse(line.substr(6)));
    std::ifstream wav(dir / "mix.wav", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(wav)), {});
    fs::remove_all(dir);
    if (bytes.size() < 44) {
        ADD_FAILURE() << "no mix written for " << name;
        return heard;
    }
    auto word = [&](std::size_t at, int size) {
        std::uint32_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return v;
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(word(22, 2), 2u) << "stereo";
    EXPECT_EQ(word(34, 2), 16u) << "16-bit";
    EXPECT_EQ(word(40, 4), bytes.size() - 44) << "the header counts every sample written";
    heard.rate = static_cast<int>(word(24, 4));
    EXPECT_EQ(heard.rate, 48000);
    for (std::size_t at = 44; at + 4 <= bytes.size(); at += 4) {
        heard.samples.push_back(static_cast<std::int16_t>(word(at, 2)));
        EXPECT_EQ(word(at, 2), word(at + 2, 2)) << "the two channels hold the same mix";
        if (word(at, 2) != word(at + 2, 2)) break;
    }
    return heard;
}

std::string walkthrough(const std::string& name) {
    std::ifstream in(fs::path(MIRLOX_WALKTHROUGHS) / (name + ".play"));
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> soundsOf(const nlohmann::json& state) { return state.at("sounds"); }

// `part` stands in `whole` in order, with anything between.
bool inOrder(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    auto at = whole.begin();
    for (const std::string& cue : part) {
        at = std::find(at, whole.end(), cue);
        if (at == whole.end()) return false;
        ++at;
    }
    return true;
}

// The sound each cue plays, by the name the `sounds` key gives it.
std::map<std::string, std::vector<std::string>> cueSounds() {
    std::map<std::string, std::vector<std::string>> sounds;
#define SHELL_CUE(name, sound, secondTake) sounds["shell:" #name] = {sound, secondTake};
#include "shell/shell_cues.def"
#undef SHELL_CUE
#define CUE(name, sound) sounds["episode:" #name] = {sound};
#include "episode_runtime/cues.def"
#undef CUE
    return sounds;
}

bool gains(const nlohmann::json& before, const nlohmann::json& now, const std::string& item) {
    auto holds = [&](const nlohmann::json& state) {
        const auto& held = state.at("held");
        return std::find(held.begin(), held.end(), item) != held.end();
    };
    return !holds(before) && holds(now);
}

class Walkthroughs : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        shell = new Heard(play("shell_screens", walkthrough("shell_screens")));
        ep1 = new Heard(play("ep1", walkthrough("ep1")));
    }
    static void TearDownTestSuite() {
        delete shell;
        delete ep1;
    }
    static Heard* shell;
    static Heard* ep1;
};
Heard* Walkthroughs::shell = nullptr;
Heard* Walkthroughs::ep1 = nullptr;

TEST_F(Walkthroughs, NoSampleReachesMinusOneDbfs) {
    for (const Heard* heard : {shell, ep1}) {
        ASSERT_GT(heard->seconds(), 0.25);
        EXPECT_LT(peakDb(heard->samples), -1.0);
        EXPECT_GT(rmsDb(heard->samples), -40.0) << "and something is heard";
    }
}

TEST_F(Walkthroughs, TheStatesListTheCuesThatStartedSinceTheOneBefore) {
    const auto& states = ep1->states;
    ASSERT_GT(states.size(), 10u);
    struct Moment {
        const char* what;
        const char* from;  // the window the state before shows, and the window this one shows; or
        const char* to;
        const char* item;               // the item this state holds first
        std::vector<std::string> cues;  // in this order, among the cues the state lists
    };
    const Moment moments[] = {
        {"a tap on Play: episode 1 and its music",     "lvl",   "game",  nullptr,    {"shell:play", "episode:music"}         },
        {"a pickup: the jar",                          nullptr, nullptr, "bankaInv", {"episode:shorhsound"}                  },
        {"a pickup: the coin",                         nullptr, nullptr, "coinInv",  {"episode:shorhsound"}                  },
        {"the finish: the last chord, then the motif",
         "game",                                                "lvl",
         nullptr,                                                                    {"episode:finalsound", "shell:complete"}},
    };
    auto isMoment = [](const Moment& m, const nlohmann::json& before, const nlohmann::json& now) {
        if (m.item) return gains(before, now, m.item);
        return before.at("window") == m.from && now.at("window") == m.to;
    };
    const nlohmann::json menu = {
        {"window", "lvl"                  },
        {"held",   nlohmann::json::array()}
    };  // before the first
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.what);
        bool seen = false;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (!isMoment(moment, i == 0 ? menu : states[i - 1], states[i])) continue;
            EXPECT_TRUE(inOrder(soundsOf(states[i]), moment.cues)) << states[i].dump();
            seen = true;
            break;  // the first time: a jar used and filled again comes back without a pickup
        }
        EXPECT_TRUE(seen) << "the walkthrough has such a moment";
    }
    const auto known = cueSounds();
    for (const Heard* heard : {shell, ep1})
        for (const auto& state : heard->states)
            for (const std::string& cue : soundsOf(state))
                EXPECT_TRUE(known.contains(cue))
                    << cue << ": only cues are listed, never an ambience or a motif";
}

TEST_F(Walkthroughs, EveryEffectHeardIsWithin3DbOfTheMedian) {
    SoundBook book;
    const auto sounds = cueSounds();
    std::map<std::string, double> loudnessOf;  // by sound
    for (const Heard* heard : {shell, ep1})
        for (const auto& state : heard->states)
            for (const std::string& cue : soundsOf(state)) {
                if (cue.ends_with(":music")) continue;  // the loops, under the effects
                for (const std::string& sound : sounds.at(cue))
                    if (!sound.empty())
                        loudnessOf[sound] = dbfs(loudness(book.make(sound, 48000).samples, 48000));
            }
    ASSERT_GE(loudnessOf.size(), 6u) << "the walkthroughs play many effects";
    std::vector<double> all;
    for (const auto& [sound, db] : loudnessOf) all.push_back(db);
    std::sort(all.begin(), all.end());
    const double median = all[all.size() / 2];
    for (const auto& [sound, db] : loudnessOf) {
        SCOPED_TRACE(sound);
        EXPECT_NEAR(db, median, 3.0);
    }
}

// Short plays of their own, each ending on a wait of three seconds whose sound is measured.
TEST(Heard, MusicWhereTheRulesPlayItAndSilenceWhereTheSwitchesStopIt) {
    const std::string toEpisodeOne =
        "settle\ntap play_btn\nsettle\ntap card1/btn\nsettle\ntap play_btn\nsettle\n";
    const std::string options = "tap side_mc_3/opt_btn\n";
    struct Case {
        const char* what;
        std::string script;
        bool silent;            // not one sample above zero
        double quietest = -50;  // otherwise at least this loud (RMS, dBFS)
    };
    const Case cases[] = {
        {"the menu's music",                                       "settle\nwait 3\n",                                    false},
        {"the menu with the music switched off",                   "settle\n" + options + "tap menumc/mus_btn\nwait 3\n", true },
        {"episode 1: its music over the area's ambience",          toEpisodeOne + "wait 3\n",                             false},
        {"episode 1 with both switches off",
         toEpisodeOne + options + "tap menumc/mus_btn\ntap menumc/snd_btn\nwait 3\n",                                     true },
        {"episode 1 taken off the screen: the menu's music again",
         toEpisodeOne + options + "tap menumc/menu_btn\nsettle\nwait 3\n",                                                false},
    };
    std::map<std::string, double> loud;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Heard heard = play("case", c.script);
        const auto last = heard.lastWait(3);
        ASSERT_GT(last.size(), 2u * 48000);
        if (c.silent) {
            EXPECT_EQ(peakDb(last), -200) << "silence";
        } else {
            EXPECT_GT(rmsDb(last), c.quietest);
        }
        loud[c.what] = rmsDb(last);
    }
    // with the music off but the effects on, only the area's ambience is left: far under the music
    const Heard ambience = play("ambience", toEpisodeOne + options + "tap menumc/mus_btn\nwait 3\n");
    const double alone = rmsDb(ambience.lastWait(3));
    EXPECT_GT(alone, -70.0) << "the ambience plays with the effects' switch";
    EXPECT_LT(alone, loud["episode 1: its music over the area's ambience"] - 6);
}

}  // namespace
}  // namespace mirlox
