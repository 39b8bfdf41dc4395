/*
 * Keeps numbered channels and sums the sounding ones. playOn() gives a channel its sound and lists
 * it in `active`; mix() advances the listed channels and drops the finished ones. A listed channel
 * always has a non-empty sound, which mix() relies on.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>

namespace mirlox {

// Up to 0.5 passes unchanged; beyond that tanh bends it towards 1, so 1.0 becomes about 0.88.
float softClip(float x) {
    float a = std::abs(x);
    if (a <= 0.5f) return x;
    return std::copysign(0.5f + 0.5f * std::tanh((a - 0.5f) / 0.5f), x);
}

ChannelId Mixer::open(int level) {
    ChannelId id = next++;
    channels[id].level = level;
    return id;
}

ChannelId Mixer::play(Sound sound, int repeats, int level) {
    ChannelId id = open(level);
    playOn(id, std::move(sound), repeats);
    return id;
}

// An unknown channel or empty sound changes nothing. Otherwise the new sound starts from its
// beginning, and 2 repeats mean 3 plays.
void Mixer::playOn(ChannelId channel, Sound sound, int repeats) {
    auto it = channels.find(channel);
    if (it == channels.end() || !sound || sound->empty()) return;
    it->second.sound = std::move(sound);
    it->second.at = 0;
    it->second.playsLeft = 1 + std::max(0, repeats);
    // Listed twice, a channel would be mixed twice per block.
    if (std::find(active.begin(), active.end(), channel) == active.end()) active.push_back(channel);
}

void Mixer::setLevel(ChannelId channel, int level) {
    if (auto it = channels.find(channel); it != channels.end()) it->second.level = level;
}

int Mixer::level(ChannelId channel) const {
    auto it = channels.find(channel);
    return it == channels.end() ? 0 : it->second.level;
}

void Mixer::stop(ChannelId channel) {
    if (auto it = channels.find(channel); it != channels.end()) {
        it->second.playsLeft = 0;
        it->second.sound.reset();
    }
    std::erase(active, channel);
}

bool Mixer::sounding(ChannelId channel) const {
    return std::find(active.begin(), active.end(), channel) != active.end();
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + std::max(0, frames), 0.0f);
    for (ChannelId id : active) {
        Channel& c = channels[id];
        float gain = c.level > 0 ? 1.0f : 0.0f;  // levels above 1 play at the recorded loudness, never louder
        const auto& s = *c.sound;
        // A silent channel advances too, so raising its level later joins the sound midway.
        for (int i = 0; i < frames && c.playsLeft > 0; ++i) {
            out[i] += gain * s[c.at];
            if (++c.at == s.size()) {
                c.at = 0;
                --c.playsLeft;
            }
        }
    }
    std::erase_if(active, [&](ChannelId id) { return channels[id].playsLeft <= 0; });
    for (int i = 0; i < frames; ++i) out[i] = softClip(out[i]);
}

}  // namespace mirlox
