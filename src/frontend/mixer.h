#pragma once
// The sound mix: channels, each playing one sound a number of times at its level, summed into one signal.
// A level is 0 (silent) or above: every level of 1 and above plays a sound at its recorded loudness, so the
// episodes' levels 2 and 4 sound as 1 and a change between them is not heard. The music steps down 6 dB
// while an effect sounds, so the effect is heard over it, and comes back once the effects are over. The sum
// passes through a limiter that holds every peak under -1 dBFS. Not thread-safe: the owner locks around it.
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "sound_book.h"

namespace mirlox {

class Mixer {
  public:
    using Sound = std::shared_ptr<const std::vector<float>>;

    static constexpr float ceiling = 0.8414f;      // -1.5 dBFS: the limiter lets nothing louder through
    static constexpr float duckedMusic = 0.5012f;  // -6 dB
    static constexpr double duckDown = 0.010;      // seconds for the music to step down once an effect starts
    static constexpr double duckHold = 0.080;      // seconds it stays down after the last effect ends
    static constexpr double duckUp = 0.150;        // seconds for it to come back

    explicit Mixer(int rate = 48000) : rate(rate) {}
    void setRate(int samplesPerSecond) { rate = samplesPerSecond; }

    ChannelId open(int level);
    ChannelId play(Sound sound, int repeats, int level, SoundKind kind = SoundKind::effect);
    void playOn(ChannelId channel, Sound sound, int repeats, SoundKind kind = SoundKind::effect);
    void setLevel(ChannelId channel, int level);
    int level(ChannelId channel) const;  // 0 for a channel never opened, or released
    void stop(ChannelId channel);
    bool sounding(ChannelId channel) const;
    // The owner holds `channel` no more: it goes once its sound has finished (at once when it plays nothing).
    void release(ChannelId channel);
    std::size_t channelsKept() const { return channels.size(); }

    // Writes the next `frames` samples of the mix (mono) over `out`.
    void mix(float* out, int frames);

  private:
    struct Channel {
        Sound sound;
        std::size_t at = 0;
        int playsLeft = 0;
        int level = 0;
        SoundKind kind = SoundKind::effect;
        bool released = false;
    };
    int rate;
    std::map<ChannelId, Channel> channels;  // every channel held stays readable: its level outlives its sound
    std::vector<ChannelId> active;
    std::vector<float> music;  // this block's music, before the duck
    ChannelId next = 1;
    float duck = 1;            // the music's gain now
    double sinceEffect = 1e9;  // seconds since an effect last sounded
    float limit = 1;           // the limiter's gain now
};

}  // namespace mirlox
