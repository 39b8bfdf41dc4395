#pragma once
// The game's sound generator: a voice (a waveform or noise, an envelope, a pitch slide, a filter) read from
// a JSON entry of data/sound/ and rendered to mono samples. An entry may stack layers, repeat itself on an
// arpeggio of steps or scatter copies of itself over a stretch of time (drips, crackles). docs/sound.md
// lists the fields.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirlox {

enum class Wave { sine, triangle, square, saw, noise };

struct Voice {
    Wave wave = Wave::sine;
    double pitch = 440;  // Hz at the start
    double to = 0;       // Hz at the end of the slide; 0 keeps the pitch
    double length = 0.2;
    double attack = 0.004;  // seconds of ramp in and out: never a click at either edge
    double release = 0.03;
    double decay = 0;           // the fall after the attack, in e-folds a second; 0 holds the level
    double noise = 0;           // the share of noise mixed into the wave, 0 to 1
    double low = 0;             // a low-pass at this many Hz; 0 for none
    double high = 0;            // a high-pass at this many Hz; 0 for none
    double vibrato[2]{};        // rate in Hz, depth in semitones
    double tremolo[2]{};        // rate in Hz, depth 0 to 1
    std::vector<double> steps;  // semitones: the voice plays once on each, `step` seconds apart
    double step = 0.08;
    double gain = 1;
    double at = 0;    // where a layer starts, in seconds
    int scatter = 0;  // this many copies at random moments over `over` seconds
    double over = 0;
    std::vector<Voice> layers;  // an entry of layers plays them all and has no wave of its own
};

// The voice an entry describes, or why it cannot be read. `base` gives the fields an entry leaves out (an
// instrument for a tune's notes).
struct VoiceRead {
    std::optional<Voice> voice;
    std::string error;
};
VoiceRead readVoice(const nlohmann::json& entry, const Voice& base = {});

// The samples of `voice` at `rate`, the same for the same voice and seed; adds them to `out` from `start`.
void renderVoice(const Voice& voice, int rate, std::uint64_t seed, std::vector<float>& out,
                 std::size_t start = 0);

// The seconds of voices the generator renders for `voice`: an entry may ask for no more than
// maxVoiceWork, so that no entry, however it is written, keeps the game making it for long.
double voiceWork(const Voice& voice);
inline constexpr double maxVoiceWork = 240;

// How far the voice and its layers ring, in seconds.
double voiceLength(const Voice& voice);

std::uint64_t soundSeed(std::string_view name);

// The RMS of the loudest 100 ms of `samples` (with silence after a shorter sound): the loudness the mix
// evens out.
double loudness(const std::vector<float>& samples, int rate);

}  // namespace mirlox
