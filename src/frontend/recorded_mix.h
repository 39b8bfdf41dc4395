#pragma once
// Headless sound: the game's mix made on the headless clock, not by a device, and written as a WAV file
// (48 kHz, 16-bit, stereo) as the run goes. Before each change to what plays, the mix is made up to the
// clock's present tick, so the same seed and script give the same bytes. The cues started are kept for the
// headless `state`.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/time/clock.h"
#include "sound_cache.h"

namespace mirlox {

class RecordedMix : public BookAudio {
  public:
    static constexpr int rate = 48000;

    // Writes to `file` (replacing it); a file that cannot be written is said once in the log, and the game
    // plays on without it.
    RecordedMix(Log& log, const std::string& file);
    ~RecordedMix() override { finish(); }
    RecordedMix(const RecordedMix&) = delete;
    RecordedMix& operator=(const RecordedMix&) = delete;

    // The clock whose ticks move the mix on; until it is given, the mix stands at its start.
    void follow(const Clock& clock) { time = &clock; }
    // The mix made up to the clock's present tick and the file closed; nothing is added after it.
    void finish();

    ChannelId openChannel(int level) override;
    ChannelId play(std::string_view sound, int repeats, int level) override;
    void playOn(ChannelId channel, std::string_view sound, int repeats) override;
    void setLevel(ChannelId channel, int level) override;
    int level(ChannelId channel) const override { return mixer.level(channel); }
    void stop(ChannelId channel) override;
    void setOwnerLevel(std::string_view, int) override {}
    void release(ChannelId channel) override;

    std::size_t channelsKept() const { return mixer.channelsKept(); }

  private:
    void catchUp();

    Log& log;
    SoundCache sounds;
    Mixer mixer{rate};
    std::ofstream out;
    const Clock* time = nullptr;
    std::int64_t frames = 0;  // made and written so far
    bool open = false;
    std::vector<float> block;
    std::vector<char> bytes;
};

// The header of a 16-bit stereo PCM WAV file at `rate` holding `frames` frames.
std::vector<char> wavHeader(int rate, std::int64_t frames);

}  // namespace mirlox
