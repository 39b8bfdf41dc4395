/*
 * Searches an episode's states breadth first by driving one machine and overwriting its state
 * before each try. The constructor plays the start and makes the first node; walkAll then takes
 * states from a queue, and expand tries their taps, ticks and waits. A try has a fixed order:
 * begin restores the state and clears the notes, the action is taken, runOn ticks until the player
 * can act, and finish records sightings, node and edge. States with equal stateKey share one node.
 * replay takes a given list of actions through the same steps and returns the state.
 */
#include "explorer/walker.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <unordered_map>
#include <utility>

#include "episode_runtime/episode_machine.h"
#include "explorer/state_key.h"

namespace mirlox::explore {

namespace {

// Plays nothing: the walk needs no sound, and no level of it reaches the episode's state.
class SilentAudio : public Audio {
  public:
    ChannelId openChannel(int) override { return 1; }
    ChannelId play(std::string_view, int, int) override { return 1; }
    void playOn(ChannelId, std::string_view, int) override {}
    void setLevel(ChannelId, int) override {}
    int level(ChannelId) const override { return 0; }
    void stop(ChannelId) override {}
    void setOwnerLevel(std::string_view, int) override {}
};

// A host for a fresh play that notes what the episode asks of it during one action.
class WalkHost : public Host {
  public:
    bool finishedCalled = false;
    bool howToAsked = false;
    std::vector<std::string> achievements;

    bool loadSave() const override { return false; }
    int soundVolume() const override { return 1; }
    int musicVolume() const override { return 1; }
    void finished() override { finishedCalled = true; }
    void getAchi(Achievement key) override { achievements.emplace_back(keyOf(key)); }
    void delayOpenHowTo() override { howToAsked = true; }
    void clear() {
        finishedCalled = howToAsked = false;
        achievements.clear();
    }
};

struct Outcome {
    NodeKind kind = NodeKind::rest;
    int ticks = 0;
    bool wiringFails = false;
};

// Good for one use: the constructor has already played the start, and either replay or walkAll
// continues from there; walkAll moves the result out.
class Walker {
  public:
    Walker(const PackageContent& content, std::string_view part, const WalkLimits& limits)
        : limits(limits),
          m(content, log, audio, nullptr),
          wiringFailure(failingWiring(content)),
          storeLine("err:" + content.params.storeName(part) + ":") {
        result.framesWatched.assign(static_cast<std::size_t>(content.names.lastFrame) + 1, false);
        for (const auto& clip : content.nestedClips) longestClip = std::max(longestClip, clip.length);
        m.onAdded();
        m.run(host, part);
        Outcome first = runOn(0);
        sightings(0, {Action::Kind::tick, 0});  // what the start itself earns or breaks
        // The first node gets id 0, the id under which the start's sightings are already filed.
        result.start = nodeFor(first);
    }

    EpisodeState replay(std::span<const Action> actions) {
        for (const Action& a : actions) {
            EpisodeState from = m.state;
            if (a.kind == Action::Kind::tap) {
                begin(from);
                m.tap(a.object);
                runOn(0);
            } else if (a.kind == Action::Kind::tick) {
                begin(from);
                tick();
                runOn(1);
            } else {
                // Node 0 is a placeholder: what finish records here goes into a result that replay
                // drops.
                waitForClips(0, from);
            }
        }
        return m.state;
    }

    Walk walkAll() {
        auto begin = std::chrono::steady_clock::now();
        // First in, first out: nodes are found in order of the number of actions leading to them.
        // The limit is checked between expansions, so the state in hand is still tried in full and
        // the node count can end above maxNodes.
        while (!frontier.empty() && result.complete) {
            auto [id, state] = std::move(frontier.front());
            frontier.pop_front();
            expand(id, state);
        }
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return std::move(result);
    }

  private:
    void expand(NodeId id, const EpisodeState& state) {
        // A copy, because finish may grow result.nodes and leave a reference dangling.
        const Node node = result.nodes[id];
        if (node.kind == NodeKind::finish || node.kind == NodeKind::endless) return;
        for (ObjId object : tappable(state)) {
            begin(state);
            m.tap(object);
            finish(id, {Action::Kind::tap, object}, runOn(0));
        }
        if (node.kind == NodeKind::window) {
            // This tick is counted by starting runOn at 1, so the very next frame can be a window
            // again.
            begin(state);
            tick();
            finish(id, {Action::Kind::tick, 0}, runOn(1));
        }
        if (node.kind == NodeKind::rest && longestClip > 0) waitForClips(id, state);
    }

    // Waits until a nested clip shows the frame that runs its effects, then on until the player can act.
    void waitForClips(NodeId id, const EpisodeState& state) {
        const auto& clips = m.content().nestedClips;
        bool live = false;
        for (int f : state.clipFrames) live = live || f != 0;
        if (!live) return;
        begin(state);
        const std::string before = stateKey(state);
        for (int t = 1; t <= longestClip + 1; ++t) {
            std::vector<int> shown = m.state.clipFrames;
            tick();
            bool ran = false;
            // Just the change onto the effect frame counts: if that is frame 5, going from 4 to 5
            // does, standing on 5 does not.
            for (std::size_t k = 0; k < clips.size(); ++k)
                ran = ran || (m.state.clipFrames[k] == clips[k].frame && shown[k] != clips[k].frame);
            if (!ran) continue;
            // Compared before runOn moves the timeline further. The key leaves out clip frames and
            // tik, so a difference is more than passing time.
            if (stateKey(m.state) != before) result.clipEffectsChangeState = true;
            finish(id, {Action::Kind::wait, 0}, runOn(t));
            return;
        }
    }

    std::vector<ObjId> tappable(const EpisodeState& s) const {
        std::vector<ObjId> out;
        if (!s.shown) return out;
        for (const Attachment& a : s.attached) {
            const ObjectState& o = s.objects[a.object];
            if (o.live && o.visible && !o.tapsIgnored &&
                std::find(out.begin(), out.end(), a.object) == out.end())
                out.push_back(a.object);
        }
        return out;
    }

    // Must come before each try: without the clearing, achievements and log lines of the previous
    // try would be credited to this one.
    void begin(const EpisodeState& state) {
        m.state = state;
        host.clear();
        lines.clear();
        ++result.actions;
    }

    void tick() {
        m.tick();
        if (m.state.watching) result.framesWatched[static_cast<std::size_t>(m.state.frame)] = true;
    }

    // Ticks until the player can act again (or the host takes the episode off the screen).
    Outcome runOn(int ticks) {
        for (;;) {
            const EpisodeState& s = m.state;
            if (host.finishedCalled) return {NodeKind::finish, ticks};
            if (m.atRest()) return {NodeKind::rest, ticks};
            // Without this case a frame whose wiring keeps failing would tick up to the limit and
            // be taken for endless.
            if (!s.playing && s.frame != 0 && s.wasFrame == 0 && ticks > 0 &&
                !wiringFailure[static_cast<std::size_t>(s.frame)].empty())
                return {NodeKind::rest, ticks, true};  // the watcher retries this frame's wiring forever
            // After a tap at least one tick must pass before a window counts, which keeps two taps
            // from falling between the same two ticks.
            if (ticks > 0 && s.playing && !tappable(s).empty()) return {NodeKind::window, ticks};
            if (ticks >= limits.maxTicks) return {NodeKind::endless, ticks};
            tick();
            ++ticks;
        }
    }

    void finish(NodeId from, Action action, Outcome outcome) {
        sightings(from, action);
        bool howTo = host.howToAsked;
        NodeId to = nodeFor(outcome);
        if (to != from) result.edges.push_back({from, to, action, outcome.ticks, howTo});
    }

    // Achievements earned and rules failing during the action just taken.
    void sightings(NodeId at, Action action) {
        // try_emplace keeps the first sighting; in breadth-first order no later one is reached
        // with fewer actions.
        for (const std::string& key : host.achievements)
            result.achievements.try_emplace(key, Sighting{at, action});
        for (const std::string& line : lines) {
            if (!line.starts_with("err:") || line.starts_with("err:autosave:") || line.starts_with(storeLine))
                continue;
            if (isWiringFailure(line)) continue;  // reported with the frame's wiring
            result.ruleFailures.try_emplace(line, Sighting{at, action});
        }
    }

    // The watcher's line for a frame whose wiring fails: "err:" and "<object> is not on frame <frame>".
    bool isWiringFailure(const std::string& line) const {
        constexpr std::string_view notOn = " is not on frame ";
        auto at = line.rfind(notOn);
        if (at == std::string::npos) return false;
        int frame = 0;
        if (!rules::frameDigits(std::string_view(line).substr(at + notOn.size()), frame) ||
            static_cast<std::size_t>(frame) >= wiringFailure.size())
            return false;
        const std::string& missing = wiringFailure[static_cast<std::size_t>(frame)];
        // In "err:lamp is not on frame 12", at is 8 and the 4 characters from index 4 are "lamp",
        // compared with the entry for frame 12. sightings passes only lines that start with
        // "err:", so at - 4 cannot wrap. Another object missing on that frame stays a rule
        // failure.
        return !missing.empty() && std::string_view(line).substr(4, at - 4) == missing;
    }

    NodeId nodeFor(const Outcome& outcome) {
        // The new id equals the index the node is about to get, so ids address result.nodes
        // directly. A state met again keeps the node and kind of its first arrival.
        auto [it, added] = index.try_emplace(stateKey(m.state), static_cast<NodeId>(result.nodes.size()));
        if (!added) return it->second;
        result.nodes.push_back({outcome.kind, m.state.frame, outcome.wiringFails});
        frontier.emplace_back(it->second, m.state);
        if (result.nodes.size() >= limits.maxNodes) result.complete = false;
        return it->second;
    }

    WalkLimits limits;
    // Members are initialised in declaration order: log writes to lines, and m is given log and
    // audio, so these must stay above m.
    std::vector<std::string> lines;
    Log log{[this](std::string_view line) { lines.emplace_back(line); }};
    SilentAudio audio;
    WalkHost host;
    EpisodeMachine m;
    std::vector<std::string> wiringFailure;
    std::string storeLine;  // the fresh start's write to a store the walk does not open
    int longestClip = 0;
    Walk result;
    std::unordered_map<std::string, NodeId> index;
    std::deque<std::pair<NodeId, EpisodeState>> frontier;
};

}  // namespace

std::vector<std::string> failingWiring(const PackageContent& content) {
    ContentIndex tables(content);
    std::vector<std::string> out(tables.wiringAt.size());
    for (std::size_t frame = 0; frame < tables.wiringAt.size(); ++frame)
        for (const rules::HotspotRule* rule : tables.wiringAt[frame]) {
            const ObjectInfo& o = content.names.objects[rule->hotspot.id];
            if (!o.ranges.contains(static_cast<int>(frame))) {
                out[frame] = std::string(o.name);
                // One name per frame is enough, as isWiringFailure compares log lines with this
                // one.
                break;
            }
        }
    return out;
}

EpisodeState replay(const PackageContent& content, std::string_view part, std::span<const Action> actions) {
    // Default limits apply, so an endless run stops after the same 20,000 ticks as in a walk with
    // default limits.
    return Walker(content, part, {}).replay(actions);
}

Walk walk(const PackageContent& content, std::string_view part, const WalkLimits& limits) {
    return Walker(content, part, limits).walkAll();
}

}  // namespace mirlox::explore
