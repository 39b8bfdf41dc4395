#pragma once
// The in-game walkthrough: from a copy of the state the player is in, a breadth-first search by taps (an
// animation that plays costs none) that stops at the first finish, and names the first step of that way.
// The first step always leads to a state from which the finish can still be reached: it lies on a way there.
// With a way table (way_table.h, or a way file's steps, file_hint.h) a state the table knows ends the search
// there with its taps left, as a finish does with none: from a state the walk met, the search takes one step.
//
// The search runs in slices (advance), so the game can spend a few milliseconds of each tick on it and no
// tick waits; `finish` runs it to the end at once.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "episode_search/key_set.h"
#include "episode_search/player.h"
#include "episode_search/state_codec.h"
#include "episode_search/way_table.h"

namespace mirlox::episode_search {

struct Hint {
    enum class Kind : std::uint8_t {
        none,     // no episode to play here, it is finished, or no way leads to its finish
        tap,      // tap `object` next
        wait,     // let the timeline play: `first` is the tick, the nested clip's wait, or the run on to rest
        unknown,  // the search gave up at its bound before it found a way: no hint from here
    };
    Kind kind = Kind::none;
    ObjId object = 0;
    int taps = 0;            // taps left to the finish on the way found
    Action first;            // the step itself: the tap, one tick of an animation, or a nested clip's wait
    bool runOn = false;      // the step is the ticks until the player can act (an animation without taps)
    std::size_t states = 0;  // states the search looked at
    friend bool operator==(const Hint& a, const Hint& b) {
        return a.kind == b.kind && a.object == b.object && a.taps == b.taps;
    }
};

class HintSearch {
  public:
    // `maxStates` bounds the search's memory and time; a search that reaches it gives up with
    // Hint::Kind::unknown.
    explicit HintSearch(const PackageContent& content, std::size_t maxStates = 3'000'000);
    ~HintSearch();
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;

    // A new search from a copy of `from`, looking states up in `table` if given; drops any search running.
    void start(const EpisodeState& from, KnownWays* table = nullptr);
    void cancel();
    bool running() const { return busy; }
    // Expands states for about `budget`; true when the search is over (answer() holds its hint).
    bool advance(std::chrono::microseconds budget);
    const Hint& finish();  // the rest of the search at once
    const Hint& answer() const { return found; }
    bool gaveUp() const { return tooBig; }

    // The state the answer's first step leads to, taken on `player` (a test follows the hints with it).
    static const EpisodeState& follow(Player& player, const EpisodeState& from, const Hint& hint);

  private:
    struct Reached;
    void expand(std::uint32_t id);
    void reach(std::uint32_t from, Action action, bool runOn, const Outcome& outcome, int cost);
    void conclude();

    Player player;
    StateCodec codec;
    std::size_t maxStates;
    KeySet keys;
    std::vector<Reached> nodes;
    KeySet packed;  // by node: its whole state
    // The queue by taps: `level` holds the states `taps` taps away (what costs no tap joins it), `later`
    // those one tap further.
    std::vector<std::uint32_t> level, later;
    std::size_t levelAt = 0;
    int taps = 0;
    KnownWays* table = nullptr;
    int best = WayTable::noWay;  // the fewest taps to the finish found so far, through `bestEnd`
    std::uint32_t bestEnd = 0;
    EpisodeState state;
    std::string scratch, scratchPacked;
    Hint found;
    bool busy = false, tooBig = false;
};

// The hint for `from` at once.
Hint hintFor(const PackageContent& content, const EpisodeState& from, KnownWays* table = nullptr);

}  // namespace mirlox::episode_search
