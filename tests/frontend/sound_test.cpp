// The sound mix and the game's own sounds: levels, repeats, stopping, distinct cues.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "frontend/mixer.h"
#include "frontend/sound_book.h"

namespace mirlox {
namespace {

constexpr int rate = 44100;  // the desktop device's rate

std::vector<float> synthesize(std::string_view name, int rate) {
    return SoundBook().make(name, rate).samples;
}

double rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += double(x) * x;
    return v.empty() ? 0 : std::sqrt(sum / v.size());
}

std::vector<float> mixed(Mixer& m, int frames) {
    std::vector<float> out(frames, 1.0f);  // whatever was there is overwritten
    m.mix(out.data(), frames);
    return out;
}

TEST(Mixer, EveryLevelOfOneAndAbovePlaysAtTheRecordedLoudness) {
    auto tone = std::make_shared<const std::vector<float>>(synthesize("sss_select", rate));
    auto played = [&](int level) {
        Mixer m;
        m.play(tone, 0, level);
        return mixed(m, static_cast<int>(tone->size()));
    };
    EXPECT_EQ(rms(played(0)), 0.0) << "level 0 is silent";
    EXPECT_EQ(rms(played(-3)), 0.0);
    const std::vector<float> one = played(1);
    EXPECT_GT(rms(one), 0.01);
    // The episodes' levels 2 and 4 (and anything louder) sound as level 1: touching a switch, which brings
    // an episode from 4 to 2, changes nothing the player hears.
    for (int level : {2, 4, 50}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(played(level), one);
    }
}

TEST(Mixer, RepeatsPlayTheSoundAgainAndStopEndsIt) {
    auto blip = std::make_shared<const std::vector<float>>(std::vector<float>(100, 0.25f));
    Mixer m;
    ChannelId twice = m.play(blip, 1, 1);
    auto out = mixed(m, 300);
    EXPECT_FLOAT_EQ(out[199], 0.25f);
    EXPECT_FLOAT_EQ(out[200], 0.0f);
    EXPECT_FALSE(m.sounding(twice));

    ChannelId music = m.open(0);
    m.playOn(music, blip, 999);
    EXPECT_EQ(rms(mixed(m, 50)), 0.0) << "a channel opened silent plays silent";
    m.setLevel(music, 2);
    EXPECT_FLOAT_EQ(mixed(m, 50)[0], 0.25f);
    EXPECT_EQ(m.level(music), 2);
    m.stop(music);
    EXPECT_EQ(rms(mixed(m, 50)), 0.0);
    EXPECT_EQ(m.level(music), 2) << "a stopped channel keeps its level";
    EXPECT_EQ(m.level(9999), 0);
}

TEST(Mixer, ChannelsAddUp) {
    auto blip = std::make_shared<const std::vector<float>>(std::vector<float>(10, 0.1f));
    Mixer m;
    m.play(blip, 0, 1);
    m.play(blip, 0, 2);
    EXPECT_NEAR(mixed(m, 10)[5], 0.2f, 1e-6);
}

TEST(Synth, EveryCueSoundsDifferentAndTheMusicLoops) {
    const char* cues[] = {"sss_click",    "sss_click2",   "sss_select",   "sss_noice", "sss_play",
                          "sss_complete", "takeitem_snd", "shorh_snd",    "scrip_snd", "scriiiiip_snd",
                          "screjet_snd",  "paper_snd",    "teleport_snd", "final_snd", "bugspray_snd"};
    std::set<std::vector<float>> seen;
    for (const char* cue : cues) {
        SCOPED_TRACE(cue);
        auto s = synthesize(cue, rate);
        EXPECT_GT(s.size(), rate / 100u);
        EXPECT_LT(s.size(), 2u * rate) << "a cue is short";
        EXPECT_GT(rms(s), 0.005);
        EXPECT_TRUE(seen.insert(s).second) << "the same as another cue";
    }
    auto shell = synthesize("mmmusic_snd", rate);
    auto np1 = synthesize("np1/music_snd", rate), np2 = synthesize("np2/music_snd", rate);
    EXPECT_GT(shell.size(), 4u * rate) << "music is a loop of some seconds";
    EXPECT_NE(np1, np2) << "each owner has its own music";
    EXPECT_NE(np1, shell);
    EXPECT_EQ(synthesize("np1/music_snd", rate), np1) << "the same name, the same sound";
    for (auto* loop : {&shell, &np1})  // the loop joins without a jump
        EXPECT_LT(std::abs(loop->front() - loop->back()), 0.05f);
}

}  // namespace
}  // namespace mirlox
