// The recording backend: what tests read back about channels, levels and what played.
#include "platform/audio/recording_audio.h"

#include <gtest/gtest.h>

namespace mirlox {
namespace {

using Event = RecordingAudio::Event;
using Kind = Event::Kind;

// Two channels are used in turn so that a change meant for one would show if it reached the other.
TEST(RecordingAudio, RecordsEveryCallAndKeepsEachChannelsState) {
    RecordingAudio audio;
    ChannelId music = audio.openChannel(4);
    ChannelId cue = audio.play("click_snd", 0, 2);
    audio.playOn(music, "music_snd", 999);
    audio.setLevel(music, 0);
    audio.stop(cue);
    audio.setOwnerLevel("gameshell", 2);
    audio.setOwnerLevel("gameshell", 0);

    EXPECT_EQ(music, 1);
    EXPECT_EQ(cue, 2);
    // Each row gives kind, channel, sound, repeats and level, and the comparison covers the order
    // too. The music's Play row holds level 4 because the channel was opened at 4 and silenced
    // only afterwards.
    EXPECT_EQ(audio.events, (std::vector<Event>{
                                {Kind::Open,       music, "",          0,   4},
                                {Kind::Play,       cue,   "click_snd", 0,   2},
                                {Kind::Play,       music, "music_snd", 999, 4},
                                {Kind::SetLevel,   music, "",          0,   0},
                                {Kind::Stop,       cue,   "",          0,   0},
                                {Kind::OwnerLevel, 0,     "gameshell", 0,   2},
                                {Kind::OwnerLevel, 0,     "gameshell", 0,   0},
    }));
    auto& m = audio.channels.at(music);
    EXPECT_EQ(m.sound, "music_snd");
    EXPECT_EQ(m.repeats, 999);
    // The channel holds the latest level, unlike the Play event above, and level 0 doesn't end the
    // sound: it still counts as playing.
    EXPECT_EQ(m.level, 0);
    EXPECT_TRUE(m.playing);
    EXPECT_EQ(audio.level(music), 0);
    EXPECT_EQ(audio.level(cue), 2);
    EXPECT_FALSE(audio.channels.at(cue).playing);
    // The second call for the same owner replaced the first level, though both stay in the events.
    EXPECT_EQ(audio.ownerLevels.at("gameshell"), 0);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"click_snd", "music_snd"}));
}

TEST(RecordingAudio, PlayingOnAChannelCutsItsSoundAndClearForgetsOnlyTheEvents) {
    RecordingAudio audio;
    ChannelId c = audio.openChannel(1);
    EXPECT_FALSE(audio.channels.at(c).playing);
    audio.playOn(c, "a_snd", 0);
    audio.stop(c);
    // Starting a sound on a stopped channel makes it play again under the same id.
    audio.playOn(c, "b_snd", 2);
    EXPECT_EQ(audio.channels.at(c).sound, "b_snd");
    EXPECT_TRUE(audio.channels.at(c).playing);
    audio.clear();
    EXPECT_TRUE(audio.played().empty());
    EXPECT_EQ(audio.level(c), 1);
    // The opened channel took id 1, and clear() doesn't reset the counter, so this sound gets 2
    // and can't be mistaken for the old channel.
    EXPECT_EQ(audio.play("c_snd", 0, 1), c + 1) << "channel ids keep counting";
    EXPECT_EQ(audio.level(99), 0) << "never opened";
}

}  // namespace
}  // namespace mirlox
