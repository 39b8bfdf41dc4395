#pragma once
// The walkthrough's way file: for every state a whole walk of an episode part met, the step a shortest way to
// the finish takes from it, made at build time (tools/way_file) and loaded when the episode starts.
//
// A state is found by a minimal perfect hash of its key (about three bits a state) and checked against a few
// bits of the key's hash; its entry is the step's place among the actions tried from it (the taps in order,
// then the tick or the wait), or that no way is left. The taps left are not kept: the hint follows the steps
// to the finish, which counts them and proves the way at once (hint_from_file.h). The file carries a mark of
// the package it was made from and a checksum of itself; one that does not match is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/package.h"
#include "episode_search/key_set.h"
#include "episode_search/walker.h"

namespace mirlox::episode_search {

class WayFile {
  public:
    static constexpr std::uint32_t noWay = 0;       // the finish cannot be reached from the state
    static constexpr std::uint32_t atFinish = 1;    // the state is a finish
    static constexpr std::uint32_t firstPlace = 2;  // entries from here: the step's place plus firstPlace

    // The file's bytes for a whole walk and its keys, marked for `content` and `part`.
    static std::string make(const PackageContent& content, std::string_view part, const Walk& walk,
                            const KeySet& keys);
    // Reads a file's bytes; nullopt and `why` for bytes that are cut, edited, or made for another package.
    static std::optional<WayFile> read(std::string bytes, std::uint64_t packageMark, std::string& why);

    // The entry of the state with `key`, or nullopt for a state the walk did not meet (told by its hash's
    // check bits, so a few of those get an entry all the same: the hint proves every way it names).
    std::optional<std::uint32_t> entry(std::string_view key) const;
    std::size_t states() const { return count; }
    std::size_t bytes() const { return data.size(); }

  private:
    const char* layOut();
    std::uint64_t word(std::size_t at, std::size_t i) const;  // the ith word from byte `at`
    std::optional<std::uint64_t> slot(std::uint64_t hash) const;

    std::string data;
    std::uint64_t seed = 0;
    std::size_t count = 0;
    unsigned checkBits = 0, entryBits = 0;
    std::vector<std::size_t> levelAt, levelWords;  // by level of the hash: its first word, its words
    std::size_t bitsAt = 0, entriesAt = 0;  // where the levels' bits, end to end, and the entries start
    std::vector<std::uint32_t> ranks;       // set bits before each stretch of eight words
};

// What a way file is checked against: the package's names, and the states a short walk from a fresh start of
// `part` meets, so that a file made from other rules is refused.
std::uint64_t packageMark(const PackageContent& content, std::string_view part);

// The way file's name for a part: the name of the part's store with ".ways" ("mirlox4ep5.ways").
std::string wayFileName(const PackageContent& content, std::string_view part);

}  // namespace mirlox::episode_search
