#pragma once
// Sound through the machine's audio device: one mixer fed by the device's callback thread, with the game's
// own placeholder sounds made on first use. Without a device the game runs silent: the channels keep their
// levels and nothing is heard.
#include <cstdint>
#include <map>
#include <string>

#include "frontend/mixer.h"
#include "platform/log.h"

namespace mirlox {

class SdlAudio : public Audio {
public:
    static constexpr int rate = 44100;

    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    ChannelId openChannel(int level) override;
    ChannelId play(std::string_view sound, int repeats, int level) override;
    // Each owner gets its own placeholder sounds: the music of one episode differs from another's.
    ChannelId playOwned(std::string_view owner, std::string_view sound, int repeats, int level) override {
        return play(std::string(owner) + "/" + std::string(sound), repeats, level);
    }
    void playOn(ChannelId channel, std::string_view sound, int repeats) override;
    void setLevel(ChannelId channel, int level) override;
    int level(ChannelId channel) const override;
    void stop(ChannelId channel) override;
    // No sound of this game is placed on a timeline's frames, so an owner's level has nothing to act on; it is
    // kept so that it reads back.
    void setOwnerLevel(std::string_view owner, int level) override;
    int ownerLevel(std::string_view owner) const;

    bool hasDevice() const { return device != 0; }
    bool sounding(ChannelId channel) const;
    // The next `frames` samples of the mix, as the device would take them (the device's thread calls this).
    void render(float* out, int frames);

private:
    static void feed(void* self, std::uint8_t* stream, int bytes);
    Mixer::Sound sound(std::string_view name);

    Log& log;
    std::uint32_t device = 0;  // the device's id; 0 when there is none
    bool subsystem = false;
    Mixer mixer;
    std::map<std::string, Mixer::Sound, std::less<>> sounds;  // main thread only
    std::map<std::string, int, std::less<>> owners;
};

}  // namespace mirlox
