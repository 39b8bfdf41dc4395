/*
 * Packs a walk's entries into one byte string and looks them up there without unpacking. Building
 * settles on a seed that gives each key its own hash, spreads the hashes over levels of bits, then
 * runs layOut and slot on the half-made bytes, so the lookup code itself decides where each entry
 * is written. Loading runs layOut first, since the checksum and every lookup rely on the sizes and
 * offsets it has checked. A key is hashed, its set bit is found, and the rank of that bit is the
 * entry's position.
 */
#include "episode_search/way_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "episode_search/way_table.h"

namespace mirlox::episode_search {

static_assert(std::endian::native == std::endian::little, "the way file is read word by word in place");

namespace {

constexpr char magic[8] = {'M', 'I', 'R', 'L', 'O', 'X', 'W', 'Y'};
constexpr std::uint32_t version = 1;
constexpr std::size_t headerSize = 56;   // magic, version, bit widths, mark, checksum, seed, states, levels
constexpr std::size_t checkedFrom = 32;  // the checksum covers everything after itself
// A key outside the walk that lands on a set bit still passes the check about once in 256 tries.
constexpr unsigned checkBitsMade = 8;
constexpr double slotsPerKey = 2;  // a level's bits per key left to place: fewer levels, a little more room

std::uint64_t mix(std::uint64_t x) {  // splitmix64's finaliser
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t hashBytes(std::string_view s, std::uint64_t seed) {
    // The length goes into the start value because the tail is padded with zeros: otherwise "a"
    // and "a" followed by a zero byte would hash alike.
    std::uint64_t h = mix(seed ^ (s.size() * 0x9e3779b97f4a7c15ull));
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = mix(h ^ w) + 0x9e3779b97f4a7c15ull;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, s.data() + i, s.size() - i);
    return mix(h ^ tail);
}

// Every level gives the same hash a fresh slot, so keys that met at one level can part at the
// next. slots must not be zero; make writes at least one word a level and layOut refuses an empty
// one.
std::uint64_t levelSlot(std::uint64_t hash, std::size_t level, std::uint64_t slots) {
    return mix(hash + (level + 1) * 0x9e3779b97f4a7c15ull) % slots;
}

std::uint32_t checkOf(std::uint64_t hash, unsigned bits) {
    return static_cast<std::uint32_t>(mix(hash ^ 0x5851f42d4c957f2dull) >> (64 - bits));
}

unsigned widthOf(std::uint32_t v) { return std::max(1u, static_cast<unsigned>(std::bit_width(v))); }

void put64(std::string& out, std::uint64_t v) {
    char b[8];
    std::memcpy(b, &v, 8);
    out.append(b, 8);
}

std::uint64_t get64(const std::string& in, std::size_t at) {
    std::uint64_t v;
    std::memcpy(&v, in.data() + at, 8);
    return v;
}

// Writes `width` bits of `v` at bit `at` of words that hold them.
void putBits(std::vector<std::uint64_t>& words, std::uint64_t at, unsigned width, std::uint64_t v) {
    // The bits are only ORed in, so the words must start at zero and v must fit its width. With at
    // 60 and width 11, four bits go to word 0 and seven to word 1.
    const std::size_t w = at / 64;
    const unsigned shift = at % 64;
    words[w] |= v << shift;
    if (shift + width > 64) words[w + 1] |= v >> (64 - shift);
}

// The step each node's shortest way takes first, as the hint search picks it: the first of its actions, in
// the order they were tried, whose cost and the taps left after it make the node's own taps left.
std::vector<std::uint32_t> entriesOf(const Walk& walk) {
    const std::vector<int> left = tapsLeftOf(walk);
    std::vector<std::uint32_t> firstEdge(walk.nodes.size() + 1, 0);
    // Counts shifted by one turn into start offsets once summed: nodes with 2, 0 and 3 edges give
    // 0, 2, 2, 5, and node n's edges lie from firstEdge[n] up to firstEdge[n + 1].
    for (const Edge& e : walk.edges) ++firstEdge[e.from + 1];
    for (std::size_t n = 0; n < walk.nodes.size(); ++n) firstEdge[n + 1] += firstEdge[n];
    std::vector<std::uint32_t> byFrom(walk.edges.size());
    std::vector<std::uint32_t> fill(firstEdge.begin(), firstEdge.end() - 1);
    for (std::uint32_t e = 0; e < walk.edges.size(); ++e) byFrom[fill[walk.edges[e].from]++] = e;
    std::vector<std::uint32_t> out(walk.nodes.size(), WayFile::noWay);
    for (std::size_t n = 0; n < walk.nodes.size(); ++n) {
        if (walk.nodes[n].kind == NodeKind::finish) {
            out[n] = WayFile::atFinish;
            continue;
        }
        if (left[n] == WayTable::noWay) continue;
        for (std::uint32_t i = firstEdge[n]; i < firstEdge[n + 1]; ++i) {
            const Edge& e = walk.edges[byFrom[i]];
            const int cost = e.action.kind == Action::Kind::tap ? 1 : 0;
            if (left[e.to] != WayTable::noWay && left[e.to] + cost == left[n]) {
                out[n] = WayFile::firstPlace + e.place;
                break;
            }
        }
        // Any finite count was set through one of the node's edges, so a match must exist unless
        // the counts and the edges disagree.
        if (out[n] == WayFile::noWay)
            throw std::logic_error("a node's taps left follow from none of its steps");
    }
    return out;
}

}  // namespace

std::string WayFile::make(const PackageContent& content, std::string_view part, const Walk& walk,
                          const KeySet& keys) {
    if (!walk.complete || keys.size() != walk.nodes.size())
        throw std::invalid_argument("a way file needs the whole walk and its keys");
    const std::vector<std::uint32_t> values = entriesOf(walk);
    // The width follows the largest entry: place 5 is stored as 7 and needs 3 bits. A place is at
    // most 255, so 9 bits suffice.
    const unsigned entryBits = widthOf(*std::max_element(values.begin(), values.end()));
    const std::size_t n = keys.size();
    std::vector<std::uint64_t> hashes(n);
    std::uint64_t seed = 0x6d69726c6f78ull;
    for (;; ++seed) {  // a seed under which no two keys share a hash
        for (std::size_t i = 0; i < n; ++i)
            hashes[i] = hashBytes(keys.at(static_cast<std::uint32_t>(i)), seed);
        // Two equal hashes would share a slot at every level, so the loop below could never place
        // them. The copy is sorted because hashes must stay in node order.
        std::vector<std::uint64_t> sorted = hashes;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) break;
    }
    // Level by level, each key still left takes a slot of its own; those that share one go on to the next.
    std::vector<std::uint32_t> left(n);
    for (std::uint32_t i = 0; i < n; ++i) left[i] = i;
    std::vector<std::vector<std::uint64_t>> levels;
    while (!left.empty()) {
        if (levels.size() == 64) throw std::runtime_error("the way file's hash does not settle");
        // 100 keys ask for 200 bits, rounded up to 4 words or 256 slots.
        const std::size_t words =
            std::max<std::size_t>(1, (static_cast<std::size_t>(left.size() * slotsPerKey) + 63) / 64);
        std::vector<std::uint64_t> taken(words), shared(words);
        for (std::uint32_t i : left) {
            std::uint64_t s = levelSlot(hashes[i], levels.size(), words * 64);
            std::uint64_t bit = 1ull << (s % 64);
            if (taken[s / 64] & bit) shared[s / 64] |= bit;
            taken[s / 64] |= bit;
        }
        // A second pass is needed because the first key in a slot cannot know that another will
        // follow; all keys of a shared slot move on, the first included.
        std::vector<std::uint32_t> next;
        for (std::uint32_t i : left) {
            std::uint64_t s = levelSlot(hashes[i], levels.size(), words * 64);
            if (shared[s / 64] >> (s % 64) & 1) next.push_back(i);
        }
        // Only slots with a single key stay set, so over all levels the set bits number exactly n,
        // which layOut checks.
        for (std::size_t w = 0; w < words; ++w) taken[w] &= ~shared[w];
        levels.push_back(std::move(taken));
        left = std::move(next);
    }
    std::string out(magic, sizeof magic);
    char widths[8] = {};
    std::memcpy(widths, &version, 4);
    widths[4] = static_cast<char>(checkBitsMade);
    widths[5] = static_cast<char>(entryBits);
    out.append(widths, 8);
    put64(out, packageMark(content, part));
    put64(out, 0);  // the checksum, below
    put64(out, seed);
    put64(out, n);
    put64(out, levels.size());
    for (const auto& level : levels) put64(out, level.size());
    for (const auto& level : levels)
        for (std::uint64_t w : level) put64(out, w);
    // the entries by slot: the file is read back to find each key's slot
    const std::size_t entriesAt = out.size();
    const unsigned width = checkBitsMade + entryBits;
    std::vector<std::uint64_t> packedEntries((n * width + 63) / 64 + 1);
    // Zeros stand in for the entries because layOut accepts only the exact final length.
    out.append(packedEntries.size() * 8 - 8, '\0');
    WayFile shape;
    shape.data = out;
    if (const char* why = shape.layOut())
        throw std::logic_error(std::string("the way file made does not read back: ") + why);
    for (std::size_t i = 0; i < n; ++i) {
        std::optional<std::uint64_t> s = shape.slot(hashes[i]);
        if (!s) throw std::logic_error("a key has no slot");
        // The check sits in the low 8 bits and the entry above it: check 0x2a with entry 5 gives
        // 0x52a. Each key has a rank of its own, so no field is written twice.
        putBits(packedEntries, *s * width, width,
                checkOf(hashes[i], checkBitsMade) | std::uint64_t{values[i]} << checkBitsMade);
    }
    out.resize(entriesAt);
    for (std::size_t w = 0; w + 1 < packedEntries.size(); ++w) put64(out, packedEntries[w]);
    // Summed once the entries are in; the sum's own place, bytes 24 to 31, lies before the range,
    // so storing it changes nothing that was hashed.
    const std::uint64_t sum = hashBytes(std::string_view(out).substr(checkedFrom), 0);
    std::memcpy(out.data() + 24, &sum, 8);
    return out;
}

std::optional<WayFile> WayFile::read(std::string bytes, std::uint64_t mark, std::string& why) {
    WayFile f;
    f.data = std::move(bytes);
    if (const char* problem = f.layOut()) {
        why = problem;
        return std::nullopt;
    }
    if (hashBytes(std::string_view(f.data).substr(checkedFrom), 0) != get64(f.data, 24)) {
        why = "its checksum does not match: it was cut or edited";
        return std::nullopt;
    }
    if (get64(f.data, 16) != mark) {
        why = "it was made from other rules than this package's";
        return std::nullopt;
    }
    return f;
}

// Reads the header and finds the parts of `data`; the reason when they do not add up to the file.
const char* WayFile::layOut() {
    const std::string& b = data;
    if (b.size() < headerSize || std::memcmp(b.data(), magic, sizeof magic) != 0) return "not a way file";
    std::uint32_t v;
    std::memcpy(&v, b.data() + 8, 4);
    if (v != version) return "a way file of another version";
    checkBits = static_cast<unsigned char>(b[12]);
    entryBits = static_cast<unsigned char>(b[13]);
    seed = get64(b, 32);
    const std::uint64_t states = get64(b, 40), levels = get64(b, 48);
    const std::uint64_t words = b.size() / 8;  // no part of the file is longer than this
    if (checkBits < 1 || checkBits > 32 || entryBits < 1 || entryBits > 16 || levels > 64 ||
        states > words * 64 || b.size() % 8 != 0)
        return "its header is not one this game writes";
    bitsAt = headerSize + levels * 8;
    if (bitsAt > b.size()) return "it is cut short";
    levelAt.clear();
    levelWords.clear();
    std::uint64_t total = 0;
    for (std::size_t l = 0; l < levels; ++l) {
        const std::uint64_t w = get64(b, headerSize + l * 8);
        if (w == 0 || w > words) return "its header is not one this game writes";
        levelAt.push_back(total);
        levelWords.push_back(w);
        total += w;
    }
    const std::uint64_t entryWords = (states * (checkBits + entryBits) + 63) / 64;
    if (total > words || bitsAt + (total + entryWords) * 8 > b.size()) return "it is cut short";
    if (bitsAt + (total + entryWords) * 8 < b.size()) return "it is longer than its header says";
    entriesAt = bitsAt + total * 8;
    count = states;
    ranks.clear();
    std::uint32_t set = 0;
    for (std::size_t w = 0; w < total; ++w) {
        // Pushed before the word is counted, so ranks[k] holds the set bits before word 8k.
        if (w % 8 == 0) ranks.push_back(set);
        set += static_cast<std::uint32_t>(std::popcount(word(bitsAt, w)));
    }
    // With as many set bits as states, every rank slot returns is below count and so points inside
    // the entries.
    if (set != count) return "its hash does not place every state";
    return nullptr;
}

std::uint64_t WayFile::word(std::size_t at, std::size_t i) const { return get64(data, at + i * 8); }

std::optional<std::uint64_t> WayFile::slot(std::uint64_t hash) const {
    for (std::size_t l = 0; l < levelAt.size(); ++l) {
        const std::uint64_t s = levelSlot(hash, l, levelWords[l] * 64);
        const std::size_t w = levelAt[l] + s / 64;
        const std::uint64_t bits = word(bitsAt, w);
        // A clear bit means the key was not placed at this level: it shared its slot in make, or
        // was not in the walk.
        if (!(bits >> (s % 64) & 1)) continue;
        const std::uint64_t below = bits & ((std::uint64_t{1} << (s % 64)) - 1);
        std::uint64_t rank = ranks[w / 8];
        // For word 21 the rank starts from ranks[2] and adds words 16 to 20, then the bits below
        // the key's own.
        for (std::size_t i = w / 8 * 8; i < w; ++i)
            rank += static_cast<std::uint64_t>(std::popcount(word(bitsAt, i)));
        return rank + static_cast<std::uint64_t>(std::popcount(below));
    }
    return std::nullopt;
}

std::optional<std::uint32_t> WayFile::entry(std::string_view key) const {
    const std::uint64_t hash = hashBytes(key, seed);
    std::optional<std::uint64_t> s = slot(hash);
    if (!s) return std::nullopt;
    const unsigned width = checkBits + entryBits;
    const std::uint64_t at = *s * width;
    std::uint64_t v = word(entriesAt, at / 64) >> (at % 64);
    // Slot 29 at width 11 starts at bit 319: one bit comes from word 4 and ten from word 5.
    // Without the test, a field at bit 0 of a word would shift by 64.
    if (at % 64 + width > 64) v |= word(entriesAt, at / 64 + 1) << (64 - at % 64);
    v &= (std::uint64_t{1} << width) - 1;
    if ((v & ((std::uint64_t{1} << checkBits) - 1)) != checkOf(hash, checkBits)) return std::nullopt;
    return static_cast<std::uint32_t>(v >> checkBits);
}

std::uint64_t packageMark(const PackageContent& content, std::string_view part) {
    std::string names(part);
    auto number = [&](std::int64_t v) { names.append(reinterpret_cast<const char*>(&v), 8); };
    number(content.names.lastFrame);
    for (const ObjectInfo& o : content.names.objects) {
        names += o.name;
        number(static_cast<int>(o.kind));
        for (int i = 0; i < o.ranges.count; ++i) number(o.ranges.at[i].first * 65536 + o.ranges.at[i].last);
    }
    // The zero byte keeps the names apart, so "ab", "c" and "a", "bc" differ.
    for (std::string_view f : content.names.flags) names.append(f).push_back('\0');
    for (std::string_view c : content.names.counters) names.append(c).push_back('\0');
    for (const auto& clip : content.nestedClips) number(clip.length * 65536 + clip.frame);
    std::uint64_t h = hashBytes(names, 1);
    // what the rules do, as far as the states a short walk from a fresh start meets
    WalkLimits probe;
    // These limits decide which states are met, so changing them can change the mark and make
    // existing way files be refused.
    probe.maxNodes = 256;
    probe.threads = 1;
    probe.batch = 64;
    WalkRun run(content, part, probe);
    while (!run.advance(std::chrono::hours(1))) {
    }
    KeySet keys = run.takeKeys();
    // Each step mixes in the hash so far, so the order of the keys counts as well as their
    // content.
    for (std::uint32_t i = 0; i < keys.size(); ++i) h = mix(h ^ hashBytes(keys.at(i), 2));
    return h;
}

std::string wayFileName(const PackageContent& content, std::string_view part) {
    return content.params.storeName(part) + ".ways";
}

}  // namespace mirlox::episode_search
