/*
 * Both stores pack byte strings into megabyte blocks that never move, so a view stays good until
 * its block is freed. KeySet finds a key by open addressing: insert probes the slots, copies a new
 * key in and doubles the table once it is over half full. PackedQueue writes at one end and reads
 * at the other. Ids given to at must come from insert, and front and pop need a queue that is not
 * empty.
 */
#include "episode_search/key_set.h"

#include <cstring>
#include <functional>
#include <stdexcept>

namespace mirlox::episode_search {

namespace {

std::uint64_t hashOf(std::string_view key) {
    std::uint64_t h = std::hash<std::string_view>{}(key);
    return h ^ (h >> 29) * 0xbf58476d1ce4e5b9ull;  // the high half picks the tag, the low half the slot
}

}  // namespace

KeySet::KeySet() { clear(); }

void KeySet::clear() {
    // every tap of the player drops the walkthrough's search, mostly one that never ran: nothing to wipe
    if (starts.empty() && blocks.empty() && slots.size() == initialSlots) return;
    blocks.clear();
    // Counts as a full block, so the first key with any bytes opens one.
    used = blockSize;
    starts.clear();
    lengths.clear();
    slots.assign(initialSlots, 0);
    mask = slots.size() - 1;
}

std::string_view KeySet::store(std::string_view key) {
    if (key.size() > blockSize || key.size() > 0xffff) throw std::length_error("state key too long");
    // A key never spans two blocks; what is left of the old one stays unused.
    if (blockSize - used < key.size()) {
        blocks.push_back(std::make_unique<char[]>(blockSize));
        used = 0;
    }
    char* at = blocks.back().get() + used;
    if (!key.empty()) std::memcpy(at, key.data(), key.size());
    used += key.size();
    return {at, key.size()};
}

std::string_view KeySet::at(std::uint32_t id) const { return {starts[id], lengths[id]}; }

void KeySet::grow() {
    std::vector<std::uint64_t> old(slots.size() * 2, 0);
    old.swap(slots);
    mask = slots.size() - 1;
    for (std::uint64_t entry : old) {
        if (!entry) continue;
        auto id = static_cast<std::uint32_t>(entry) - 1;
        // The entry holds only the hash's high half, so the slot is worked out from the key again.
        // With the mask going from 4095 to 8191, a hash ending in 0x1005 moves from slot 5 to slot
        // 4101.
        std::size_t i = hashOf(at(id)) & mask;
        while (slots[i]) i = (i + 1) & mask;
        slots[i] = entry;
    }
}

std::optional<std::uint32_t> KeySet::find(std::string_view key) const {
    const std::uint64_t h = hashOf(key);
    const std::uint64_t tag = h & 0xffffffff00000000ull;
    // An empty slot ends the search, and there is one because insert keeps the table at most half
    // full.
    for (std::size_t i = h & mask; std::uint64_t entry = slots[i]; i = (i + 1) & mask) {
        auto id = static_cast<std::uint32_t>(entry) - 1;
        if ((entry & 0xffffffff00000000ull) == tag && at(id) == key) return id;
    }
    return std::nullopt;
}

std::pair<std::uint32_t, bool> KeySet::insert(std::string_view key) {
    const std::uint64_t h = hashOf(key);
    const std::uint64_t tag = h & 0xffffffff00000000ull;
    std::size_t i = h & mask;
    while (std::uint64_t entry = slots[i]) {
        if ((entry & 0xffffffff00000000ull) == tag) {
            auto id = static_cast<std::uint32_t>(entry) - 1;
            if (at(id) == key) return {id, false};
        }
        i = (i + 1) & mask;
    }
    // The number + 1 has to fit the entry's low 32 bits without wrapping to 0, the mark of an
    // empty slot.
    if (starts.size() >= 0xfffffffeu) throw std::length_error("too many states");
    auto id = static_cast<std::uint32_t>(starts.size());
    std::string_view kept = store(key);
    starts.push_back(kept.data());
    lengths.push_back(static_cast<std::uint16_t>(kept.size()));
    slots[i] = tag | (static_cast<std::uint64_t>(id) + 1);
    if (starts.size() * 2 > slots.size()) grow();  // at most half full: probes stay short
    return {id, true};
}

void PackedQueue::push(std::string_view bytes) {
    if (bytes.size() > blockSize) throw std::length_error("packed state too long");
    if (blocks.empty() || blockSize - fill[writeBlock] < bytes.size()) {
        blocks.push_back(std::make_unique<char[]>(blockSize));
        fill.push_back(0);
        writeBlock = blocks.size() - 1;
    }
    if (!bytes.empty()) std::memcpy(blocks[writeBlock].get() + fill[writeBlock], bytes.data(), bytes.size());
    fill[writeBlock] += bytes.size();
    lengths.push_back(static_cast<std::uint32_t>(bytes.size()));
    // If all was read and this push opened a block, the reading still stands at the end of the old
    // one, and front would look there.
    skipReadBlocks();
}

// A block read to its end goes, unless it is still being written.
void PackedQueue::skipReadBlocks() {
    while (first < writeBlock && readAt >= fill[first]) {
        blocks[first].reset();
        ++first;
        readAt = 0;
    }
}

// The view points into a block that pop may free: copy the bytes before popping.
std::string_view PackedQueue::front() const { return {blocks[first].get() + readAt, lengths[head]}; }

void PackedQueue::pop() {
    readAt += lengths[head++];
    skipReadBlocks();
    if (head == lengths.size()) {
        lengths.clear();
        head = 0;
    } else if (head > 4096 && head * 2 > lengths.size()) {
        // Waiting until more than half is read keeps the moves cheap: with 10000 lengths this
        // happens at head 5001 and leaves 4999.
        lengths.erase(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
}

}  // namespace mirlox::episode_search
