// The sound mix and the game's own sounds: levels as gains, repeats, stopping, distinct cues.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "frontend/mixer.h"
#include "frontend/sound_synth.h"

namespace mirlox {
namespace {

constexpr int rate = 44100;  // the desktop device's rate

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

TEST(Mixer, LevelIsAGain) {
    auto tone = std::make_shared<const std::vector<float>>(synthesize("sss_select", rate));
    struct Case {
        int level;
        double rms;
    } results[] = {{0, 0}, {1, 0}, {2, 0}, {4, 0}};
    for (auto& r : results) {
        Mixer m;
        m.play(tone, 0, r.level);
        r.rms = rms(mixed(m, static_cast<int>(tone->size())));
    }
    EXPECT_EQ(results[0].rms, 0.0) << "level 0 is silent";
    EXPECT_GT(results[1].rms, 0.01);
    EXPECT_GT(results[2].rms, results[1].rms * 1.5) << "level 2 is louder than 1";
    EXPECT_GT(results[3].rms, results[2].rms);
    Mixer loud;
    loud.play(tone, 0, 50);
    for (float x : mixed(loud, static_cast<int>(tone->size()))) ASSERT_LE(std::abs(x), 1.0f) << "soft clipping";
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
    EXPECT_FLOAT_EQ(mixed(m, 50)[0], 0.5f);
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
    EXPECT_NEAR(mixed(m, 10)[5], 0.3f, 1e-6);
}

TEST(Synth, EveryCueSoundsDifferentAndTheMusicLoops) {
    const char* cues[] = {"sss_click", "sss_click2", "sss_select", "sss_noice", "sss_play", "sss_complete",
                          "takeitem_snd", "shorh_snd", "scrip_snd", "scriiiiip_snd", "screjet_snd", "paper_snd",
                          "teleport_snd", "final_snd", "bugspray_snd"};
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
