// The sound device: without one, the game plays silent after one log line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform_sdl/sdl_audio.h"

namespace mirlox {
namespace {

double rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += double(x) * x;
    return v.empty() ? 0 : std::sqrt(sum / v.size());
}

TEST(SdlAudio, WithoutADeviceItPlaysSilentAfterOneLogLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    {
        SdlAudio audio(log);
        EXPECT_FALSE(audio.hasDevice());
        ChannelId c = audio.play("sss_click", 0, 1);
        audio.setLevel(c, 2);
        EXPECT_EQ(audio.level(c), 2);
        audio.setOwnerLevel("np1", 4);
        EXPECT_EQ(audio.ownerLevel("np1"), 4);
        std::vector<float> out(64);
        audio.render(out.data(), 64);
        EXPECT_GT(rms(out), 0) << "the mix goes on, only nobody hears it";
    }
    if (before)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
}

// Sounds are made on a worker: a channel waits for its sound, and a stop while it waits holds.
TEST(SdlAudio, AChannelStoppedWhileItsSoundIsMadeStaysSilent) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log log([](std::string_view) {});
    {
        SdlAudio audio(log);
        ChannelId music = audio.play("mmmusic_snd", 0, 1);  // a music loop takes a while to make
        EXPECT_TRUE(audio.sounding(music)) << "a sound still being made counts as sounding";
        audio.stop(music);
        ChannelId replaced = audio.play("music_snd", 0, 1);
        audio.playOn(replaced, "np2/music_snd", 0);
        audio.stop(replaced);
        std::vector<float> out(4096);
        audio.render(out.data(), 4096);  // once both loops are made
        EXPECT_FALSE(audio.sounding(music));
        EXPECT_FALSE(audio.sounding(replaced));
        EXPECT_EQ(rms(out), 0) << "neither loop starts after its channel was stopped";
    }
    if (before)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace mirlox
