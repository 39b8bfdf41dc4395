#pragma once
// A set of byte-string keys that numbers them in the order they come: the keys live end to end in large
// blocks and the table holds only their numbers and a part of their hashes, so a million states cost their
// keys' bytes and about twenty bytes more each.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace mirlox::episode_search {

class KeySet {
  public:
    KeySet();

    // The number of `key`, and whether it was added now; numbers count from 0.
    std::pair<std::uint32_t, bool> insert(std::string_view key);
    std::optional<std::uint32_t> find(std::string_view key) const;
    std::string_view at(std::uint32_t id) const;
    std::size_t size() const { return starts.size(); }
    void clear();

  private:
    static constexpr std::size_t blockSize = 1 << 20;
    static constexpr std::size_t initialSlots = 1 << 12;
    void grow();
    std::string_view store(std::string_view key);

    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t used = blockSize;  // bytes used in the last block
    std::vector<const char*> starts;
    std::vector<std::uint16_t> lengths;
    std::vector<std::uint64_t> slots;  // 0: empty; else the hash's high half and the number + 1
    std::size_t mask = 0;
};

// Byte strings in first-in first-out order, end to end in blocks that go as soon as they are read.
class PackedQueue {
  public:
    void push(std::string_view bytes);
    std::string_view front() const;
    void pop();
    bool empty() const { return lengths.empty(); }
    std::size_t size() const { return lengths.size(); }

  private:
    static constexpr std::size_t blockSize = 1 << 20;
    void skipReadBlocks();
    std::vector<std::unique_ptr<char[]>> blocks;  // blocks[first..] hold what is not yet read
    std::vector<std::size_t> fill;                // bytes written in each block
    std::size_t first = 0, readAt = 0, writeBlock = 0;
    std::vector<std::uint32_t> lengths;
    std::size_t head = 0;  // lengths[head] is the front's
};

}  // namespace mirlox::episode_search
