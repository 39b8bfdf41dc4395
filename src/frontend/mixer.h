#pragma once
// The sound mix: channels, each playing one sound a number of times at its level, summed into one signal.
// A level is 0 (silent) or above: every level of 1 and above plays a sound at its recorded loudness, so the
// episodes' levels 2 and 4 sound as 1 and a change between them is not heard. The sum passes through a soft
// clipper, so overlapping sounds saturate gently instead of cracking. Not thread-safe: the owner locks around
// it.
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"

namespace mirlox {

float softClip(float x);

class Mixer {
  public:
    using Sound = std::shared_ptr<const std::vector<float>>;

    ChannelId open(int level);
    ChannelId play(Sound sound, int repeats, int level);
    void playOn(ChannelId channel, Sound sound, int repeats);
    void setLevel(ChannelId channel, int level);
    int level(ChannelId channel) const;  // 0 for a channel never opened
    void stop(ChannelId channel);
    bool sounding(ChannelId channel) const;

    // Writes the next `frames` samples of the mix (mono) over `out`.
    void mix(float* out, int frames);

  private:
    struct Channel {
        Sound sound;
        std::size_t at = 0;
        int playsLeft = 0;
        int level = 0;
    };
    std::map<ChannelId, Channel> channels;  // every channel stays readable: its level outlives its sound
    std::vector<ChannelId> active;
    ChannelId next = 1;
};

}  // namespace mirlox
