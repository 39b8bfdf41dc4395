#pragma once
// What a walk shows about an episode: the shortest way to its finish, the states without one, the scenes no
// play reaches, and the faults of its tables.
#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "episode_search/walker.h"

namespace mirlox::explorer {

// The explorer reads a walk in the search's own terms.
using episode_search::Action;
using episode_search::Edge;
using episode_search::Node;
using episode_search::NodeId;
using episode_search::NodeKind;
using episode_search::Walk;

using Path = std::vector<std::size_t>;  // edges of the walk, from its start

struct Trap {
    NodeId node = 0;
    Path path;  // the shortest way there
};

struct WiringFailure {
    int frame = 0;
    std::string object;    // the first object of the frame's list that is not on the frame
    bool watched = false;  // some play stands there
};

struct Found {
    std::string what;
    Path path;              // the shortest way to the action that showed it; empty for what the tables show
    bool byAction = false;  // `action` was taken at the end of `path`
    Action action;
};

struct Findings {
    bool complete = true;  // the walk covered every reachable state
    std::size_t restStates = 0, windowStates = 0, finishStates = 0;
    std::set<int> scenesReached;  // frames some resting state stands on
    bool finishReachable = false;
    Path solution;  // the shortest way to the finish
    std::vector<Trap>
        traps;  // resting states (and endless animations) from which the finish cannot be reached
    std::vector<int> unreachedScenes;  // frames whose scene rule stops the timeline, where no play rests
    std::vector<int> unwatchedFrames;  // frames with a hotspot list that the watcher never handles
    std::vector<WiringFailure> wiringFailures;
    std::vector<Found> missingObjects;  // rule rows and played rules that touch an object not on their frame
    std::vector<Found> otherRuleFailures;
    std::vector<std::string> badCues;  // cues that are not sound fields
    std::vector<Found> earned;         // achievements, with the shortest way to each
    std::vector<std::string> unearned;
    std::vector<std::string> tableProblems;  // what the content index found wrong
};

// `achievements`: the keys the episode can earn; `finishKey`, if any, is the host's own at the finish;
// `othersKeys`: keys of the package's other episode, which its rules name but this episode does not earn.
Findings findingsOf(const PackageContent& content, const Walk& walk,
                    std::span<const std::string_view> achievements, std::string_view finishKey = {},
                    std::span<const std::string_view> othersKeys = {});

// 0 when the finish can be reached from every reachable state (and the walk was complete); 1 when not.
int exitStatus(const Findings& findings);

// Whether the report shows a fault that CI stops on besides a trap: a wiring failure on a frame some play
// stands on, or a rule touching an object that is not on its frame.
bool hasTableFaults(const Findings& findings);

// The shortest way from the walk's start to `node`.
Path shortestPath(const Walk& walk, NodeId node);

std::vector<Action> actionsOf(const Walk& walk, const Path& path);

}  // namespace mirlox::explorer
