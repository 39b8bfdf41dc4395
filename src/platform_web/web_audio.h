#pragma once
// Sound through Web Audio: the page's audio node asks for the next samples of the same mixer the desktop
// uses. There are no threads on the page, so the mix needs no lock. Silent until the page has sound, which
// browsers start only at a player's first touch, click or key.
#include <map>
#include <string>
#include <string_view>

#include "frontend/mixer.h"
#include "platform/audio/audio.h"

namespace mirlox {

class WebAudio : public Audio {
  public:
    // The sample rate of the page's audio; the sounds made before it is known are made again at it.
    void setRate(int samplesPerSecond);
    // The next `frames` samples of the mix.
    void render(float* out, int frames) { mixer.mix(out, frames); }

    ChannelId openChannel(int level) override { return mixer.open(level); }
    ChannelId play(std::string_view name, int repeats, int level) override;
    // Each owner gets its own placeholder sounds, as on the desktop: one episode's music differs from
    // another's.
    ChannelId playOwned(std::string_view owner, std::string_view name, int repeats, int level) override {
        return play(std::string(owner) + "/" + std::string(name), repeats, level);
    }
    void playOn(ChannelId channel, std::string_view name, int repeats) override;
    void setLevel(ChannelId channel, int level) override { mixer.setLevel(channel, level); }
    int level(ChannelId channel) const override { return mixer.level(channel); }
    void stop(ChannelId channel) override { mixer.stop(channel); }
    // No sound of this game sits on a timeline's frames; the level is kept so that it reads back.
    void setOwnerLevel(std::string_view owner, int level) override { owners[std::string(owner)] = level; }
    bool sounding(ChannelId channel) const { return mixer.sounding(channel); }

  private:
    Mixer::Sound sound(std::string_view name);

    int rate = 48000;
    Mixer mixer;
    std::map<std::string, Mixer::Sound, std::less<>> sounds;
    std::map<std::string, int, std::less<>> owners;
};

}  // namespace mirlox
