#include "platform/audio/silent_audio.h"

#include <gtest/gtest.h>

namespace mirlox {
namespace {

// Headless play reads back the levels it set, as on a machine with sound.
TEST(SilentAudio, ChannelsKeepTheirLevelsAndUnknownOnesReadZero) {
    SilentAudio audio;
    ChannelId music = audio.openChannel(1);
    ChannelId cue = audio.play("scripsound", 0, 2);
    EXPECT_NE(music, 0);
    EXPECT_NE(cue, music);
    audio.setLevel(music, 0);
    audio.playOn(music, "music_snd", 3);
    audio.stop(cue);
    audio.setLevel(99, 5);  // never opened: no channel appears
    EXPECT_EQ(audio.level(music), 0);
    EXPECT_EQ(audio.level(cue), 2);
    EXPECT_EQ(audio.level(99), 0);
}

}  // namespace
}  // namespace mirlox
