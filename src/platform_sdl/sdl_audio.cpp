#include "sdl_audio.h"

#include <SDL.h>

#include "frontend/sound_synth.h"

namespace mirlox {

namespace {

// Holds the device's callback off while the main thread changes the mix.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device(device) {
        if (device) SDL_LockAudioDevice(device);
    }
    ~DeviceLock() {
        if (device) SDL_UnlockAudioDevice(device);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device;
};

}  // namespace

SdlAudio::SdlAudio(Log& log) : log(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.line(std::string("no audio device, playing silent: ") + SDL_GetError());
        return;
    }
    subsystem = true;
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::feed;
    want.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // no changes allowed: SDL converts for us
    if (device == 0) {
        log.line(std::string("no audio device, playing silent: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device, 0);
}

SdlAudio::~SdlAudio() {
    if (device) SDL_CloseAudioDevice(device);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::feed(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void SdlAudio::render(float* out, int frames) {
    DeviceLock lock(device);
    mixer.mix(out, frames);
}

Mixer::Sound SdlAudio::sound(std::string_view name) {
    auto it = sounds.find(name);
    if (it == sounds.end())
        it = sounds.emplace(std::string(name), std::make_shared<const std::vector<float>>(synthesize(name, rate))).first;
    return it->second;
}

ChannelId SdlAudio::openChannel(int level) {
    DeviceLock lock(device);
    return mixer.open(level);
}

ChannelId SdlAudio::play(std::string_view name, int repeats, int level) {
    auto s = sound(name);  // made before the lock: the device never waits for a sound to be made
    DeviceLock lock(device);
    return mixer.play(std::move(s), repeats, level);
}

void SdlAudio::playOn(ChannelId channel, std::string_view name, int repeats) {
    auto s = sound(name);
    DeviceLock lock(device);
    mixer.playOn(channel, std::move(s), repeats);
}

void SdlAudio::setLevel(ChannelId channel, int level) {
    DeviceLock lock(device);
    mixer.setLevel(channel, level);
}

int SdlAudio::level(ChannelId channel) const {
    DeviceLock lock(device);
    return mixer.level(channel);
}

void SdlAudio::stop(ChannelId channel) {
    DeviceLock lock(device);
    mixer.stop(channel);
}

bool SdlAudio::sounding(ChannelId channel) const {
    DeviceLock lock(device);
    return mixer.sounding(channel);
}

void SdlAudio::setOwnerLevel(std::string_view owner, int level) { owners[std::string(owner)] = level; }

int SdlAudio::ownerLevel(std::string_view owner) const {
    auto it = owners.find(owner);
    return it == owners.end() ? 1 : it->second;
}

}  // namespace mirlox
