/*
 * Looks each sound up by name in the cache and passes it, with its kind, to the mixer.
 */
#include "web_audio.h"

namespace mirlox {

void WebAudio::setRate(int samplesPerSecond) {
    sounds.setRate(samplesPerSecond);
    // Takes the rate the cache reports, so sounds and mix agree.
    mixer.setRate(sounds.sampleRate());
}

ChannelId WebAudio::play(std::string_view name, int repeats, int level) {
    const CachedSound& made = sounds.get(name);
    return mixer.play(made.sound, repeats, level, made.kind);
}

void WebAudio::playOn(ChannelId channel, std::string_view name, int repeats) {
    const CachedSound& made = sounds.get(name);
    mixer.playOn(channel, made.sound, repeats, made.kind);
}

}  // namespace mirlox
