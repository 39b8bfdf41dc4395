/*
 * Turns game calls into a WAV file by letting the clock decide how much of the mix is due. Every
 * call that changes the mixer first runs catchUp(), so the samples before that tick are made with
 * the old state. The file begins with a header for zero frames, grows block by block, and gets its
 * true sizes in finish().
 */
#include "recorded_mix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirlox {

namespace {

// Lowest byte first, as WAV wants it, whatever the machine's own byte order.
void putLe(std::vector<char>& to, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) to.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::vector<char> wavHeader(int rate, std::int64_t frames) {
    // Four bytes a frame, two for each side: 48000 frames make 192000. The upper bound leaves room
    // for the 36 added below without overflowing 32 bits.
    const std::uint32_t data =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(frames * 4, 0, 0xffffffd0));
    std::vector<char> h;
    auto text = [&](const char* four) { h.insert(h.end(), four, four + 4); };
    text("RIFF");
    putLe(h, 36 + data, 4);
    text("WAVE");
    text("fmt ");
    putLe(h, 16, 4);
    putLe(h, 1, 2);  // PCM
    putLe(h, 2, 2);  // stereo
    putLe(h, static_cast<std::uint32_t>(rate), 4);
    putLe(h, static_cast<std::uint32_t>(rate) * 4, 4);
    putLe(h, 4, 2);
    putLe(h, 16, 2);
    text("data");
    putLe(h, data, 4);
    return h;
}

RecordedMix::RecordedMix(Log& log, const std::string& file) : log(log), sounds(&log, rate) {
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        log.line("sound: cannot write the mix to " + quotedText(file) + "; playing on without it");
        return;
    }
    open = true;
    // Holds the place: the header is 44 bytes for any length, so finish() can write over it
    // without touching the samples.
    auto header = wavHeader(rate, 0);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
}

void RecordedMix::catchUp() {
    if (!time) return;
    // Counted from the clock's whole run, not added up per call, so rounding never builds up. At
    // 24 ticks a second, tick 1 is due 2000 frames.
    const std::int64_t due = time->ticks() * rate / time->tickRate();
    while (frames < due) {
        // Blocks of at most 4800 frames, a tenth of a second, bound the buffers after a long gap.
        const int n = static_cast<int>(std::min<std::int64_t>(due - frames, 4800));
        block.resize(static_cast<std::size_t>(n));
        mixer.mix(block.data(), n);
        frames += n;
        // Without a file the mix is still made, so sounds end and released channels go as they
        // would with one.
        if (!open) continue;
        bytes.clear();
        for (float x : block) {
            // The clamp keeps the result within 16 bits: 1.0 becomes 32767 and -1.0 becomes
            // -32767.
            const auto s = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
            for (int channel = 0; channel < 2; ++channel) putLe(bytes, static_cast<std::uint16_t>(s), 2);
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

// May be called more than once, as the destructor does: with the clock dropped and the file marked
// closed, a second call does nothing. Catching up comes first, while the clock is still there.
void RecordedMix::finish() {
    catchUp();
    time = nullptr;
    if (!open) return;
    open = false;
    auto header = wavHeader(rate, frames);
    out.seekp(0);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.close();
    if (!out) log.line("sound: the mix could not be written whole");
}

ChannelId RecordedMix::openChannel(int level) {
    catchUp();
    return mixer.open(level);
}

ChannelId RecordedMix::play(std::string_view sound, int repeats, int level) {
    catchUp();
    const CachedSound& made = sounds.get(sound);
    return mixer.play(made.sound, repeats, level, made.kind);
}

void RecordedMix::playOn(ChannelId channel, std::string_view sound, int repeats) {
    catchUp();
    const CachedSound& made = sounds.get(sound);
    mixer.playOn(channel, made.sound, repeats, made.kind);
}

void RecordedMix::setLevel(ChannelId channel, int level) {
    catchUp();
    mixer.setLevel(channel, level);
}

void RecordedMix::stop(ChannelId channel) {
    catchUp();
    mixer.stop(channel);
}

void RecordedMix::release(ChannelId channel) {
    catchUp();
    mixer.release(channel);
}

}  // namespace mirlox
