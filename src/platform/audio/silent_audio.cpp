/*
 * Hands out channel numbers from a counter that starts at 1 and keeps a level for each, which
 * setLevel changes only for numbers already handed out.
 */
#include "silent_audio.h"

namespace mirlox {

ChannelId SilentAudio::openChannel(int level) {
    levels[next] = level;
    return next++;
}

ChannelId SilentAudio::play(std::string_view, int, int level) { return openChannel(level); }

void SilentAudio::setLevel(ChannelId channel, int level) {
    if (auto it = levels.find(channel); it != levels.end()) it->second = level;
}

int SilentAudio::level(ChannelId channel) const {
    auto it = levels.find(channel);
    return it == levels.end() ? 0 : it->second;
}

}  // namespace mirlox
