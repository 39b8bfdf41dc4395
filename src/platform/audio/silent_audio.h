#pragma once
// The audio of a machine that plays no sound (headless play): channels open and keep their levels, so the
// game reads back what it set, and nothing is heard or kept of the sounds. A sound here is over as soon as it
// starts, so a channel the game lets go is forgotten at once: a run of a million sounds keeps a handful.
#include <map>
#include <string_view>

#include "audio.h"

namespace mirlox {

class SilentAudio : public Audio {
  public:
    ChannelId openChannel(int level) override;
    ChannelId play(std::string_view sound, int repeats, int level) override;
    void playOn(ChannelId, std::string_view, int) override {}
    void setLevel(ChannelId channel, int level) override;
    int level(ChannelId channel) const override;  // 0 for a channel never opened
    void stop(ChannelId) override {}
    void setOwnerLevel(std::string_view, int) override {}
    void release(ChannelId channel) override { levels.erase(channel); }
    void cueStarted(std::string_view where) override { cues.add(where); }
    std::vector<std::string> takeCuesStarted() override { return cues.take(); }

    // The channels it keeps now.
    std::size_t channelsKept() const { return levels.size(); }

  private:
    std::map<ChannelId, int> levels;
    CueLog cues;
    ChannelId next = 1;
};

}  // namespace mirlox
