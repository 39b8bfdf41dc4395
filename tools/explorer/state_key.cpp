#include "explorer/state_key.h"

#include <cstdint>

namespace mirlox::explore {

// The key must cover every field of the state: a field added to the state must be added here as well.
static_assert(sizeof(EpisodeState) == 208 && sizeof(ObjectState) == 5,
              "the episode state has changed: cover the new fields in stateKey");

namespace {

struct KeyWriter {
    std::string& out;
    std::uint8_t bits = 0;
    int used = 0;

    void bit(bool b) {
        bits = static_cast<std::uint8_t>(bits | (b ? 1u : 0u) << used);
        if (++used == 8) flushBits();
    }
    void flushBits() {
        if (used == 0) return;
        out.push_back(static_cast<char>(bits));
        bits = 0;
        used = 0;
    }
    void number(std::int64_t v) {
        flushBits();
        auto u = static_cast<std::uint64_t>(v);
        do {  // little-endian base 128: small numbers take one byte
            auto byte = static_cast<std::uint8_t>(u & 0x7f);
            u >>= 7;
            out.push_back(static_cast<char>(u ? byte | 0x80 : byte));
        } while (u);
    }
};

}  // namespace

std::string stateKey(const EpisodeState& s) {
    std::string key;
    key.reserve(32 + s.objects.size() / 2 + s.attached.size() * 2);
    KeyWriter w{key};
    w.number(s.frame);
    w.number(s.wasFrame);
    w.number(s.soundVolume);
    w.number(s.musicVolume);
    w.number(s.ownerLevel);
    w.number(static_cast<std::int64_t>(s.gamePart.size()));
    w.flushBits();
    key += s.gamePart;
    w.bit(s.playing);
    w.bit(s.shown);
    w.bit(s.placeArmed);
    w.bit(s.watching);
    for (bool f : s.flags) w.bit(f);
    for (const ObjectState& o : s.objects) {
        w.bit(o.live);
        w.bit(o.visible);
        w.bit(o.overClear);
        w.bit(o.tapsIgnored);
    }
    // most objects have one placement, 0 while they live: only the others are written, with their index
    std::int64_t others = 0;
    for (const ObjectState& o : s.objects) others += o.placement > 0;
    w.number(others);
    for (std::size_t i = 0; i < s.objects.size(); ++i)
        if (s.objects[i].placement > 0) {
            w.number(static_cast<std::int64_t>(i));
            w.number(s.objects[i].placement);
        }
    for (int c : s.counters) w.number(c);
    w.number(static_cast<std::int64_t>(s.attached.size()));
    for (const Attachment& a : s.attached) w.number(a.object * 2 + (a.pickup ? 1 : 0));
    w.flushBits();
    return key;
}

}  // namespace mirlox::explore
