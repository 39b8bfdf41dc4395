#pragma once
// Sound through the machine's audio device: one mixer fed by the device's callback thread, with the game's
// own sounds (frontend/sound_book.h) made on first use by a worker thread, so that nobody waits for them: a
// channel whose sound is still being made starts once it is ready. Without a device the game runs silent: the
// channels keep their levels and nothing is heard.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "frontend/mixer.h"
#include "frontend/sound_cache.h"
#include "platform/log.h"

namespace mirlox {

class SdlAudio : public BookAudio {
  public:
    static constexpr int rate = 44100;

    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    ChannelId openChannel(int level) override;
    ChannelId play(std::string_view sound, int repeats, int level) override;
    void playOn(ChannelId channel, std::string_view sound, int repeats) override;
    void setLevel(ChannelId channel, int level) override;
    int level(ChannelId channel) const override;
    void stop(ChannelId channel) override;
    // No sound of this game is placed on a timeline's frames, so an owner's level has nothing to act on; it
    // is kept so that it reads back.
    void setOwnerLevel(std::string_view owner, int level) override;
    // The channel goes once its sound has finished; one whose sound is still being made stays.
    void release(ChannelId channel) override;
    std::size_t channelsKept() const;
    int ownerLevel(std::string_view owner) const;

    bool hasDevice() const { return device != 0; }
    // A channel whose sound is still being made counts as sounding.
    bool sounding(ChannelId channel) const;
    // The next `frames` samples of the mix as the device would take them, once every sound asked for so far
    // is made (for tests and tools; the device itself never waits).
    void render(float* out, int frames);

  private:
    struct Waiting {
        ChannelId channel;
        std::string sound;
        int repeats;
        bool released = false;
    };
    static void feed(void* self, std::uint8_t* stream, int bytes);
    void start(ChannelId channel, std::string_view name, int repeats);  // with `mixing` held
    void forget(ChannelId channel);                                     // with `mixing` held
    void make();

    Log& log;
    const SoundBook book;      // only read once made: the worker reads it without the lock
    std::uint32_t device = 0;  // the device's id; 0 when there is none
    bool subsystem = false;
    // `mixing` guards everything below it: the device's thread, the worker and the game's thread share them.
    mutable std::mutex mixing;
    Mixer mixer;
    std::map<std::string, CachedSound, std::less<>> sounds;  // the sounds made
    std::set<std::string, std::less<>> asked;                // being made or queued for the worker
    std::deque<std::string> queue;
    std::vector<Waiting> waiting;  // channels that start once their sound is made
    bool quitting = false;
    std::condition_variable work, madeAll;
    std::map<std::string, int, std::less<>> owners;  // the game's thread only
    std::thread maker;
};

}  // namespace mirlox
