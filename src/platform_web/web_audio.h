#pragma once
// Sound through Web Audio: the page's audio node asks for the next samples of the same mixer the desktop
// uses. There are no threads on the page, so the mix needs no lock. Silent until the page has sound, which
// browsers start only at a player's first touch, click or key.
#include <map>
#include <string>
#include <string_view>

#include "frontend/mixer.h"
#include "frontend/sound_cache.h"
#include "platform/audio/audio.h"

namespace mirlox {

class WebAudio : public BookAudio {
  public:
    // The sample rate of the page's audio; the sounds made before it is known are made again at it.
    void setRate(int samplesPerSecond);
    // The next `frames` samples of the mix.
    void render(float* out, int frames) { mixer.mix(out, frames); }

    ChannelId openChannel(int level) override { return mixer.open(level); }
    ChannelId play(std::string_view name, int repeats, int level) override;
    void playOn(ChannelId channel, std::string_view name, int repeats) override;
    void setLevel(ChannelId channel, int level) override { mixer.setLevel(channel, level); }
    int level(ChannelId channel) const override { return mixer.level(channel); }
    void stop(ChannelId channel) override { mixer.stop(channel); }
    // No sound of this game sits on a timeline's frames; the level is kept so that it reads back.
    void setOwnerLevel(std::string_view owner, int level) override { owners[std::string(owner)] = level; }
    void release(ChannelId channel) override { mixer.release(channel); }
    bool sounding(ChannelId channel) const { return mixer.sounding(channel); }
    std::size_t channelsKept() const { return mixer.channelsKept(); }

  private:
    SoundCache sounds{nullptr, 48000};
    Mixer mixer{48000};
    std::map<std::string, int, std::less<>> owners;
};

}  // namespace mirlox
