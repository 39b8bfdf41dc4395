/*
 * Turns a walk and the package's tables into one Findings record. findingsOf first works out two
 * things for the nodes of the walk, the cheapest way from the start and whether a finish lies
 * ahead, and derives the counts, solution and traps from them. It then checks the tables on their
 * own and merges in the failures that were met in play. A Path holds indices into the edges of the
 * walk, so it means something only together with the walk it was computed from.
 */
#include "explorer/findings.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "episode_runtime/content_index.h"

namespace mirlox::explorer {

namespace {

using Kind = rules::Effect::Kind;

// Shortest ways by the player's actions; a tap during an animation costs a little more than one at rest, so
// among equally short plays the one that taps only on scenes wins (it replays with `settle` alone).
constexpr long long tapCost = 1000, windowTapCost = 1001;

// Both vectors are indexed by NodeId. A node without a way from the start keeps the maximum cost
// and no edge in `via`; the start has cost 0 and no edge either, so pathTo stops on both.
struct Shortest {
    std::vector<long long> cost;
    std::vector<std::size_t> via;  // the edge that reaches the node, or npos
};

// Dijkstra's algorithm over the walk's edges, grouped by the node they leave. It relies on no step
// having a negative cost; ticks are free.
Shortest shortestFrom(const Walk& walk) {
    constexpr auto none = std::numeric_limits<std::size_t>::max();
    std::vector<std::vector<std::size_t>> out(walk.nodes.size());
    for (std::size_t e = 0; e < walk.edges.size(); ++e) out[walk.edges[e].from].push_back(e);
    Shortest s{std::vector<long long>(walk.nodes.size(), std::numeric_limits<long long>::max()),
               std::vector<std::size_t>(walk.nodes.size(), none)};
    using Item = std::pair<long long, NodeId>;
    // std::greater puts the smallest cost on top; the default order would take the dearest node
    // first.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    s.cost[walk.start] = 0;
    queue.push({0, walk.start});
    while (!queue.empty()) {
        auto [c, n] = queue.top();
        queue.pop();
        // The queue cannot lower an entry, so a node that becomes cheaper is pushed again. An
        // entry whose cost no longer matches is an outdated copy and is skipped.
        if (c != s.cost[n]) continue;
        for (std::size_t e : out[n]) {
            const Edge& edge = walk.edges[e];
            // The node the edge leaves sets the price, and a wait costs as much as a tap. Three
            // actions at rest cost 3000, the same number with one in a window 3001, and four at
            // rest 4000, so the extra 1 only breaks ties as long as a play has fewer than 1000
            // window taps.
            long long step = edge.action.kind == Action::Kind::tick   ? 0
                             : walk.nodes[n].kind == NodeKind::window ? windowTapCost
                                                                      : tapCost;
            // The comparison has to be strict. Ticks cost 0, so on a loop of ticks an equal cost
            // would requeue its nodes without end and could turn the `via` links into a circle
            // that pathTo never leaves.
            if (c + step < s.cost[edge.to]) {
                s.cost[edge.to] = c + step;
                s.via[edge.to] = e;
                queue.push({c + step, edge.to});
            }
        }
    }
    return s;
}

// Follows `via` backwards from the node and reverses the result. An unreached node gives an empty
// path, just like the start itself, so a caller who must tell them apart has to look at the cost.
Path pathTo(const Walk& walk, const Shortest& s, NodeId node) {
    Path path;
    for (NodeId n = node; n != walk.start && s.via[n] != std::numeric_limits<std::size_t>::max();
         n = walk.edges[s.via[n]].from)
        path.push_back(s.via[n]);
    std::reverse(path.begin(), path.end());
    return path;
}

// Nodes from which some play reaches a finish.
std::vector<bool> reachingFinish(const Walk& walk) {
    // With the edges reversed, one search backwards from all finishes answers for every node at
    // once. The answer covers only recorded edges, so in an incomplete walk a node can look like a
    // dead end merely because its way on was not walked.
    std::vector<std::vector<NodeId>> in(walk.nodes.size());
    for (const Edge& e : walk.edges) in[e.to].push_back(e.from);
    std::vector<bool> reaches(walk.nodes.size(), false);
    std::vector<NodeId> todo;
    for (NodeId n = 0; n < walk.nodes.size(); ++n)
        if (walk.nodes[n].kind == NodeKind::finish) {
            reaches[n] = true;
            todo.push_back(n);
        }
    while (!todo.empty()) {
        NodeId n = todo.back();
        todo.pop_back();
        for (NodeId from : in[n])
            if (!reaches[from]) {
                reaches[from] = true;
                todo.push_back(from);
            }
    }
    return reaches;
}

std::string frameText(int frame) { return std::to_string(frame); }

// Rows that show, hide or wire an object on a frame the object is not placed on.
void checkRows(const PackageContent& content, Findings& f) {
    const auto& objects = content.names.objects;
    // `frame` is a copy because a jump changes it midway. For a rule on frame 10 that shows A,
    // jumps to 20 and shows B, A is tested against frame 10 and B against frame 20.
    auto check = [&](const rules::Area& area, int frame, rules::Effects effects, std::string_view what) {
        // Ids beyond the object table are passed over here. The finding carries no path or action,
        // so the report prints its sentence alone.
        auto missing = [&](ObjId id) {
            if (id >= objects.size() || objects[id].ranges.contains(frame)) return;
            f.missingObjects.push_back({std::string(area.name) + ": " + std::string(what) + " on frame " +
                                            frameText(frame) + " touches " + std::string(objects[id].name) +
                                            ", which is not on that frame",
                                        {},
                                        false,
                                        {}});
        };
        for (const rules::Effect& e : effects) {
            if (e.kind == Kind::jumpTo) frame = e.frame;  // what follows a jump runs on its target
            if (rules::touchesObject(e.kind)) missing(e.id);
            if (rules::touchesSlot(e.kind)) missing(e.slot);
        }
    };
    for (const rules::Area& area : content.areas) {
        for (const rules::SceneRule& r : area.scenes) check(area, r.frame, r.onEntry, "the scene rule");
        for (const rules::HotspotRule& r : area.hotspots)
            check(area, r.frame, r.effects, "the case of " + std::string(objects[r.hotspot.id].name));
    }
}

// A cue's id is an index into soundFields, so an id equal to the size is already bad: with 40
// fields, 39 is the last good one. The test needs no frame, which lets it cover pickups and nested
// clips as well as the areas.
void checkCues(const PackageContent& content, Findings& f) {
    auto check = [&](rules::Effects effects, const std::string& where) {
        for (const rules::Effect& e : effects)
            if (e.kind == Kind::cue && e.id >= soundFields.size())
                f.badCues.push_back(where + " cues sound " + std::to_string(e.id) +
                                    ", which is no sound field");
    };
    for (const rules::Area& area : content.areas) {
        for (const rules::SceneRule& r : area.scenes)
            check(r.onEntry, std::string(area.name) + ": the scene rule on frame " + frameText(r.frame));
        for (const rules::HotspotRule& r : area.hotspots)
            check(r.effects, std::string(area.name) + ": a case on frame " + frameText(r.frame));
    }
    for (const rules::PickupRule& r : content.pickups)
        check(r.effects, std::string("the handler ") + r.handler);
    for (const rules::NestedClipRule& r : content.nestedClips) check(r.effects, "a nested clip");
}

// A key appears once for each effect that names it; findingsOf drops the repeats when it merges
// the lists.
std::vector<std::string> namedAchievements(const PackageContent& content) {
    std::vector<std::string> keys;
    auto scan = [&](rules::Effects effects) {
        for (const rules::Effect& e : effects)
            if (e.kind == Kind::achieve) keys.emplace_back(keyOf(e.achievement));
    };
    for (const rules::Area& area : content.areas) {
        for (const rules::SceneRule& r : area.scenes) scan(r.onEntry);
        for (const rules::HotspotRule& r : area.hotspots) scan(r.effects);
    }
    for (const rules::PickupRule& r : content.pickups) scan(r.effects);
    for (const rules::NestedClipRule& r : content.nestedClips) scan(r.effects);
    return keys;
}

}  // namespace

// The content must be the one that was walked, since frames of its tables are matched by number
// with the frames the walk watched.
Findings findingsOf(const PackageContent& content, const Walk& walk,
                    std::span<const std::string_view> achievements, std::string_view finishKey,
                    std::span<const std::string_view> othersKeys) {
    Findings f;
    f.complete = walk.complete;
    const Shortest shortest = shortestFrom(walk);
    const std::vector<bool> reaches = reachingFinish(walk);

    // Several finish nodes may exist, one for each different state at the end. The cheapest wins,
    // and on a tie the lowest node number. The 0 in bestFinish is used only if a finish was
    // counted.
    long long best = std::numeric_limits<long long>::max();
    NodeId bestFinish = 0;
    for (NodeId n = 0; n < walk.nodes.size(); ++n) {
        const Node& node = walk.nodes[n];
        switch (node.kind) {
            case NodeKind::rest:
                ++f.restStates;
                f.scenesReached.insert(node.frame);
                break;
            case NodeKind::window:
                ++f.windowStates;
                break;
            case NodeKind::finish:
                ++f.finishStates;
                if (shortest.cost[n] < best) {
                    best = shortest.cost[n];
                    bestFinish = n;
                }
                break;
            case NodeKind::endless:
                break;
        }
        // Windows are left out even when no finish can be reached from them, so a dead end is not
        // listed again for the animation frames that lead to it.
        if (!reaches[n] && (node.kind == NodeKind::rest || node.kind == NodeKind::endless))
            f.traps.push_back({n, pathTo(walk, shortest, n)});
    }
    f.finishReachable = f.finishStates > 0;
    if (f.finishReachable) f.solution = pathTo(walk, shortest, bestFinish);
    // The report lists only the first traps in full, so the ones quickest to reach come first. A
    // stable sort keeps node order among equal costs.
    std::stable_sort(f.traps.begin(), f.traps.end(), [&](const Trap& a, const Trap& b) {
        return shortest.cost[a.node] < shortest.cost[b.node];
    });

    ContentIndex tables(content);
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& r : area.scenes)
            if (r.then.kind == rules::Then::Kind::stops && !f.scenesReached.contains(r.frame))
                f.unreachedScenes.push_back(r.frame);
    std::sort(f.unreachedScenes.begin(), f.unreachedScenes.end());
    const std::vector<std::string> wiring = episode_search::failingWiring(content);
    // Entry 0 is skipped. `wiring` is read at the same index, so failingWiring has to return an
    // entry for each frame that wiringAt covers.
    for (std::size_t frame = 1; frame < tables.wiringAt.size(); ++frame) {
        if (tables.wiringAt[frame].empty()) continue;
        // framesWatched may be shorter than the table; a frame past its end counts as unwatched.
        // Such a frame can appear in both lists below, but hasTableFaults ignores its wiring
        // failure.
        bool watched = frame < walk.framesWatched.size() && walk.framesWatched[frame];
        if (!watched) f.unwatchedFrames.push_back(static_cast<int>(frame));
        if (!wiring[frame].empty())
            f.wiringFailures.push_back({static_cast<int>(frame), wiring[frame], watched});
    }

    checkRows(content, f);
    for (const auto& [line, seen] : walk.ruleFailures) {
        // The first four characters, as in "err:", are cut off; a shorter line would make substr
        // throw.
        Found found{line.substr(4), pathTo(walk, shortest, seen.node), true, seen.action};
        // The wording of the failure decides its list. If that phrase changes where the line is
        // made, the failure moves to otherRuleFailures and no longer counts in hasTableFaults.
        bool missing = line.find(" is not on frame ") != std::string::npos;
        (missing ? f.missingObjects : f.otherRuleFailures).push_back(std::move(found));
        // A failed sound lookup is entered here in addition to the list chosen above.
        if (line.starts_with("err:no sound field named")) f.badCues.push_back(line.substr(4));
    }
    checkCues(content, f);

    // The order is the episode's own keys, the finish key, keys named by rules, then keys earned
    // in the walk, with later repeats dropped. A key in othersKeys is left out if a rule merely
    // names it, but is still added if the walk really earned it.
    std::vector<std::string> keys(achievements.begin(), achievements.end());
    if (!finishKey.empty()) keys.emplace_back(finishKey);
    for (std::string& k : namedAchievements(content))
        if (std::find(keys.begin(), keys.end(), k) == keys.end() &&
            std::find(othersKeys.begin(), othersKeys.end(), k) == othersKeys.end())
            keys.push_back(std::move(k));
    for (const auto& [key, seen] : walk.achievements)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    for (const std::string& key : keys) {
        // An action that earned the key takes precedence. The finish key needs no such action:
        // once a finish is reachable it counts as earned at the end of the solution.
        if (auto it = walk.achievements.find(key); it != walk.achievements.end())
            f.earned.push_back({key, pathTo(walk, shortest, it->second.node), true, it->second.action});
        else if (!finishKey.empty() && key == finishKey && f.finishReachable)
            f.earned.push_back({key, f.solution, false, {}});
        else
            f.unearned.push_back(key);
    }
    f.tableProblems = tables.problems;
    return f;
}

// An incomplete walk gives 1 even without traps, because a state not visited could still be one.
// Table faults do not affect the result; hasTableFaults answers for those.
int exitStatus(const Findings& f) { return f.complete && f.finishReachable && f.traps.empty() ? 0 : 1; }

bool hasTableFaults(const Findings& f) {
    bool wiring = std::any_of(f.wiringFailures.begin(), f.wiringFailures.end(),
                              [](const WiringFailure& w) { return w.watched; });
    return wiring || !f.missingObjects.empty();
}

// Searches the whole walk on each call. For many nodes, compute Shortest once and call pathTo for
// each, as findingsOf does.
Path shortestPath(const Walk& walk, NodeId node) { return pathTo(walk, shortestFrom(walk), node); }

// Ticks and waits are kept along with the taps, since replay has to pass through the same
// animation frames to arrive at the same state.
std::vector<Action> actionsOf(const Walk& walk, const Path& path) {
    std::vector<Action> out;
    for (std::size_t e : path) out.push_back(walk.edges[e].action);
    return out;
}

}  // namespace mirlox::explorer
