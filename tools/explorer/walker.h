#pragma once
// Walks every state a player can reach in an episode: from a fresh start, every tappable object is tapped on
// a copy of the state and the timeline runs on until the player can act again.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/episode_state.h"
#include "episode_runtime/package.h"

namespace mirlox::explore {

using NodeId = std::uint32_t;

// Where the player can act: a resting scene, or a frame of an animation on which something can be tapped.
enum class NodeKind : std::uint8_t {
    rest,     // the timeline stands on a scene
    window,   // the timeline plays, and a shown object can be tapped on this tick
    finish,   // a finish frame: the host takes the episode off the screen
    endless,  // the timeline plays on without end and nothing can be tapped
};

struct Node {
    NodeKind kind = NodeKind::rest;
    int frame = 0;
    bool wiringFails = false;  // stands on a scene whose wiring fails tick after tick
};

struct Action {
    enum class Kind : std::uint8_t {
        tap,   // a tap on `object`
        tick,  // a window: the player lets the animation play on one more tick
        wait,  // a rest: the player waits until a nested clip's effects run
    };
    Kind kind = Kind::tap;
    ObjId object = 0;
};

struct Edge {
    NodeId from = 0, to = 0;
    Action action;
    int ticks = 0;       // ticks from the action to `to`
    bool howTo = false;  // on the way the episode asked the host to open its how-to overlay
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
    int maxTicks = 20'000;  // ticks after one action before the timeline counts as playing without end
};

// `part` is the part selector handed to run (np4: "ep4" or "ep5").
Walk walk(const PackageContent& content, std::string_view part, const WalkLimits& limits = {});

// The state a play of `actions` from a fresh start leads to, each action taken as the walk takes it.
EpisodeState replay(const PackageContent& content, std::string_view part, std::span<const Action> actions);

// The first object of each frame's hotspot list that is not on that frame, by frame; empty where wiring
// succeeds.
std::vector<std::string> failingWiring(const PackageContent& content);

}  // namespace mirlox::explore
