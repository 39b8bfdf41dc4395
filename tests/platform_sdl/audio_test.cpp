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
    if (before) setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
}

}  // namespace
}  // namespace mirlox
