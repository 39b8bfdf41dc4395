#pragma once
// The audio of a machine that plays no sound (headless play): channels open and keep their levels, so the
// game reads back what it set, and nothing is heard or kept of the sounds.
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

  private:
    std::map<ChannelId, int> levels;
    ChannelId next = 1;
};

}  // namespace mirlox
