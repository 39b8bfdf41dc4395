#pragma once
// Walks every state a player can reach in an episode: from a fresh start, every tappable object is tapped on
// a copy of the state and the timeline runs on until the player can act again.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/episode_state.h"
#include "episode_runtime/package.h"
#include "episode_search/key_set.h"
#include "episode_search/player.h"

namespace mirlox::episode_search {

using NodeId = std::uint32_t;

struct Node {
    NodeKind kind = NodeKind::rest;
    int frame = 0;
    bool wiringFails = false;  // stands on a scene whose wiring fails tick after tick
};

struct Edge {
    NodeId from = 0, to = 0;
    Action action;
    int ticks = 0;       // ticks from the action to `to`
    bool howTo = false;  // on the way the episode asked the host to open its how-to overlay
    std::uint8_t place =
        0;  // the action's place among those tried from `from`: taps in order, then the tick or wait
};

// Where something happened first: the node and the action taken there.
struct Sighting {
    NodeId node = 0;
    Action action;
};

struct Walk {
    std::vector<Node> nodes;
    std::vector<Edge> edges;  // no-op actions (back to the same state) are left out
    NodeId start = 0;
    std::vector<bool> framesWatched;               // by frame: the frame watcher handled it in some play
    std::map<std::string, Sighting> achievements;  // key -> the first action that earned it
    std::map<std::string, Sighting> ruleFailures;  // log line of a failing rule -> where it first failed
    bool clipEffectsChangeState = false;  // a nested clip's effects changed more than the time fields
    bool complete = true;                 // false: the node limit stopped the walk
    std::size_t actions = 0;              // actions tried
    double seconds = 0;                   // time spent walking
};

struct WalkLimits {
    std::size_t maxNodes = 4'000'000;
    int maxTicks = 20'000;     // ticks after one action before the timeline counts as playing without end
    unsigned threads = 0;      // threads that expand states; 0: one for each core this process may run on
    std::size_t batch = 2048;  // states each thread expands between two merges (and two looks at the clock)
};

// A walk that can be taken in slices: the game spends a few milliseconds of a tick on it.
class WalkRun {
  public:
    WalkRun(const PackageContent& content, std::string_view part, const WalkLimits& limits = {});
    ~WalkRun();
    WalkRun(const WalkRun&) = delete;
    WalkRun& operator=(const WalkRun&) = delete;

    // Walks on for about `budget` (at least one batch); true when the walk is over.
    bool advance(std::chrono::microseconds budget);
    Walk take();        // once advance returned true
    KeySet takeKeys();  // the states' keys, numbered as the walk's nodes

  private:
    class Walker;
    std::unique_ptr<Walker> walker;
};

// `part` is the part selector handed to run (np4: "ep4" or "ep5"). The walk is the same whatever the number
// of threads: states are numbered in the order one thread would find them.
Walk walk(const PackageContent& content, std::string_view part, const WalkLimits& limits = {});

// The state a play of `actions` from a fresh start leads to, each action taken as the walk takes it.
EpisodeState replay(const PackageContent& content, std::string_view part, std::span<const Action> actions);

// The cores this process may run on (at least 1).
unsigned usableCores();

}  // namespace mirlox::episode_search
