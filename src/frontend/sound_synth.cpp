/*
 * Turns JSON sound entries into checked voices, and voices into mono samples. readVoice refuses an
 * unknown field, a value out of range or too much work, and the renderer leans on those bounds: it
 * divides by pitch and length without testing them. renderVoice adds into the caller's buffer,
 * first unfolding layers and scattered copies into plain voices by calling itself, then building
 * each note sample by sample through wave, filters and envelope. Randomness comes from the seed
 * alone, so the same voice, rate and seed repeat the same samples.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>

namespace mirlox {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

class Noise {
  public:
    // A zero state would stay zero under xorshift, so the lowest bit is forced on; seeds 6 and 7
    // therefore give the same stream.
    explicit Noise(std::uint64_t seed) : state(seed | 1) {}
    double next() {  // xorshift, in [-1, 1]
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits fit a double exactly; scaling by 2/2^53 gives 0 up to 2, then the 1 is
        // taken off.
        return (state >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
    double unit() { return (next() + 1) / 2; }

  private:
    std::uint64_t state;
};

double wave(Wave w, double phase) {  // phase in cycles
    // Just the fraction of a cycle counts, so the phase can grow without wrapping: 3.25 reads as
    // 0.25, where a triangle is at 0 and a sine at its peak.
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::sine:
            return std::sin(twoPi * f);
        case Wave::triangle:
            return 4 * std::abs(f - 0.5) - 1;
        case Wave::square:
            return f < 0.5 ? 1 : -1;
        case Wave::saw:
            return 2 * f - 1;
        case Wave::noise:
            return 0;
    }
    return 0;
}

// A one-pole low-pass, run twice for a gentler top.
class LowPass {
  public:
    // The share of the gap to the input closed on each sample: 1000 Hz at 44100 gives about 0.13.
    // At 0 Hz the share is 1 and the input passes unchanged.
    LowPass(double hz, int rate) : a(hz > 0 ? 1 - std::exp(-twoPi * hz / rate) : 1) {}
    double operator()(double x) {
        y1 += a * (x - y1);
        y2 += a * (y1 - y2);
        return y2;
    }

  private:
    double a, y1 = 0, y2 = 0;
};

const std::map<std::string, Wave, std::less<>>& waves() {
    static const std::map<std::string, Wave, std::less<>> names{
        {"sine",     Wave::sine    },
        {"triangle", Wave::triangle},
        {"square",   Wave::square  },
        {"saw",      Wave::saw     },
        {"noise",    Wave::noise   }
    };
    return names;
}

// A number field within its bounds; false with `error` set otherwise.
bool number(const nlohmann::json& entry, const char* key, double low, double high, double& into,
            std::string& error) {
    auto it = entry.find(key);
    // A missing field is no error: `into` keeps the value it came with, which is how the base
    // voice shows through.
    if (it == entry.end()) return true;
    if (!it->is_number() || !(it->get<double>() >= low && it->get<double>() <= high)) {
        error =
            std::string(key) + " is not a number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    into = it->get<double>();
    return true;
}

bool pair(const nlohmann::json& entry, const char* key, double highRate, double highDepth, double (&into)[2],
          std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !((*it)[0].get<double>() >= 0 && (*it)[0].get<double>() <= highRate) ||
        !((*it)[1].get<double>() >= 0 && (*it)[1].get<double>() <= highDepth)) {
        error = std::string(key) + " is not [rate, depth]";
        return false;
    }
    into[0] = (*it)[0].get<double>();
    into[1] = (*it)[1].get<double>();
    return true;
}

// A field readVoice learns to read must be added here too, or entries using it are refused. "what"
// is accepted but not read.
constexpr const char* knownFields[] = {"what",  "wave",  "pitch", "to",      "length",  "attack",  "release",
                                       "decay", "noise", "low",   "high",    "vibrato", "tremolo", "steps",
                                       "step",  "gain",  "at",    "scatter", "over",    "layers"};

}  // namespace

std::uint64_t soundSeed(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

VoiceRead readVoice(const nlohmann::json& entry, const Voice& base) {
    VoiceRead read;
    if (!entry.is_object()) return {std::nullopt, "is not an object"};
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (std::find_if(std::begin(knownFields), std::end(knownFields),
                         [&](const char* k) { return it.key() == k; }) == std::end(knownFields))
            return {std::nullopt, "has no field " + it.key()};
    Voice v = base;
    std::string& e = read.error;
    if (auto it = entry.find("wave"); it != entry.end()) {
        auto w = it->is_string() ? waves().find(it->get<std::string>()) : waves().end();
        if (w == waves().end()) return {std::nullopt, "wave is not sine, triangle, square, saw or noise"};
        v.wave = w->second;
    }
    // The bounds check works on doubles, so the count goes through one and is cut to a whole
    // number: 2.9 makes 2 copies.
    double scatter = v.scatter;
    // The chain stops at the first field that fails, so the error names that one. Pitch starts at
    // 20 and length at 0.005 because the slide in renderVoice divides by both.
    if (!number(entry, "pitch", 20, 16000, v.pitch, e) || !number(entry, "to", 0, 16000, v.to, e) ||
        !number(entry, "length", 0.005, 30, v.length, e) || !number(entry, "attack", 0, 10, v.attack, e) ||
        !number(entry, "release", 0, 10, v.release, e) || !number(entry, "decay", 0, 200, v.decay, e) ||
        !number(entry, "noise", 0, 1, v.noise, e) || !number(entry, "low", 0, 20000, v.low, e) ||
        !number(entry, "high", 0, 20000, v.high, e) || !number(entry, "step", 0.005, 5, v.step, e) ||
        !number(entry, "gain", 0, 4, v.gain, e) || !number(entry, "at", 0, 30, v.at, e) ||
        !number(entry, "scatter", 0, 200, scatter, e) || !number(entry, "over", 0, 30, v.over, e) ||
        !pair(entry, "vibrato", 40, 12, v.vibrato, e) || !pair(entry, "tremolo", 40, 1, v.tremolo, e))
        return {std::nullopt, e};
    v.scatter = static_cast<int>(scatter);
    if (auto it = entry.find("steps"); it != entry.end()) {
        if (!it->is_array() || it->size() > 32)
            return {std::nullopt, "steps is not a list of up to 32 semitones"};
        v.steps.clear();
        for (const auto& s : *it) {
            if (!s.is_number() || std::abs(s.get<double>()) > 48)
                return {std::nullopt, "steps holds something that is not a semitone from -48 to 48"};
            v.steps.push_back(s.get<double>());
        }
    }
    if (auto it = entry.find("layers"); it != entry.end()) {
        if (!it->is_array() || it->empty() || it->size() > 16)
            return {std::nullopt, "layers is not 1 to 16 voices"};
        v.layers.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            // A layer is read on the default voice, not on `base` or the entry around it, so it
            // must state what it needs itself.
            VoiceRead layer = readVoice((*it)[i]);
            if (!layer.voice) return {std::nullopt, "layer " + std::to_string(i + 1) + " " + layer.error};
            if (!layer.voice->layers.empty())
                return {std::nullopt, "layer " + std::to_string(i + 1) + " has layers"};
            v.layers.push_back(*layer.voice);
        }
    }
    // Checked after the layers and steps are in, since they and the scatter multiply the work
    // while each field stays within its own bounds.
    if (voiceWork(v) > maxVoiceWork) return {std::nullopt, "takes more than a few minutes of voices to make"};
    read.voice = std::move(v);
    return read;
}

double voiceWork(const Voice& v) {
    // A voice of 2 seconds on 3 steps scattered 10 times costs 2 * 3 * 10 = 60. With layers, the
    // entry's own length and steps count for nothing, as renderVoice does not play them.
    double work =
        v.layers.empty() ? v.length * static_cast<double>(std::max<std::size_t>(1, v.steps.size())) : 0;
    for (const Voice& layer : v.layers) work += voiceWork(layer);
    return work * std::max(1, v.scatter);
}

double voiceLength(const Voice& v) {
    // The last step starts step * (count - 1) in and rings its full length: 0.2 seconds on 3 steps
    // 0.08 apart gives 0.36. Scattered over 2 seconds it may reach 2.36, and `at` comes on top.
    double own = v.layers.empty() ? v.length + (v.steps.empty() ? 0 : v.step * (v.steps.size() - 1)) : 0;
    for (const Voice& layer : v.layers) own = std::max(own, voiceLength(layer));
    return v.at + std::max(own, v.scatter > 0 ? v.over + own : own);
}

void renderVoice(const Voice& v, int rate, std::uint64_t seed, std::vector<float>& out, std::size_t start) {
    start += static_cast<std::size_t>(v.at * rate);
    if (!v.layers.empty() || v.scatter > 0) {
        // The copy drops `at`, already added to the start, and `scatter`, which would otherwise
        // make the recursion unfold again without end.
        Voice one = v;
        one.at = 0;
        one.scatter = 0;
        auto place = [&](std::size_t from, std::uint64_t s) {
            if (one.layers.empty()) return renderVoice(one, rate, s, out, from);
            for (std::size_t i = 0; i < one.layers.size(); ++i)
                renderVoice(one.layers[i], rate, s + i * 7919, out, from);
        };
        if (v.scatter == 0) return place(start, seed);
        // The moments have their own generator, seeded apart from the voices, so drawing them
        // takes nothing from a copy's noise.
        Noise when(seed ^ 0x9e3779b97f4a7c15ull);
        for (int i = 0; i < v.scatter; ++i)  // the first at once, so a scattered effect starts on its cue
            place(start + static_cast<std::size_t>((i == 0 ? 0 : when.unit()) * v.over * rate),
                  seed + 31 * (i + 1));
        return;
    }
    const std::size_t n = static_cast<std::size_t>(v.length * rate);
    const std::size_t every = static_cast<std::size_t>(v.step * rate);
    const std::size_t notes = v.steps.empty() ? 1 : v.steps.size();
    // The buffer only grows, and samples are added to what is there, so voices and steps may
    // overlap. At 44100, 0.2 seconds on 3 steps 0.08 apart needs 2 * 3528 + 8820 = 15876 samples
    // past the start.
    if (out.size() < start + (notes - 1) * every + n) out.resize(start + (notes - 1) * every + n, 0.0f);
    // Short voices get shorter ramps: in 0.3 seconds, an attack of 1 becomes 0.1 and a release of
    // 1 becomes 0.15. The floor of 2 ms also keeps t / attack from dividing by zero.
    const double attack = std::max(0.002, std::min(v.attack, v.length / 3));
    const double release = std::max(0.004, std::min(v.release, v.length / 2));
    for (std::size_t note = 0; note < notes; ++note) {
        const double shift = v.steps.empty() ? 1 : std::pow(2.0, v.steps[note] / 12);
        const double from = v.pitch * shift, to = (v.to > 0 ? v.to : v.pitch) * shift;
        Noise noise(seed + note);
        LowPass low(v.low, rate), highCut(v.high, rate);
        double phase = 0, slid = from;
        // One factor per sample, multiplied up, reaches `to` at the end: a slide from 440 to 880
        // passes about 622 halfway, not 660.
        const double slide = std::pow(to / from, 1.0 / (v.length * rate));  // equal musical steps each sample
        for (std::size_t i = 0; i < n; ++i, slid *= slide) {
            const double t = static_cast<double>(i) / rate;
            double freq = slid;
            if (v.vibrato[0] > 0)
                freq *= std::pow(2.0, v.vibrato[1] / 12 * std::sin(twoPi * v.vibrato[0] * t));
            // The phase is summed from the current frequency rather than computed as freq * t,
            // which would jump whenever a slide or vibrato changes the frequency.
            phase += freq / rate;
            double x = v.wave == Wave::noise ? noise.next()
                                             : (1 - v.noise) * wave(v.wave, phase) + v.noise * noise.next();
            if (v.low > 0) x = low(x);
            // Taking the low-passed part away leaves the highs, which makes the high-pass.
            if (v.high > 0) x -= highCut(x);
            // The decay counts from the end of the attack, so the peak is reached first; with
            // decay 5 the level is at 0.37 of it 0.2 seconds later.
            double env = std::min(1.0, t / attack) * std::exp(-v.decay * std::max(0.0, t - attack));
            const double left = v.length - t;
            // Half a cosine: 1 when the release begins, 0.5 halfway, towards 0 at the end.
            if (left < release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
            if (v.tremolo[0] > 0) env *= 1 - v.tremolo[1] * (0.5 - 0.5 * std::cos(twoPi * v.tremolo[0] * t));
            out[start + note * every + i] += static_cast<float>(v.gain * env * x);
        }
    }
}

double loudness(const std::vector<float>& samples, int rate) {
    // a sound shorter than the window counts the silence after it
    const std::size_t window = static_cast<std::size_t>(std::max(1, rate / 10));
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        // A running sum of squares: the sample leaving the window is taken off as the new one
        // comes in, so the cost does not depend on the window's length.
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        most = std::max(most, sum);
    }
    // Dividing by the whole window makes short sounds count as quieter: 50 ms at a steady 0.5
    // gives about 0.35. Rounding in the running sum can dip below zero, hence the clamp before the
    // root.
    return std::sqrt(std::max(0.0, most) / static_cast<double>(window));
}

}  // namespace mirlox
