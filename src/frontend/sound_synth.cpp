/*
 * Turns a sound name into mono samples by arithmetic alone. The name is hashed into a seed, and
 * the part after its last slash picks either the music loop or a recipe of tones and noise bursts.
 * Both paths mix into a Builder, which grows its buffer as parts are added and gives it up when
 * the samples are taken out. Randomness comes from the seed alone, so a name repeats exactly.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace mirlox {

namespace {

enum class Wave { Sine, Triangle, Square, Saw };

std::uint64_t hashOf(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

class Noise {
  public:
    // The low bit is forced on because a xorshift started at zero would stay at zero for ever.
    explicit Noise(std::uint64_t seed) : state(seed | 1) {}
    float next() {  // xorshift, in [-1, 1]
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<float>((state >> 11) * (2.0 / 9007199254740992.0) - 1.0);
    }

  private:
    std::uint64_t state;
};

double wave(Wave w, double phase) {  // phase in cycles
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * f);
        case Wave::Triangle:
            return 4 * std::abs(f - 0.5) - 1;
        case Wave::Square:
            return f < 0.5 ? 0.6 : -0.6;
        case Wave::Saw:
            return (2 * f - 1) * 0.7;
    }
    return 0;
}

class Builder {
  public:
    explicit Builder(int rate) : rate(rate) {}

    // A note from `start` seconds: pitch glides from `from` to `to` Hz; quick attack, exponential decay.
    void tone(double start, double length, double from, double to, Wave w, double gain, double vibrato = 0) {
        std::size_t first = at(start), n = at(length);
        grow(first + n);
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / rate, k = t / length;
            double freq = from + (to - from) * k;
            if (vibrato > 0) freq *= 1 + 0.04 * std::sin(2 * std::numbers::pi * vibrato * t);
            // Phase is summed sample by sample rather than computed as frequency times time, so a
            // glide or vibrato bends the pitch without a jump in the waveform.
            phase += freq / rate;
            samples[first + i] += static_cast<float>(gain * envelope(t, length) * wave(w, phase));
        }
    }
    // Noise from `start`: `smooth` near 1 keeps only the low rumble, near 0 the hiss; `buzz` Hz gates it.
    void noise(double start, double length, double smooth, double gain, std::uint64_t seed, double buzz = 0) {
        std::size_t first = at(start), n = at(length);
        grow(first + n);
        Noise src(seed);
        double low = 0;
        for (std::size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / rate;
            double x = src.next();
            low = smooth * low + (1 - smooth) * x;
            // From 0.5 up the low-passed signal is used, boosted because smoothing weakens it (0.9
            // gives a factor of 4.6); below 0.5 the output is what the filter removed, the hiss.
            double v = smooth >= 0.5 ? low * (1 + 4 * smooth) : x - low;
            if (buzz > 0) v *= wave(Wave::Square, buzz * t) > 0 ? 1.0 : 0.3;
            samples[first + i] += static_cast<float>(gain * envelope(t, length) * v);
        }
    }
    std::vector<float> done() {
        // Overlapping parts can sum beyond 1, so the limit is applied here, after the mixing.
        for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
        return std::move(samples);
    }
    // A loop: what rings on past `length` is folded back onto its start, so the loop joins without a click.
    std::vector<float> loop(double length) {
        std::size_t n = at(length);
        grow(n);
        // This must run before the resize cuts the tail off. The modulo lets a long tail wrap more
        // than once: with n = 1000, sample 2300 is added to sample 300.
        for (std::size_t i = n; i < samples.size(); ++i) samples[i % n] += samples[i];
        samples.resize(n);
        return done();
    }

  private:
    std::size_t at(double seconds) const { return static_cast<std::size_t>(std::max(0.0, seconds) * rate); }
    // Growing never shortens the buffer or clears what it holds, so parts may overlap and need not
    // be added in order of time.
    void grow(std::size_t n) {
        if (samples.size() < n) samples.resize(n, 0.0f);
    }
    // The attack takes 5 ms, or a quarter of a very short sound. The decay falls to about e^-4,
    // near 2 percent, by the end, and the last 4 ms also fade linearly to zero so that the cut
    // makes no click.
    static double envelope(double t, double length) {
        double attack = std::min(0.005, length / 4);
        if (t < attack) return t / attack;
        return std::exp(-4.0 * (t - attack) / length) * std::min(1.0, (length - t) / 0.004);
    }
    int rate;
    std::vector<float> samples;
};

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A slow, soft loop: a pad of three notes and a plucked line over four chords, different for every seed.
std::vector<float> musicLoop(std::uint64_t seed, int rate) {
    Builder b(rate);
    Noise pick(seed);
    // Maps a draw in [-1, 1] to 0..n-1; the modulo catches a draw of exactly 1, which would
    // otherwise give n and index past a table. Draws are taken in sequence, so adding or
    // reordering calls changes the tunes that seeds give.
    auto choose = [&](int n) { return static_cast<int>((pick.next() + 1) / 2 * n) % n; };
    static constexpr int roots[] = {-9, -7, -5, -4, -2, 0};  // C to A below A4
    static constexpr int progressions[][4] = {
        {0, 5, 3, 4},
        {0, 3, 4, 0},
        {0, 4, 5, 3},
        {5, 3, 0, 4}
    };
    static constexpr int scale[] = {0, 2, 4, 7, 9, 12};  // pentatonic, for the line
    int root = roots[choose(6)];
    const int* chords = progressions[choose(4)];
    // This gives 70 to 94 beats a minute, so the four bars last from about 13.7 down to 10.2
    // seconds.
    double beat = 60.0 / (70 + choose(25));
    const double bar = 4 * beat;
    for (int c = 0; c < 4; ++c) {
        static constexpr int degree[] = {0, 2, 4, 5, 7, 9, 11};
        // With root -9 and chord 5, the degree is 9 semitones and base is 0; the pad then sounds
        // -12, -8 and -5, an octave lower.
        int base = root + degree[chords[c] % 7];
        for (int third : {0, 4, 7})
            b.tone(c * bar, bar * 1.4, note(base + third - 12), note(base + third - 12), Wave::Sine, 0.05);
        for (int step = 0; step < 8; ++step) {
            if (choose(3) == 0) continue;  // rests keep it calm
            double f = note(root + scale[choose(6)]);
            b.tone(c * bar + step * beat / 2, beat * 1.5, f, f, Wave::Triangle, 0.06);
        }
    }
    return b.loop(4 * bar);
}

}  // namespace

std::vector<float> synthesize(std::string_view name, int rate) {
    // The whole name is hashed, owner included, while `plain` drops the owner: two owners share a
    // recipe but start from different seeds.
    std::uint64_t seed = hashOf(name);
    std::string_view plain = name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
    if (plain == "mmmusic_snd" || plain == "music_snd") return musicLoop(seed, rate);

    Builder b(rate);
    auto notes = [&](std::initializer_list<int> steps, double each, Wave w, double gain) {
        double t = 0;
        for (int s : steps) b.tone(t, each * 1.6, note(s), note(s), w, gain), t += each;
    };
    if (plain == "sss_click")
        b.tone(0, 0.03, 1400, 1300, Wave::Sine, 0.35);
    else if (plain == "sss_click2")
        b.tone(0, 0.035, 1000, 900, Wave::Triangle, 0.35);
    else if (plain == "sss_select")
        notes({7, 14}, 0.07, Wave::Sine, 0.3);
    else if (plain == "sss_noice")
        b.tone(0, 0.22, 170, 120, Wave::Square, 0.25);
    else if (plain == "sss_play")
        notes({3, 7, 10}, 0.08, Wave::Triangle, 0.3);
    else if (plain == "sss_complete")
        notes({3, 7, 10, 15, 15}, 0.12, Wave::Sine, 0.3);
    else if (plain == "takeitem_snd")
        b.tone(0, 0.05, 880, 990, Wave::Sine, 0.3);
    else if (plain == "shorh_snd")
        b.noise(0, 0.2, 0.9, 0.25, seed);
    else if (plain == "scrip_snd")
        b.tone(0, 0.3, 230, 200, Wave::Saw, 0.25, 9);
    else if (plain == "scriiiiip_snd")
        b.tone(0, 0.9, 190, 150, Wave::Saw, 0.25, 6);
    else if (plain == "screjet_snd")
        b.noise(0, 0.5, 0.7, 0.25, seed, 45);
    else if (plain == "paper_snd") {
        for (int i = 0; i < 5; ++i) b.noise(i * 0.05, 0.04, 0.2, 0.3, seed + i);
    } else if (plain == "teleport_snd")
        b.tone(0, 0.6, 300, 1800, Wave::Sine, 0.3, 12);
    else if (plain == "final_snd") {
        for (int s : {-2, 2, 5, 10}) b.tone(0, 1.2, note(s), note(s), Wave::Triangle, 0.15);
    } else if (plain == "bugspray_snd")
        b.noise(0, 0.5, 0.1, 0.2, seed);
    else {
        // The remainder gives 300 to 1199 Hz, and the blip then rises by a tenth.
        double f = 300 + static_cast<double>(seed % 900);  // any other name: a blip of its own pitch
        b.tone(0, 0.12, f, f * 1.1, Wave::Sine, 0.3);
    }
    return b.done();
}

}  // namespace mirlox
