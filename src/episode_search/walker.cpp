/*
 * Explores the states a part can reach, breadth first, until none is left or the node bound is
 * hit. The constructor queues the start state; advance takes batches off the frontier, workers
 * expand them side by side, and merge turns their steps into edges, first sightings and, through
 * nodeFor, new nodes. A state's number is at once its place in the key set, in the nodes and in
 * the order of the frontier, and the counting in advance rests on that. Helper threads write only
 * to their own worker; the shared result changes on the calling thread.
 */
#include "episode_search/walker.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "episode_search/key_set.h"
#include "episode_search/state_codec.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace mirlox::episode_search {

namespace {

// What one action from a frontier state led to, as a worker found it; merged in order by the walk.
struct Step {
    Action action;
    Outcome outcome;
    bool howTo = false;
    bool clipChange = false;
    std::uint8_t place = 0;
    // Offsets and not views, because the worker's strings and vectors move as they grow. Key and
    // packed form start at the same byte.
    std::uint32_t keyAt = 0, keyLength = 0, packedAt = 0, packedLength = 0;  // in the worker's bytes
    std::uint32_t notesFrom = 0, notesTo = 0;                                // in the worker's notes
};

struct Note {
    bool achievement = false;  // else a rule failure's log line
    std::string text;
};

// A worker: its own player and codec, and what it found for its share of one batch of frontier states.
struct Worker {
    Worker(const PackageContent& content, const WalkLimits& limits)
        : player(content, limits.maxTicks), codec(content) {}

    Player player;
    StateCodec codec;
    EpisodeState state;
    std::string scratch;
    std::string bytes;
    std::vector<Step> steps;
    std::vector<Note> notes;
    std::vector<std::uint32_t> stepsOf;  // by frontier state of the batch: where its steps end

    // Finish and endless states get no steps but still an entry in stepsOf, or later entries would
    // belong to the wrong state. Three states with 2, 0 and 3 steps give 2, 2, 5.
    void expand(std::string_view packed, NodeKind kind) {
        if (kind != NodeKind::finish && kind != NodeKind::endless) {
            codec.unpack(packed, state);
            std::uint8_t place = 0;
            // Each action starts from `state` again, not from where the one before ended; `place`
            // numbers them in this order, with the tick or the wait last.
            for (ObjId object : player.tappable(state))
                keep({Action::Kind::tap, object}, player.tap(state, object), place++);
            if (kind == NodeKind::window) keep({Action::Kind::tick, 0}, player.tick(state), place);
            Outcome waited;
            if (kind == NodeKind::rest && player.wait(state, waited))
                keep({Action::Kind::wait, 0}, waited, place);
        }
        stepsOf.push_back(static_cast<std::uint32_t>(steps.size()));
    }

    // Has to run right after its action: the player's notes and state are those of the last one
    // only.
    void keep(Action action, Outcome outcome, std::uint8_t place) {
        Step s{action, outcome, player.howToAsked(),
               action.kind == Action::Kind::wait && player.waitChangedState(), place};
        s.notesFrom = static_cast<std::uint32_t>(notes.size());
        for (const std::string& key : player.achievements()) notes.push_back({true, key});
        for (const std::string& line : player.errors()) notes.push_back({false, line});
        s.notesTo = static_cast<std::uint32_t>(notes.size());
        const std::size_t keyLength = codec.pack(player.state(), scratch);
        s.keyAt = s.packedAt = static_cast<std::uint32_t>(bytes.size());
        s.keyLength = static_cast<std::uint32_t>(keyLength);
        s.packedLength = static_cast<std::uint32_t>(scratch.size());
        bytes += scratch;
        steps.push_back(s);
    }

    void clear() {
        bytes.clear();
        steps.clear();
        notes.clear();
        stepsOf.clear();
    }
};

}  // namespace

class WalkRun::Walker {
  public:
    Walker(const PackageContent& content, std::string_view part, const WalkLimits& limits)
        : limits(limits),
          codec(content),
          wiringFailure(failingWiring(content)),
          storeLine("err:" + content.params.storeName(part) + ":") {
        unsigned threads = limits.threads ? limits.threads : usableCores();
        for (unsigned i = 0; i < threads; ++i) workers.push_back(std::make_unique<Worker>(content, limits));
        Player& first = workers[0]->player;
        Outcome start = first.start(part);
        // Node 0 is the start state itself; the tick is a filler, as no action led there.
        for (const std::string& key : first.achievements())
            result.achievements.try_emplace(key, Sighting{
                                                     0, {Action::Kind::tick, 0}
            });
        for (const std::string& line : first.errors())
            noteFailure(line, {
                                  0, {Action::Kind::tick, 0}
            });
        codec.key(first.state(), scratch);
        std::string packed;
        codec.pack(first.state(), packed);
        result.start = nodeFor(start, scratch, packed);
    }

    bool advance(std::chrono::microseconds budget) {
        auto began = std::chrono::steady_clock::now();
        const auto until = began + budget;
        // States are expanded in batches, each worker taking a stretch of the batch; the results are merged
        // in frontier order, so states get the numbers one thread would give them.
        const std::size_t batch = std::max<std::size_t>(1, limits.batch) * workers.size();
        while (!frontier.empty() && result.complete) {
            packed.clear();
            kinds.clear();
            while (!frontier.empty() && packed.size() < batch) {
                packed.emplace_back(frontier.front());
                // `packed` already holds this state, hence the - 1: with next at 40, the third one
                // taken is node 42.
                kinds.push_back(result.nodes[next + packed.size() - 1].kind);
                frontier.pop();
            }
            const std::size_t n = packed.size();
            // Rounded up, so the last stretches may be short or missing: 10 states on 4 workers go
            // 3, 3, 3, 1, but 5 go 2, 2, 1 and the fourth worker gets none.
            const std::size_t share = (n + workers.size() - 1) / workers.size();
            auto run = [&](std::size_t w) {
                Worker& worker = *workers[w];
                worker.clear();
                for (std::size_t i = w * share; i < std::min(n, (w + 1) * share); ++i)
                    worker.expand(packed[i], kinds[i]);
            };
            std::vector<std::thread> helpers;
            for (std::size_t w = 1; w < workers.size() && w * share < n; ++w) helpers.emplace_back(run, w);
            run(0);
            for (std::thread& t : helpers) t.join();
            // A worker without a stretch was not cleared and may still hold steps of an earlier
            // batch, so the w * share < n test has to skip it here as well.
            for (std::size_t w = 0; w < workers.size() && w * share < n && result.complete; ++w)
                merge(*workers[w], next + w * share);
            next += n;
            // Time is looked at between batches only, so a call with states waiting does at least
            // one batch and can overrun its budget.
            if (std::chrono::steady_clock::now() >= until) break;
        }
        result.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return frontier.empty() || !result.complete;
    }

    // For the end of the walk, and once, as it moves the result out. Each player saw only its own
    // share, so actions and frames are put together here.
    Walk take() {
        for (auto& worker : workers) {
            result.actions += worker->player.actions();
            const auto& watched = worker->player.framesWatched();
            if (result.framesWatched.empty()) result.framesWatched.assign(watched.size(), false);
            for (std::size_t f = 0; f < watched.size(); ++f)
                if (watched[f]) result.framesWatched[f] = true;
        }
        return std::move(result);
    }

    // The numbers in the set are the node numbers. Its pointers stay good, as moving the vector of
    // blocks leaves the blocks in place.
    KeySet takeKeys() { return std::move(index); }

  private:
    // `first`: the number of the worker's first frontier state.
    void merge(const Worker& w, std::size_t first) {
        std::size_t s = 0;
        // The bound is looked at between states, so the state that reaches it still gets all its
        // steps and the node count can end above maxNodes.
        for (std::size_t i = 0; i < w.stepsOf.size() && result.complete; ++i) {
            auto from = static_cast<NodeId>(first + i);
            for (; s < w.stepsOf[i]; ++s) {
                const Step& step = w.steps[s];
                for (std::uint32_t k = step.notesFrom; k < step.notesTo; ++k) {
                    const Note& note = w.notes[k];
                    if (note.achievement)
                        result.achievements.try_emplace(note.text, Sighting{from, step.action});
                    else
                        noteFailure(note.text, {from, step.action});
                }
                if (step.clipChange) result.clipEffectsChangeState = true;
                std::string_view key(w.bytes.data() + step.keyAt, step.keyLength);
                std::string_view state(w.bytes.data() + step.packedAt, step.packedLength);
                NodeId to = nodeFor(step.outcome, key, state);
                // An action that leads back to the same key gives no edge, though its notes are
                // kept.
                if (to != from)
                    result.edges.push_back(
                        {from, to, step.action, step.outcome.ticks, step.howTo, step.place});
            }
        }
    }

    void noteFailure(const std::string& line, Sighting at) {
        if (!line.starts_with("err:") || line.starts_with("err:autosave:") || line.starts_with(storeLine))
            return;
        if (isWiringFailure(line)) return;  // reported with the frame's wiring
        // The first sighting stays; as merging goes in frontier order, it does not depend on which
        // worker was faster.
        result.ruleFailures.try_emplace(line, at);
    }

    // The watcher's line for a frame whose wiring fails: "err:" and "<object> is not on frame <frame>".
    bool isWiringFailure(const std::string& line) const {
        constexpr std::string_view notOn = " is not on frame ";
        // Searched from the end, as the object's name comes before and could hold these words too.
        auto at = line.rfind(notOn);
        if (at == std::string::npos) return false;
        int frame = 0;
        if (!rules::frameDigits(std::string_view(line).substr(at + notOn.size()), frame) ||
            static_cast<std::size_t>(frame) >= wiringFailure.size())
            return false;
        const std::string& missing = wiringFailure[static_cast<std::size_t>(frame)];
        // Position 4 skips "err:". In "err:door is not on frame 12", `at` is 8 and the name is
        // "door", which must be what failingWiring found for frame 12; a line about another object
        // stays a rule failure.
        return !missing.empty() && std::string_view(line).substr(4, at - 4) == missing;
    }

    NodeId nodeFor(const Outcome& outcome, std::string_view key, std::string_view packed) {
        auto [id, added] = index.insert(key);
        // A known state is not queued again and keeps the kind, tik and clip frames it was first
        // reached with.
        if (!added) return id;
        result.nodes.push_back({outcome.kind, frameOf(packed), outcome.wiringFails});
        // Queued whatever its kind, even a finish: leaving one out would put the frontier out of
        // step with the node numbers.
        frontier.push(packed);
        if (result.nodes.size() >= limits.maxNodes) result.complete = false;
        return id;
    }

    // Must follow Writer::number: 0xd8 0x04 is 88 + 4 * 128 = 600, and undoing the zigzag gives
    // frame 300.
    static int frameOf(std::string_view packed) {  // the codec's first number
        std::uint64_t u = 0;
        for (std::size_t i = 0, shift = 0; i < packed.size() && shift < 64; ++i, shift += 7) {
            auto byte = static_cast<std::uint8_t>(packed[i]);
            u |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) break;
        }
        return static_cast<int>(static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1));
    }

    WalkLimits limits;
    StateCodec codec;
    std::vector<std::string> wiringFailure;
    std::string storeLine;  // the fresh start's write to a store the walk does not open
    std::vector<std::unique_ptr<Worker>> workers;
    std::string scratch;
    Walk result;
    KeySet index;
    PackedQueue frontier;
    std::size_t next = 0;             // the number of the frontier's first state
    std::vector<std::string> packed;  // the batch being expanded
    std::vector<NodeKind> kinds;
};

WalkRun::WalkRun(const PackageContent& content, std::string_view part, const WalkLimits& limits)
    : walker(std::make_unique<Walker>(content, part, limits)) {}

WalkRun::~WalkRun() = default;

bool WalkRun::advance(std::chrono::microseconds budget) { return walker->advance(budget); }

Walk WalkRun::take() { return walker->take(); }

KeySet WalkRun::takeKeys() { return walker->takeKeys(); }

unsigned usableCores() {
#ifdef __linux__
    cpu_set_t set;
    // Counts the cores this thread may run on, which can be fewer than the machine has; if the
    // call fails, the general count below serves.
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    // hardware_concurrency may give 0 when the count is not known.
    return std::max(1u, std::thread::hardware_concurrency());
}

EpisodeState replay(const PackageContent& content, std::string_view part, std::span<const Action> actions) {
    Player player(content);
    player.start(part);
    for (const Action& a : actions) {
        // A copy, since state() refers to the machine the action overwrites, and wait compares
        // with `from` after its ticks.
        EpisodeState from = player.state();
        Outcome ignored;
        if (a.kind == Action::Kind::tap)
            player.tap(from, a.object);
        else if (a.kind == Action::Kind::tick)
            player.tick(from);
        else
            player.wait(from, ignored);
    }
    return player.state();
}

Walk walk(const PackageContent& content, std::string_view part, const WalkLimits& limits) {
    WalkRun run(content, part, limits);
    // The hour only sets how long one call may go on; the loop ends when advance says the walk is
    // over.
    while (!run.advance(std::chrono::hours(1))) {
    }
    return run.take();
}

}  // namespace mirlox::episode_search
