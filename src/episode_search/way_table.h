#pragma once
// The taps left to the finish from every state a play can reach, worked out from a whole walk: the walk's
// edges backwards from its finishes, taps costing one and animations none. The hint search looks states up
// here, so from a state the walk knows it needs no more than the one step it names.
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "episode_search/key_set.h"
#include "episode_search/walker.h"

namespace mirlox::episode_search {

// What the hint search looks the states it reaches up in: the taps left from a state it knows.
class KnownWays {
  public:
    static constexpr int noWay = std::numeric_limits<int>::max();
    virtual ~KnownWays() = default;
    // The taps left from `state`, whose key is `key`: noWay when the finish cannot be reached from it,
    // nullopt for a state not known here.
    virtual std::optional<int> tapsLeft(std::string_view key, const EpisodeState& state) = 0;
};

class WayTable : public KnownWays {
  public:
    WayTable(const Walk& walk, KeySet keys);

    std::optional<int> tapsLeft(std::string_view key, const EpisodeState&) override { return tapsLeft(key); }
    std::optional<int> tapsLeft(std::string_view key) const;
    std::size_t size() const { return taps.size(); }

  private:
    KeySet keys;
    std::vector<int> taps;  // by the walk's node
};

// The taps left from each of the walk's nodes, by node (WayTable::noWay where the finish cannot be reached).
std::vector<int> tapsLeftOf(const Walk& walk);

// Builds the table in slices: the walk of the whole episode, then the way back from its finishes.
class WayTableBuilder {
  public:
    WayTableBuilder(const PackageContent& content, std::string_view part, const WalkLimits& limits = {});
    bool advance(std::chrono::microseconds budget);  // true when the table is made (or the walk was too big)
    std::unique_ptr<WayTable> take();                // nullptr when the walk did not cover the episode

  private:
    WalkRun run;
    bool done = false;
};

}  // namespace mirlox::episode_search
