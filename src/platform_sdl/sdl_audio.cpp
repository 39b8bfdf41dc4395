/*
 * Mixes the game's sounds and hands the mix to SDL, whose callback thread pulls it. A request for
 * a sound already made starts on the mixer at once; otherwise the channel is put in `waiting`, the
 * name is queued, and the worker starts every channel waiting for that name when the sound is
 * ready. Those three threads meet under one mutex, which the worker drops while it makes a sound.
 * If no device opens, the worker and the mixer's bookkeeping carry on unheard.
 */
#include "sdl_audio.h"

#include <SDL.h>

namespace mirlox {

// `maker` is declared last in the class, so the lock, the queue and the mixer exist before its
// thread first touches them.
SdlAudio::SdlAudio(Log& log) : log(log), book(&log), mixer(rate), maker([this] { make(); }) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.line(std::string("no audio device, playing silent: ") + SDL_GetError());
        return;
    }
    // Stays true even if the device fails to open below, so the destructor still pairs the init
    // with a quit.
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
    // SDL opens a device paused; from here on feed() may run at any moment.
    SDL_PauseAudioDevice(device, 0);
}

SdlAudio::~SdlAudio() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        std::lock_guard lock(mixing);
        quitting = true;
    }
    work.notify_all();
    maker.join();
    // Closed without holding `mixing`, which a callback still running may need in order to finish.
    if (device) SDL_CloseAudioDevice(device);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::feed(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    std::lock_guard lock(audio.mixing);
    // One channel of floats, so samples equal frames: 4096 bytes are 1024 of them.
    audio.mixer.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void SdlAudio::render(float* out, int frames) {
    std::unique_lock lock(mixing);
    madeAll.wait(lock, [this] { return asked.empty(); });
    mixer.mix(out, frames);
}

// The worker: makes the sounds asked for, one at a time, without holding the mix while it works.
void SdlAudio::make() {
    std::unique_lock lock(mixing);
    for (;;) {
        work.wait(lock, [this] { return quitting || !queue.empty(); });
        // Tested before the queue, so names still queued are dropped at shutdown.
        if (quitting) return;
        std::string name = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        CachedSound made = cachedSound(book.make(name, rate));
        lock.lock();
        sounds.emplace(name, made);
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->sound != name) {
                ++it;
                continue;
            }
            mixer.playOn(it->channel, made.sound, it->repeats, made.kind);
            if (it->released) mixer.release(it->channel);
            it = waiting.erase(it);
        }
        // Erased only now, not when taken off the queue, so a request during the making does not
        // queue the name again.
        asked.erase(name);
        if (asked.empty()) madeAll.notify_all();
    }
}

void SdlAudio::forget(ChannelId channel) {
    std::erase_if(waiting, [&](const Waiting& w) { return w.channel == channel; });
}

void SdlAudio::start(ChannelId channel, std::string_view name, int repeats) {
    // Without this, an older sound still being made would later cut in over the newer one.
    forget(channel);
    if (auto it = sounds.find(name); it != sounds.end()) {
        mixer.playOn(channel, it->second.sound, repeats, it->second.kind);
        return;
    }
    mixer.stop(channel);  // what played on the channel gives way to the sound to come
    waiting.push_back({channel, std::string(name), repeats});
    // Two channels asking for the same unmade name give two `waiting` entries but one job.
    if (asked.insert(std::string(name)).second) {
        queue.emplace_back(name);
        work.notify_one();
    }
}

ChannelId SdlAudio::openChannel(int level) {
    std::lock_guard lock(mixing);
    return mixer.open(level);
}

ChannelId SdlAudio::play(std::string_view name, int repeats, int level) {
    std::lock_guard lock(mixing);
    ChannelId channel = mixer.open(level);
    start(channel, name, repeats);
    return channel;
}

void SdlAudio::playOn(ChannelId channel, std::string_view name, int repeats) {
    std::lock_guard lock(mixing);
    start(channel, name, repeats);
}

void SdlAudio::setLevel(ChannelId channel, int level) {
    std::lock_guard lock(mixing);
    mixer.setLevel(channel, level);
}

int SdlAudio::level(ChannelId channel) const {
    std::lock_guard lock(mixing);
    return mixer.level(channel);
}

void SdlAudio::stop(ChannelId channel) {
    std::lock_guard lock(mixing);
    // A sound still being made would otherwise start on the stopped channel.
    forget(channel);
    mixer.stop(channel);
}

void SdlAudio::release(ChannelId channel) {
    std::lock_guard lock(mixing);
    bool waits = false;  // a channel whose sound is being made is let go once the sound starts on it
    for (Waiting& w : waiting)
        if (w.channel == channel) waits = w.released = true;
    if (!waits) mixer.release(channel);
}

std::size_t SdlAudio::channelsKept() const {
    std::lock_guard lock(mixing);
    return mixer.channelsKept();
}

bool SdlAudio::sounding(ChannelId channel) const {
    std::lock_guard lock(mixing);
    if (mixer.sounding(channel)) return true;
    for (const Waiting& w : waiting)
        if (w.channel == channel) return true;
    return false;
}

void SdlAudio::setOwnerLevel(std::string_view owner, int level) { owners[std::string(owner)] = level; }

// An owner whose level was never set reads as 1.
int SdlAudio::ownerLevel(std::string_view owner) const {
    auto it = owners.find(owner);
    return it == owners.end() ? 1 : it->second;
}

}  // namespace mirlox
