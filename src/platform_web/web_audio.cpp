/*
 * Makes each named sound on first use at the current sample rate, keeps it by name and hands the
 * shared samples to the mixer. A new rate empties the store, so later plays make their sounds
 * again.
 */
#include "web_audio.h"

#include <memory>
#include <vector>

#include "frontend/sound_synth.h"

namespace mirlox {

void WebAudio::setRate(int samplesPerSecond) {
    if (samplesPerSecond <= 0 || samplesPerSecond == rate) return;
    rate = samplesPerSecond;
    sounds.clear();
}

Mixer::Sound WebAudio::sound(std::string_view name) {
    // The map's transparent comparison finds a string_view without building a string.
    auto it = sounds.find(name);
    if (it == sounds.end())
        it = sounds
                 .emplace(std::string(name),
                          std::make_shared<const std::vector<float>>(synthesize(name, rate)))
                 .first;
    return it->second;
}

ChannelId WebAudio::play(std::string_view name, int repeats, int level) {
    return mixer.play(sound(name), repeats, level);
}

void WebAudio::playOn(ChannelId channel, std::string_view name, int repeats) {
    mixer.playOn(channel, sound(name), repeats);
}

}  // namespace mirlox
