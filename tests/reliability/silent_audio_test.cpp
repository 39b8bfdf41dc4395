// Headless play's silent audio keeps a handful of channels however many sounds the game plays: a channel
// the game lets go is forgotten, where it used to keep every sound it ever played (about 40 bytes each).
#include "platform/audio/silent_audio.h"

#include "episodes/registry.h"
#include "running_game.h"
#include "shell_player.h"

namespace mirlox::reliability {
namespace {

// The silent audio, counting the sounds started on it.
struct CountedSilence : SilentAudio {
    long plays = 0;
    ChannelId play(std::string_view sound, int repeats, int level) override {
        ++plays;
        return SilentAudio::play(sound, repeats, level);
    }
};

// Episode 1 on the silent audio, with every package linked in.
struct SilentGame {
    TempDir saves;
    CountedSilence audio;
    PlatformRig rig{saves.path, nullptr, saves.path, 1, &audio};
    std::unique_ptr<ShellPlayer> player;
    SilentGame() {
        addEpisodePackages(rig.registry);
        player = std::make_unique<ShellPlayer>(rig);
        player->settle();
        player->playEpisodeOne();
    }
};

TEST(SilentAudio, KeepsAHandfulOfChannelsHoweverManySoundsArePlayed) {
    const long steps = runSize("MIRLOX_SILENT_STEPS", 2000, 100000);
    struct Case {
        const char* what;
        const char* key;  // of its figures
        std::function<void(SilentGame&, long step)> step;
    };
    const Case cases[] = {
        {"the hotspot key switch in the options overlay", "switch",
         [](SilentGame& g, long step) {
             if (step == 0) g.player->tap("side_mc_3/opt_btn");
             g.player->tap("menumc/key_btn");
         }},
        {"episode 1's hotspots, whichever can be tapped", "hotspots",
         [](SilentGame& g, long step) {
             Episode* episode = g.player->shell->episodeOnScreen();
             auto tappable = episode ? episode->view().tappable : std::vector<std::string>{};
             if (!tappable.empty()) g.player->tap(tappable[static_cast<std::size_t>(step) % tappable.size()]);
             g.player->settle();
         }},
        {"leaving episode 1 and playing it again",        "replays",
         [](SilentGame& g, long) {
             g.player->leave();
             g.player->playEpisodeOne();
         }},
    };
    Figures figures("silent audio");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SilentGame game;
        ASSERT_NE(game.player->shell->episodeOnScreen(), nullptr);
        const long playsBefore = game.audio.plays;
        std::size_t most = 0;
        for (long i = 0; i < steps; ++i) {
            c.step(game, i);
            most = std::max(most, game.audio.channelsKept());
        }
        const long played = game.audio.plays - playsBefore;
        EXPECT_GE(played, steps) << "a step plays a sound at least";
        // the shell's music and cue channels and episode 1's music, cue and ambience channels: the channels
        // the game holds now
        EXPECT_LE(most, 5u);
        figures.add(std::string(c.key) + "_sounds", played)
            .add(std::string(c.key) + "_most_kept", static_cast<long long>(most));
    }
    figures.print();
}

// The game itself, headless: its resident memory after a warm-up and after a million taps that each play a
// sound. Opt-in: MIRLOX_FULL=1 or MIRLOX_SOUND_TAPS=N.
TEST(SilentAudio, AMillionTapsLeaveTheGamesMemoryAsItWas) {
    const long taps = runSize("MIRLOX_SOUND_TAPS", 0, 1000000);
    if (taps == 0) GTEST_SKIP() << "the long run: MIRLOX_FULL=1 or MIRLOX_SOUND_TAPS=N";
    ASSERT_TRUE(std::filesystem::exists(game())) << game();
    Figures figures("a million taps of sound");
    TempDir folder;
    RunningGame g(folder.path);
    const long warmUp = 10000;
    std::string lines =
        "settle\ntap play_btn\nsettle\ntap card1/btn\nsettle\ntap play_btn\nsettle\ntap opt_btn\n";
    for (long i = 0; i < warmUp; ++i) lines += "tap key_btn\n";
    g.send(lines + "state\n");
    ASSERT_TRUE(g.waitFor("state "));
    const long before = g.kilobytes("VmRSS");
    std::string many;
    for (long i = 0; i < taps; ++i) many += "tap key_btn\n";
    g.send(many + "state\n");
    ASSERT_TRUE(g.waitFor("state "));
    const long after = g.kilobytes("VmRSS");
    g.send("quit\n");
    EXPECT_EQ(g.end(), 0);
    EXPECT_LT(after - before, 1024) << "kilobytes: " << before << " before, " << after << " after";
    figures.add("taps", taps).add("rss_kb_before", before).add("rss_kb_after", after);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
