#pragma once
// The game's own placeholder sounds, made from the resource name: a short cue that differs from every other
// cue, or a gentle music loop for "mmmusic_snd" and "music_snd". A name may carry its owner in front
// ("np2/music_snd"), which gives each owner a loop of its own.
#include <string_view>
#include <vector>

namespace mirlox {

// Mono samples in [-1, 1] at `rate` per second; the same name always gives the same sound.
std::vector<float> synthesize(std::string_view name, int rate);

}  // namespace mirlox
