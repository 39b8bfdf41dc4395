// Shell sound: the switches and channel levels, the cues, the music that is started once.
#include <algorithm>

#include "shell_rig.h"

namespace mirlox::test {
namespace {

using Kind = RecordingAudio::Event::Kind;

// Counts Play events by exact name since the last clear of the recording, so "sss_click" does not
// take in "sss_click2", and a Stop on the same sound adds nothing.
int playsOf(const RecordingAudio& audio, const std::string& sound) {
    return static_cast<int>(std::count_if(audio.events.begin(), audio.events.end(),
                                          [&](auto& e) { return e.kind == Kind::Play && e.sound == sound; }));
}

// One rig carries its state through the four steps, so their order matters: sound off, music off,
// sound on, music on. After the second step both are off, and the third then shows that sound
// comes back without touching music.
TEST(ShellSound, SwitchesSetTheChannelsAndTheirCrossMarks) {
    ShellRig rig;
    rig.startShell();
    auto& s = rig.shell->sound;
    rig.tap("side_mc_3/opt_btn");
    EXPECT_EQ(rig.find("menumc/snd_btn/xmc"), nullptr);
    EXPECT_EQ(rig.find("menumc/mus_btn/xmc"), nullptr);
    struct Step {
        const char* button;
        int sound, music;
        const char* line;
    } steps[] = {
        {"menumc/snd_btn", 0, 1, "soundVolume=0"},
        {"menumc/mus_btn", 0, 0, "musicVolume=0"},
        {"menumc/snd_btn", 1, 0, "soundVolume=1"},
        {"menumc/mus_btn", 1, 1, "musicVolume=1"},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.line);
        // Cleared before each tap, so the comparison below demands exactly one log line from the
        // tap, not merely that the line is among others.
        rig.clearLog();
        rig.tap(step.button);
        EXPECT_EQ(rig.logLines(), std::vector<std::string>{step.line});
        EXPECT_EQ(rig.shell->soundVolume(), step.sound);
        EXPECT_EQ(rig.shell->musicVolume(), step.music);
        EXPECT_EQ(rig.shell->gameDat.sound, step.sound);
        EXPECT_EQ(rig.shell->gameDat.music, step.music);
        EXPECT_EQ(rig.audio.level(s.channel2), step.sound);
        // The "gameshell" owner level follows the sound switch, not the music one: after the
        // second step both are 0, after the third it is 1 while the music channel stays at 0.
        EXPECT_EQ(rig.audio.ownerLevels.at("gameshell"), step.sound);
        EXPECT_EQ(rig.audio.level(s.channel), step.music);
        // The cross exists as a child only while its level is 0, so presence is compared with the
        // level instead of reading a visible flag.
        EXPECT_EQ(rig.find("menumc/snd_btn/xmc") != nullptr, step.sound == 0);
        EXPECT_EQ(rig.find("menumc/mus_btn/xmc") != nullptr, step.music == 0);
        // A fresh overlay shows the same marks.
        rig.shell->openOptions();
        rig.shell->openOptions();
        EXPECT_EQ(rig.find("menumc/snd_btn/xmc") != nullptr, step.sound == 0);
        EXPECT_EQ(rig.find("menumc/mus_btn/xmc") != nullptr, step.music == 0);
    }
}

// Off is a level, not a skipped call: each cue still reaches the audio as a Play event, at level
// 0.
TEST(ShellSound, CuesPlayAtTheSoundLevelAndOffMeansSilent) {
    ShellRig rig;
    rig.startShell();
    rig.shell->setSnd("sound", 0);
    rig.audio.clear();
    rig.shell->playSound(ShellCue::select);
    rig.shell->playSound(ShellCue::click);
    std::vector<RecordingAudio::Event> plays;
    // A click also records a Stop for the cue before it, so only the Play events are kept for
    // counting.
    for (auto& e : rig.audio.events)
        if (e.kind == Kind::Play) plays.push_back(e);
    ASSERT_EQ(plays.size(), 2u);
    for (auto& p : plays) EXPECT_EQ(p.level, 0) << p.sound;
    // channel2 follows the newest cue, here the click, not the select played first.
    EXPECT_EQ(rig.shell->sound.channel2, plays.back().channel);
}

// Each effect plays its own sound on the effects channel at the sound level, and leaves the music alone.
TEST(ShellSound, EachEffectPlaysItsSoundOnTheEffectsChannel) {
    struct Case {
        ShellCue cue;
        const char* sound;
    } cases[] = {
        {ShellCue::select,   "sss_select"  },
        {ShellCue::noice,    "sss_noice"   },
        {ShellCue::play,     "sss_play"    },
        {ShellCue::complete, "sss_complete"},
    };
    // The click is not in the table because its sound is picked at random from two names. Each
    // case gets its own rig, so no earlier cue is left on the effects channel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        ShellRig rig;
        rig.startShell();
        // Read before the cue plays, to prove afterwards that the cue was given a channel other
        // than the music's.
        ChannelId music = rig.shell->sound.channel;
        rig.audio.clear();
        rig.shell->playSound(c.cue);
        // Exactly one sound may be played; a fatal check, because the lines below read the last
        // event.
        ASSERT_EQ(rig.audio.played(), std::vector<std::string>{c.sound});
        EXPECT_EQ(rig.shell->sound.channel2, rig.audio.events.back().channel);
        EXPECT_NE(rig.shell->sound.channel2, music);
        EXPECT_EQ(rig.audio.events.back().repeats, 0);
        EXPECT_EQ(rig.audio.events.back().level, rig.shell->soundVolume());
    }
}

TEST(ShellSound, AClickCutsOffTheCueBeforeItAndPicksTheSecondClickMostly) {
    ShellRig rig;
    rig.startShell();
    rig.shell->playSound(ShellCue::select);
    // Kept now, because the click replaces channel2 with its own channel and the Stop must name
    // the old one.
    ChannelId selectChannel = rig.shell->sound.channel2;
    rig.audio.clear();
    rig.shell->playSound(ShellCue::click);
    // At least the Stop and the click's own Play; the Stop has to be first, or the click would
    // overlap the cue it cuts off.
    ASSERT_GE(rig.audio.events.size(), 2u);
    EXPECT_EQ(rig.audio.events[0].kind, Kind::Stop);
    EXPECT_EQ(rig.audio.events[0].channel, selectChannel);
    // A cue other than a click leaves the one sounding alone.
    rig.audio.clear();
    rig.shell->playSound(ShellCue::complete);
    EXPECT_TRUE(std::none_of(rig.audio.events.begin(), rig.audio.events.end(),
                             [](auto& e) { return e.kind == Kind::Stop; }));

    rig.audio.clear();
    for (int i = 0; i < 2000; ++i) rig.shell->playSound(ShellCue::click);
    // The share of second clicks over 2000 plays. The tolerance accepts 1300 to 1500 of them; the
    // expected spread is about 0.01, so chance alone hardly ever leaves that range.
    double second = playsOf(rig.audio, "sss_click2") / 2000.0;
    EXPECT_NEAR(second, 0.7, 0.05);
    // Each click plays one of the two sounds and no third, so the two counts add up to the number
    // of clicks.
    EXPECT_EQ(playsOf(rig.audio, "sss_click") + playsOf(rig.audio, "sss_click2"), 2000);
}

TEST(ShellSound, MusicStartsOnceAcrossTheMenus) {
    ShellRig rig;
    rig.startShell();
    EXPECT_TRUE(rig.shell->sound.musicPlaying);
    rig.tap("mm_mc_6/i_btn");
    rig.tap("about_mc_33/back_btn");
    rig.tap("mm_mc_6/play_btn");
    // The recording has not been cleared since start-up, so the one Play counted is the first
    // start, and the three screen changes added none.
    EXPECT_EQ(playsOf(rig.audio, "mmmusic_snd"), 1);
    auto music = std::find_if(rig.audio.events.begin(), rig.audio.events.end(),
                              [](auto& e) { return e.sound == "mmmusic_snd"; });
    EXPECT_EQ(music->channel, rig.shell->sound.channel);
    EXPECT_EQ(music->repeats, 999);
    // Switching the music off only silences the loop.
    rig.shell->setSnd("music", 0);
    EXPECT_TRUE(rig.shell->sound.musicPlaying);
    // The channel keeps running at level 0, so musicPlaying stays true and the loop need not be
    // started again when music is switched on.
    EXPECT_TRUE(rig.audio.channels.at(rig.shell->sound.channel).playing);
}

}  // namespace
}  // namespace mirlox::test
