#pragma once
// Sound playback on channels. Levels are whole-number gains: 0 silent, 1 as recorded, higher louder.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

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
    // The same for an owner that plays one of its parts (the package of two episodes): a backend that tells
    // parts apart plays the part's own version of `sound` where it has one.
    virtual ChannelId playPart(std::string_view owner, std::string_view part, std::string_view sound,
                               int repeats, int level) {
        (void)part;
        return playOwned(owner, sound, repeats, level);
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
    // The sound of a cue started: `where` names the cue with its player in front ("shell:click",
    // "episode:music"). A backend whose plays nobody reads back keeps nothing.
    virtual void cueStarted(std::string_view where) { (void)where; }
    // The cues whose sound started since the last call, in order.
    virtual std::vector<std::string> takeCuesStarted() { return {}; }
};

// The cues started and not yet read back, the newest few hundred: a run that never reads them keeps no more.
class CueLog {
  public:
    void add(std::string_view where) {
        if (kept.size() == most) kept.pop_front();
        kept.emplace_back(where);
    }
    std::vector<std::string> take() {
        std::vector<std::string> all(kept.begin(), kept.end());
        kept.clear();
        return all;
    }

  private:
    static constexpr std::size_t most = 512;
    std::deque<std::string> kept;
};

}  // namespace mirlox
