#pragma once
// An audio backend that plays nothing and records everything, for tests.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace mirlox {

class RecordingAudio : public Audio {
  public:
    struct Event {
        enum class Kind { Open, Play, SetLevel, Stop, OwnerLevel };
        Kind kind;
        ChannelId channel = 0;
        std::string sound;  // Play: the sound; OwnerLevel: the owner
        int repeats = 0;
        int level = 0;
        bool operator==(const Event&) const = default;
    };
    struct Channel {
        std::string sound;  // last sound played on it, empty if none
        int repeats = 0;
        int level = 0;
        bool playing = false;    // a sound was started and not stopped
        std::string owner = {};  // whose sound it is, for sounds played with playOwned
    };

    ChannelId openChannel(int level) override;
    ChannelId play(std::string_view sound, int repeats, int level) override;
    ChannelId playOwned(std::string_view owner, std::string_view sound, int repeats, int level) override {
        ChannelId ch = play(sound, repeats, level);
        channels[ch].owner = owner;
        return ch;
    }
    void playOn(ChannelId channel, std::string_view sound, int repeats) override;
    void setLevel(ChannelId channel, int level) override;
    int level(ChannelId channel) const override;
    void stop(ChannelId channel) override;
    void setOwnerLevel(std::string_view owner, int level) override;

    std::vector<Event> events;
    std::map<ChannelId, Channel> channels;
    std::map<std::string, int, std::less<>> ownerLevels;

    // The sounds started since the last clear(), in order.
    std::vector<std::string> played() const;
    void clear() { events.clear(); }

  private:
    ChannelId next = 1;
};

}  // namespace mirlox
