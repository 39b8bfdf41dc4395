/*
 * Keeps a map of channels and a list of those now playing, and sums the latter into mono blocks.
 * mix() gathers effects straight into the output and music into a buffer of its own, then joins
 * them sample by sample through the duck and the limiter. Both gains live on between blocks, so a
 * block boundary makes no jump. Each id in the playing list must have its channel in the map, with
 * a sound set.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>

namespace mirlox {

ChannelId Mixer::open(int level) {
    ChannelId id = next++;
    channels[id].level = level;
    return id;
}

ChannelId Mixer::play(Sound sound, int repeats, int level, SoundKind kind) {
    ChannelId id = open(level);
    playOn(id, std::move(sound), repeats, kind);
    return id;
}

void Mixer::playOn(ChannelId channel, Sound sound, int repeats, SoundKind kind) {
    auto it = channels.find(channel);
    // An unknown channel or an empty sound changes nothing, so what already plays goes on. mix()
    // reads a sample before it checks the length, so an empty sound must not get in.
    if (it == channels.end() || !sound || sound->empty()) return;
    it->second.sound = std::move(sound);
    it->second.at = 0;
    // Repeats come on top of the first play: 2 gives three plays, and a negative number gives one.
    it->second.playsLeft = 1 + std::max(0, repeats);
    it->second.kind = kind;
    // Listed once only; a second entry would add the channel twice and run it at double speed.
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
        // Its owner has already let go, so nothing else would remove the channel.
        if (it->second.released) channels.erase(it);
    }
    std::erase(active, channel);
}

bool Mixer::sounding(ChannelId channel) const {
    return std::find(active.begin(), active.end(), channel) != active.end();
}

void Mixer::release(ChannelId channel) {
    auto it = channels.find(channel);
    if (it == channels.end()) return;
    if (sounding(channel))
        it->second.released = true;
    else
        channels.erase(it);
}

void Mixer::mix(float* out, int frames) {
    frames = std::max(0, frames);
    std::fill(out, out + frames, 0.0f);
    music.assign(static_cast<std::size_t>(frames), 0.0f);
    int effectsUntil = 0;  // the effects heard in this block sound up to here
    for (ChannelId id : active) {
        Channel& c = channels[id];
        // A silent channel still moves through its sound, so raising its level later picks it up
        // in mid-course.
        const float gain = c.level > 0 ? 1.0f : 0.0f;  // levels above 1 play at the recorded loudness
        float* bus = c.kind == SoundKind::music ? music.data() : out;
        const auto& s = *c.sound;
        int i = 0;
        for (; i < frames && c.playsLeft > 0; ++i) {
            bus[i] += gain * s[c.at];
            if (++c.at == s.size()) {
                c.at = 0;
                --c.playsLeft;
            }
        }
        if (c.kind == SoundKind::effect && gain > 0) effectsUntil = std::max(effectsUntil, i);
    }
    // Finished channels go only after the summing loop, which walks this same list.
    std::erase_if(active, [&](ChannelId id) {
        auto it = channels.find(id);
        if (it->second.playsLeft > 0) return false;
        if (it->second.released) channels.erase(it);
        return true;
    });
    // Gain change per sample: at 48000 Hz the step down of 0.4988 is spread over 480 samples, the
    // way back over 7200.
    const float down = static_cast<float>((1 - duckedMusic) / (duckDown * rate));
    const float up = static_cast<float>((1 - duckedMusic) / (duckUp * rate));
    const float recover =
        static_cast<float>(1 - std::exp(-1.0 / (0.1 * rate)));  // the limiter lets go in 0.1 s
    for (int i = 0; i < frames; ++i) {
        sinceEffect = i < effectsUntil ? 0 : sinceEffect + 1.0 / rate;
        if (sinceEffect < duckHold)
            duck = std::max(duckedMusic, duck - down);
        else
            duck = std::min(1.0f, duck + up);
        const float x = out[i] + duck * music[static_cast<std::size_t>(i)];
        const float need = std::abs(x) > ceiling ? ceiling / std::abs(x) : 1.0f;
        // The gain drops at once to what a peak needs and creeps back towards 1: a sample of
        // 1.6828 sets it to 0.5.
        limit = need < limit ? need : limit + (1 - limit) * recover;
        // The recovering gain may already have passed what this sample needs; the smaller of the
        // two keeps it at the ceiling.
        out[i] = x * std::min(limit, need);
    }
}

}  // namespace mirlox
