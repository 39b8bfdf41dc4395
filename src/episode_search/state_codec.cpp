/*
 * Writes a state as bytes for comparing and storing, and reads it back. Writer puts single bits
 * and variable-length numbers one after another and Reader takes them apart the same way, so key
 * and pack on one side and unpack on the other must go through the same fields in the same order.
 * followsFrame picks between the short layout, where the onFrame table supplies the live objects,
 * and the whole one; a bit in the key tells unpack which it was.
 */
#include "episode_search/state_codec.h"

namespace mirlox::episode_search {

// The key must cover every field of the state: a field added to the state must be added here as well.
// (its size with 64-bit and with 32-bit pointers: the browser build is 32-bit)
static_assert(sizeof(EpisodeState) == (sizeof(void*) == 8 ? 208 : 104) && sizeof(ObjectState) == 5,
              "the episode state has changed: cover the new fields in StateCodec");

namespace {

// Bits fill a byte from the lowest up: 1, 0, 1 and then a number gives the byte 5, its five upper
// bits left 0.
struct Writer {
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
    void number(std::int64_t v) {  // zigzag, then little-endian base 128: small numbers take one byte
        // A number starts on a whole byte, so pending bits go out first; Reader::number drops the
        // same padding.
        flushBits();
        // Moves the sign to the lowest bit: -1 becomes 1, 1 becomes 2, and 300 becomes 600, which
        // goes out as 0xd8 0x04. One byte holds -64 to 63.
        auto u = (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
        do {
            auto byte = static_cast<std::uint8_t>(u & 0x7f);
            u >>= 7;
            out.push_back(static_cast<char>(u ? byte | 0x80 : byte));
        } while (u);
    }
};

struct Reader {
    std::string_view in;
    std::size_t at = 0;
    std::uint8_t bits = 0;
    int left = 0;
    // Once set it stays set, so unpack can read on and ask at the end.
    bool bad = false;

    bool bit() {
        if (left == 0) {
            if (at >= in.size()) {
                bad = true;
                return false;
            }
            bits = static_cast<std::uint8_t>(in[at++]);
            left = 8;
        }
        bool b = bits & 1u;
        bits = static_cast<std::uint8_t>(bits >> 1);
        --left;
        return b;
    }
    std::int64_t number() {
        left = 0;
        std::uint64_t u = 0;
        // Ten bytes at most, enough for 64 bits; a number that is cut off or does not end by then
        // is bad.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= in.size()) break;
            auto byte = static_cast<std::uint8_t>(in[at++]);
            u |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            // Undoes the zigzag: 1 gives 0 ^ -1 = -1, and 600 gives 300.
            if (!(byte & 0x80)) return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
        }
        bad = true;
        return 0;
    }
};

}  // namespace

StateCodec::StateCodec(const PackageContent& content)
    : flagCount(content.names.flags.size()),
      counterCount(content.names.counters.size()),
      objectCount(content.names.objects.size()),
      clipCount(content.nestedClips.size()),
      onFrame(static_cast<std::size_t>(content.names.lastFrame) + 1) {
    // Objects go in by rising id, and key and unpack both follow this list. Frame 0 keeps an empty
    // one.
    for (int frame = 1; frame <= content.names.lastFrame; ++frame)
        for (std::size_t i = 0; i < objectCount; ++i) {
            int placement = content.names.objects[i].ranges.placementAt(frame);
            if (placement >= 0)
                onFrame[static_cast<std::size_t>(frame)].push_back(
                    {static_cast<ObjId>(i), static_cast<std::int8_t>(placement)});
        }
}

// Whether exactly the frame's objects live, each in its placement: then the frame alone says which objects
// live. The other fields of an object that does not live are never read (the playhead's next entry into its
// range makes it afresh), so they are left out.
bool StateCodec::followsFrame(const EpisodeState& s) const {
    if (s.frame < 0 || static_cast<std::size_t>(s.frame) >= onFrame.size() || s.objects.size() != objectCount)
        return false;
    const auto& placed = onFrame[static_cast<std::size_t>(s.frame)];
    std::size_t live = 0;
    for (const ObjectState& o : s.objects) live += o.live;
    // Equal counts, with every placed object found live below, leave no room for a live object
    // elsewhere.
    if (live != placed.size()) return false;
    for (auto [id, placement] : placed)
        if (!s.objects[id].live || s.objects[id].placement != placement) return false;
    return true;
}

void StateCodec::key(const EpisodeState& s, std::string& out) const {
    out.clear();
    Writer w{out};
    // The frame has to come first: the walker's frameOf reads it straight from the bytes.
    w.number(s.frame);
    w.number(s.wasFrame);
    w.number(s.soundVolume);
    w.number(s.musicVolume);
    w.number(s.ownerLevel);
    w.number(static_cast<std::int64_t>(s.gamePart.size()));
    // The length before it keeps the text from running into what follows, and that number left no
    // bits pending, so appending past the Writer is in order.
    out += s.gamePart;
    const bool byFrame = followsFrame(s);
    w.bit(byFrame);
    w.bit(s.playing);
    w.bit(s.shown);
    w.bit(s.placeArmed);
    w.bit(s.watching);
    w.number(static_cast<std::int64_t>(s.flags.size()));
    for (bool f : s.flags) w.bit(f);
    if (byFrame) {
        // Ten objects on the frame take 30 bits, so four bytes.
        for (auto [id, placement] : onFrame[static_cast<std::size_t>(s.frame)]) {
            const ObjectState& o = s.objects[id];
            w.bit(o.visible);
            w.bit(o.overClear);
            w.bit(o.tapsIgnored);
        }
    } else {
        w.number(static_cast<std::int64_t>(s.objects.size()));
        for (const ObjectState& o : s.objects) {
            w.bit(o.live);
            w.bit(o.visible);
            w.bit(o.overClear);
            w.bit(o.tapsIgnored);
        }
        // Placements get a pass of their own: a number between the bits would pad each object's
        // four bits to a whole byte.
        for (const ObjectState& o : s.objects) w.number(o.placement);
    }
    w.number(static_cast<std::int64_t>(s.counters.size()));
    for (int c : s.counters) w.number(c);
    w.number(static_cast<std::int64_t>(s.attached.size()));
    // Object 5 as a pickup is written as 11, which unpack splits into 11 / 2 = 5 and 11 % 2 = 1.
    // The order is kept, so the same attachments in another order give another key.
    for (const Attachment& a : s.attached)
        w.number(static_cast<std::int64_t>(a.object) * 2 + (a.pickup ? 1 : 0));
    w.flushBits();
}

std::size_t StateCodec::pack(const EpisodeState& s, std::string& out) const {
    key(s, out);
    const std::size_t keyLength = out.size();
    Writer w{out};
    w.number(s.tik);
    w.number(static_cast<std::int64_t>(s.clipFrames.size()));
    for (int f : s.clipFrames) w.number(f);
    return keyLength;
}

// On false, `s` may be partly overwritten.
bool StateCodec::unpack(std::string_view bytes, EpisodeState& s) const {
    Reader r{bytes};
    // Checks a size before a resize uses it; a bad one becomes 0, so the loops over it do nothing.
    auto count = [&](std::size_t limit) {
        std::int64_t n = r.number();
        if (n < 0 || static_cast<std::uint64_t>(n) > limit) r.bad = true;
        return r.bad ? std::size_t{0} : static_cast<std::size_t>(n);
    };
    s.frame = static_cast<int>(r.number());
    s.wasFrame = static_cast<int>(r.number());
    s.soundVolume = static_cast<int>(r.number());
    s.musicVolume = static_cast<int>(r.number());
    s.ownerLevel = static_cast<int>(r.number());
    std::size_t partSize = count(bytes.size());
    if (r.bad || r.at + partSize > bytes.size()) return false;
    s.gamePart.assign(bytes.substr(r.at, partSize));
    r.at += partSize;
    const bool byFrame = r.bit();
    s.playing = r.bit();
    s.shown = r.bit();
    s.placeArmed = r.bit();
    s.watching = r.bit();
    s.flags.resize(count(1u << 20));
    for (std::size_t i = 0; i < s.flags.size(); ++i) s.flags[i] = r.bit();
    if (byFrame) {
        if (s.frame < 0 || static_cast<std::size_t>(s.frame) >= onFrame.size()) return false;
        // Objects that are not on the frame come back with default fields, as their own were not
        // written.
        s.objects.assign(objectCount, ObjectState{});
        for (auto [id, placement] : onFrame[static_cast<std::size_t>(s.frame)]) {
            ObjectState& o = s.objects[id];
            o.live = true;
            o.placement = placement;
            o.visible = r.bit();
            o.overClear = r.bit();
            o.tapsIgnored = r.bit();
        }
    } else {
        s.objects.resize(count(1u << 20));
        for (ObjectState& o : s.objects) {
            o.live = r.bit();
            o.visible = r.bit();
            o.overClear = r.bit();
            o.tapsIgnored = r.bit();
        }
        for (ObjectState& o : s.objects) o.placement = static_cast<std::int8_t>(r.number());
    }
    s.counters.resize(count(1u << 20));
    for (int& c : s.counters) c = static_cast<int>(r.number());
    s.attached.resize(count(1u << 20));
    for (Attachment& a : s.attached) {
        std::int64_t v = r.number();
        a.object = static_cast<ObjId>(v / 2);
        a.pickup = v % 2 != 0;
    }
    s.tik = static_cast<int>(r.number());
    s.clipFrames.resize(count(1u << 20));
    for (int& f : s.clipFrames) f = static_cast<int>(r.number());
    // Bytes left over fail too: they mean the input was not laid out as pack does it.
    return !r.bad && r.at == bytes.size();
}

std::string stateKey(const PackageContent& content, const EpisodeState& state) {
    std::string out;
    // Builds the table of all frames and objects for a single key; for many states keep one
    // StateCodec.
    StateCodec(content).key(state, out);
    return out;
}

}  // namespace mirlox::episode_search
