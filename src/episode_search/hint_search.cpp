/*
 * Searches outward from one state for the way to the finish with the fewest taps, and keeps the
 * first step of that way. Each state expanded is unpacked and every possible move is tried on the
 * player; reach records the results and queues them by their tap count. `keys`, `packed` and
 * `nodes` grow together, so one id serves all three. conclude or cancel empties them, and only the
 * answer remains.
 */
#include "episode_search/hint_search.h"

#include <algorithm>
#include <limits>

namespace mirlox::episode_search {

struct HintSearch::Reached {
    std::uint32_t parent = 0;  // the state it was reached from; the start's is itself
    Action action;             // the step from the parent
    bool runOn = false;        // the step is the ticks until the player can act
    NodeKind kind = NodeKind::rest;
    bool moving = false;  // between ticks of an animation the player only watches: it runs on first
    bool expanded = false;
    int taps = std::numeric_limits<int>::max();
};

HintSearch::HintSearch(const PackageContent& content, std::size_t maxStates)
    : player(content), codec(content), maxStates(maxStates) {}

HintSearch::~HintSearch() = default;

// `found` is left alone, so the answer stays readable after the search's memory is dropped.
void HintSearch::cancel() {
    busy = false;
    keys.clear();
    packed.clear();
    nodes.clear();
    level.clear();
    later.clear();
    levelAt = 0;
    taps = 0;
}

void HintSearch::start(const EpisodeState& from, KnownWays* ways) {
    cancel();
    table = ways;
    // noWay doubles as the starting best, so the comparisons rely on it being above any real tap
    // count.
    best = WayTable::noWay;
    bestEnd = 0;
    found = {};
    tooBig = false;
    if (!from.shown || !from.watching || from.frame == 0) return;  // nothing of the episode on the screen
    Reached root;
    std::optional<NodeKind> standing = player.standing(from);
    root.kind = standing.value_or(NodeKind::window);
    root.moving = !standing;
    root.taps = 0;
    codec.key(from, scratch);
    keys.insert(scratch);
    codec.pack(from, scratchPacked);
    packed.insert(scratchPacked);
    nodes.push_back(root);
    level.push_back(0);
    // Set last: a start with nothing on the screen leaves the search already over, with the empty
    // hint as its answer.
    busy = true;
}

bool HintSearch::advance(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    for (int n = 0; busy; ++n) {
        // The clock is read on every eighth pass only, so even a spent budget gets seven passes of
        // work done.
        if (n % 8 == 7 && std::chrono::steady_clock::now() >= until) return false;
        if (taps >= best) {  // nothing further can do better than the way found
            conclude();
            break;
        }
        if (levelAt == level.size()) {
            if (later.empty()) {  // every state looked at
                conclude();
                break;
            }
            level.swap(later);
            later.clear();
            levelAt = 0;
            ++taps;
            // Back to the check against `best` first: once a way of 3 taps is known, the states 3
            // taps away are not expanded.
            continue;
        }
        std::uint32_t id = level[levelAt++];
        Reached& r = nodes[id];
        if (r.expanded || r.taps != taps) continue;  // reached again more cheaply, or already done
        // Marked before the call, because expand adds to `nodes` and may move the records, after
        // which `r` must not be used.
        r.expanded = true;
        expand(id);
        // Checked after a whole expansion, so the count can pass the bound a little. Reaching it
        // gives up even if some way was already found.
        if (nodes.size() >= maxStates) {
            tooBig = true;
            found.kind = Hint::Kind::unknown;
            found.states = nodes.size();
            cancel();
        }
    }
    return !busy;
}

const Hint& HintSearch::finish() {
    while (!advance(std::chrono::hours(1))) {
    }
    return found;
}

void HintSearch::expand(std::uint32_t id) {
    const Reached r = nodes[id];
    if (r.kind == NodeKind::endless) return;
    codec.unpack(packed.at(id), state);
    // Only the start can be moving; its single step is the run of ticks, which costs no tap.
    if (r.moving) {
        reach(id, {Action::Kind::tick, 0}, true, player.runOn(state), 0);
        return;
    }
    for (ObjId object : player.tappable(state))
        reach(id, {Action::Kind::tap, object}, false, player.tap(state, object), 1);
    if (r.kind == NodeKind::window) reach(id, {Action::Kind::tick, 0}, false, player.tick(state), 0);
    Outcome waited;
    if (r.kind == NodeKind::rest && player.wait(state, waited))
        reach(id, {Action::Kind::wait, 0}, false, waited, 0);
}

// Reads the result from the player, so it must be called straight after the move that made it,
// before another move replaces that state.
void HintSearch::reach(std::uint32_t from, Action action, bool runOn, const Outcome& outcome, int cost) {
    const int at = nodes[from].taps + cost;
    // pack returns the length of the key, which is the opening part of the packed bytes, so one
    // packing gives both.
    scratch.resize(codec.pack(player.state(), scratchPacked));
    std::copy_n(scratchPacked.begin(), scratch.size(), scratch.begin());
    // a finish ends a way with no taps left; a state the table knows, with its own
    std::optional<int> left;
    if (outcome.kind == NodeKind::finish)
        left = 0;
    else if (table)
        left = table->tapsLeft(scratch, player.state());
    auto [id, added] = keys.insert(scratch);
    if (added) {
        packed.insert(scratchPacked);
        nodes.push_back({});
        nodes.back().kind = outcome.kind;
    } else if (nodes[id].taps <= at) {
        return;
    }
    Reached& r = nodes[id];
    r.parent = from;
    r.action = action;
    r.runOn = runOn;
    r.taps = at;
    if (left) {
        r.expanded = true;  // the rest of the way is known
        // A state reached with 2 taps and known to have 3 left makes a way of 5. A later way of 5
        // does not replace it.
        if (*left != WayTable::noWay && at + *left < best) {
            best = at + *left;
            bestEnd = id;
        }
        return;
    }
    (cost == 0 ? level : later).push_back(id);
}

void HintSearch::conclude() {
    found = {};
    found.states = nodes.size();
    if (best != WayTable::noWay && bestEnd != 0) {
        // Climbs to the state whose parent is the start, id 0; the action stored there is the
        // first step of the way.
        std::uint32_t step = bestEnd;
        while (nodes[step].parent != 0) step = nodes[step].parent;
        const Reached& first = nodes[step];
        found.taps = best;
        found.first = first.action;
        found.runOn = first.runOn;
        found.kind = first.action.kind == Action::Kind::tap ? Hint::Kind::tap : Hint::Kind::wait;
        found.object = found.kind == Hint::Kind::tap ? first.action.object : 0;
    }
    cancel();
}

// runOn is tested first because its action is a tick too, and a single tick would stop short. The
// result belongs to `player` and changes with its next move.
const EpisodeState& HintSearch::follow(Player& player, const EpisodeState& from, const Hint& hint) {
    Outcome ignored;
    if (hint.runOn)
        player.runOn(from);
    else if (hint.first.kind == Action::Kind::tap)
        player.tap(from, hint.first.object);
    else if (hint.first.kind == Action::Kind::tick)
        player.tick(from);
    else
        player.wait(from, ignored);
    return player.state();
}

// Returned by value, since finish refers to a hint inside the local search.
Hint hintFor(const PackageContent& content, const EpisodeState& from, KnownWays* table) {
    HintSearch search(content);
    search.start(from, table);
    return search.finish();
}

}  // namespace mirlox::episode_search
