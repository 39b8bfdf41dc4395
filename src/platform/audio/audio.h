#pragma once
// Sound playback on channels. Levels are whole-number gains: 0 silent, 1 as recorded, higher louder.
#include <string>
#include <string_view>

namespace mirlox {

using ChannelId = int;  // 0 is never a channel

class Audio {
  public:
    virtual ~Audio() = default;
    // A new channel that plays nothing yet, at `level`.
    virtual ChannelId openChannel(int level) = 0;
    // Plays `sound` on a new channel at `level`, 1 + `repeats` times in a row; returns the channel.
    virtual ChannelId play(std::string_view sound, int repeats, int level) = 0;
    // The same for a sound that belongs to `owner` (an episode package plays its own resources, which share
    // their names with the other packages'). A backend that does not tell owners apart plays `sound`.
    virtual ChannelId playOwned(std::string_view owner, std::string_view sound, int repeats, int level) {
        (void)owner;
        return play(sound, repeats, level);
    }
    // Plays `sound` on `channel` (cutting off what it played), 1 + `repeats` times, at the channel's level.
    virtual void playOn(ChannelId channel, std::string_view sound, int repeats) = 0;
    virtual void setLevel(ChannelId channel, int level) = 0;
    virtual int level(ChannelId channel) const = 0;
    virtual void stop(ChannelId channel) = 0;
    // The level of the sounds that belong to a display object (its own timeline sounds), by object name.
    virtual void setOwnerLevel(std::string_view owner, int level) = 0;
    // The game holds `channel` no more (it plays its next sound on a new one): what the channel keeps may go
    // once its sound has finished. A backend that keeps every channel does nothing.
    virtual void release(ChannelId channel) { (void)channel; }
};

}  // namespace mirlox
