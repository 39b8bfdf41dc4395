#pragma once
// Audio that answers nothing and keeps nothing: for plays on copies of an episode that nobody hears (the
// window's labels, the walkthrough's search), which may cue thousands of sounds.
#include <string_view>

#include "audio.h"

namespace mirlox {

class NoAudio : public Audio {
  public:
    ChannelId openChannel(int) override { return 1; }
    ChannelId play(std::string_view, int, int) override { return 1; }
    void playOn(ChannelId, std::string_view, int) override {}
    void setLevel(ChannelId, int) override {}
    int level(ChannelId) const override { return 0; }
    void stop(ChannelId) override {}
    void setOwnerLevel(std::string_view, int) override {}
};

}  // namespace mirlox
