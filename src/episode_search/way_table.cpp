/*
 * Counts the fewest taps from each walked state to a finish and answers lookups by state key. The
 * builder advances a walk in slices; once that is over, take turns the walk and its keys, numbered
 * alike, into a table.
 */
#include "episode_search/way_table.h"

#include <deque>

namespace mirlox::episode_search {

WayTable::WayTable(const Walk& walk, KeySet keys) : keys(std::move(keys)), taps(tapsLeftOf(walk)) {}

std::vector<int> tapsLeftOf(const Walk& walk) {
    constexpr int noWay = WayTable::noWay;
    std::vector<int> taps(walk.nodes.size(), noWay);
    // breadth first backwards from the finishes: a tap's edge costs one, a tick or a wait none
    std::vector<std::vector<std::uint32_t>> into(walk.nodes.size());
    for (std::uint32_t e = 0; e < walk.edges.size(); ++e) into[walk.edges[e].to].push_back(e);
    std::deque<NodeId> queue;
    for (NodeId n = 0; n < walk.nodes.size(); ++n)
        if (walk.nodes[n].kind == NodeKind::finish) {
            taps[n] = 0;
            queue.push_back(n);
        }
    while (!queue.empty()) {
        NodeId n = queue.front();
        queue.pop_front();
        for (std::uint32_t e : into[n]) {
            const Edge& edge = walk.edges[e];
            int cost = edge.action.kind == Action::Kind::tap ? 1 : 0;
            // Equal or worse counts are dropped, so a node is queued again only when its count
            // falls, which ends cycles of free ticks.
            if (taps[n] + cost >= taps[edge.from]) continue;
            taps[edge.from] = taps[n] + cost;
            // A free step goes to the front, so nodes leave the queue in rising order of taps.
            if (cost == 0)
                queue.push_front(edge.from);
            else
                queue.push_back(edge.from);
        }
    }
    return taps;
}

std::optional<int> WayTable::tapsLeft(std::string_view key) const {
    auto id = keys.find(key);
    if (!id) return std::nullopt;
    return taps[*id];
}

WayTableBuilder::WayTableBuilder(const PackageContent& content, std::string_view part,
                                 const WalkLimits& limits)
    : run(content, part, limits) {}

bool WayTableBuilder::advance(std::chrono::microseconds budget) {
    if (!done) done = run.advance(budget);
    return done;
}

std::unique_ptr<WayTable> WayTableBuilder::take() {
    Walk walk = run.take();
    // A walk stopped by the node limit yields no table, since counts from part of the edges could
    // be too high.
    if (!walk.complete) return nullptr;
    return std::make_unique<WayTable>(walk, run.takeKeys());
}

}  // namespace mirlox::episode_search
