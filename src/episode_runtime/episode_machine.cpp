// Frames and their scripts, the lifecycle, and what rules do to flags, objects and the host.
#include "episode_machine.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "facade.h"

namespace mirlox {

namespace {

// Frame entries inside one another beyond this are frames that jump to each other without end.
constexpr int maxJumpDepth = 1000;

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) {
        if (++depth > maxJumpDepth) {
            --depth;
            throw RuleFailure("frames jump to one another without end");
        }
    }
    ~DepthGuard() { --depth; }
};

}  // namespace

EpisodeMachine::EpisodeMachine(PackageContent content, Log& log, Audio& audio, Stores* stores)
    : package(std::move(content)), tables(package), log(log), audio(audio), stores(stores) {
    state.flags.assign(package.names.flags.size(), false);
    state.counters.assign(package.names.counters.size(), 0);
    state.objects.resize(package.names.objects.size());
    state.clipFrames.assign(package.nestedClips.size(), 0);
    // every tick enters a frame: the placements are looked up in one row per frame
    const std::size_t n = package.names.objects.size();
    const int lastFrame = package.names.lastFrame;
    placementOn.assign((static_cast<std::size_t>(lastFrame) + 1) * n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const Ranges& ranges = package.names.objects[i].ranges;
        for (int k = ranges.count - 1; k >= 0; --k)  // where two placements overlap, the first holds
            for (int f = std::max(0, ranges.at[static_cast<std::size_t>(k)].first);
                 f <= std::min(lastFrame, ranges.at[static_cast<std::size_t>(k)].last); ++f)
                placementOn[static_cast<std::size_t>(f) * n + i] = static_cast<std::int8_t>(k);
    }
    std::map<std::string, int, std::less<>> rows;
    rowOf.resize(static_cast<std::size_t>(lastFrame) + 1);
    for (int frame = 0; frame <= lastFrame; ++frame) {
        const auto* row = &placementOn[static_cast<std::size_t>(frame) * n];
        if (frame > 0 && std::memcmp(row, row - n, n) == 0) {  // mostly as the frame before
            rowOf[static_cast<std::size_t>(frame)] = rowOf[static_cast<std::size_t>(frame) - 1];
            continue;
        }
        auto [it, added] = rows.try_emplace(std::string(reinterpret_cast<const char*>(row), n),
                                            static_cast<int>(rows.size()));
        rowOf[static_cast<std::size_t>(frame)] = it->second;
        if (added) {
            auto& placed = placedOnRow.emplace_back();
            for (std::size_t i = 0; i < n; ++i)
                if (row[i] >= 0) placed.push_back(static_cast<ObjId>(i));
        }
    }
    areaOfFrame.assign(static_cast<std::size_t>(lastFrame) + 1, -1);
    for (std::size_t a = package.areas.size(); a-- > 0;) {  // a frame two areas name belongs to the first
        auto claim = [&](int frame) {
            if (frame >= 0 && frame <= lastFrame)
                areaOfFrame[static_cast<std::size_t>(frame)] = static_cast<int>(a);
        };
        for (const auto& rule : package.areas[a].scenes) claim(rule.frame);
        for (const auto& rule : package.areas[a].hotspots) claim(rule.frame);
    }
    state.playing = true;
    enter(1);  // loaded: the first frame's script runs
}

int EpisodeMachine::areaOf(int frame) const {
    return frame >= 0 && static_cast<std::size_t>(frame) < areaOfFrame.size()
               ? areaOfFrame[static_cast<std::size_t>(frame)]
               : -1;
}

std::optional<ObjId> EpisodeMachine::objectNamed(std::string_view name) const {
    auto it = tables.objectNamed.find(name);
    if (it == tables.objectNamed.end()) return std::nullopt;
    return it->second;
}

void EpisodeMachine::playFrom(int frame) {
    if (frame < 1 || frame > package.names.lastFrame)
        throw RuleFailure("frame " + std::to_string(frame) + " is not on the timeline");
    state.playing = true;  // before the entry: the target's script may stop the timeline again
    if (frame != state.frame) enter(frame);
}

// The playhead enters `frame`: objects whose placement it leaves go, objects whose placement it enters from
// outside are made afresh (visible, unwired), then the frame's script runs.
void EpisodeMachine::enter(int frame) {
    DepthGuard guard(depth);
    const int from = state.frame;
    state.frame = frame;
    ++entries;
    const int fromRow = rowOf[static_cast<std::size_t>(from)];
    const int toRow = rowOf[static_cast<std::size_t>(frame)];
    // most ticks move between frames that place the same objects: then none is made or taken away
    if (fromRow == toRow) {
        runScript(frame);
        return;
    }
    const std::int8_t* placements = &placementOn[static_cast<std::size_t>(frame) * state.objects.size()];
    auto visit = [&](std::size_t i) {
        ObjectState& o = state.objects[i];
        int placement = placements[i];
        if (o.live ? o.placement == placement : placement < 0) return;  // stays, or stays away
        if (o.live) detach(static_cast<ObjId>(i));
        o = placement >= 0 ? ObjectState{true, true, false, static_cast<std::int8_t>(placement)}
                           : ObjectState{};
        placeNestedClips(static_cast<ObjId>(i));
    };
    // Only what either frame places can change: the live objects are the ones the frame left places, the
    // ones to make are placed by the frame entered. Both lists are in object order, the order every change
    // has always been made in. A clip made afresh may jump elsewhere in the middle of this; then what lives
    // follows no one frame, and the rest of this entry, the entry inside it and the next one look at every
    // object, as they would without the lists.
    const std::uint64_t entered = entries;
    const bool followsFrame = !offRow;
    offRow = true;  // until every object is placed
    if (followsFrame) {
        const std::vector<ObjId>& leaving = placedOnRow[static_cast<std::size_t>(fromRow)];
        const std::vector<ObjId>& coming = placedOnRow[static_cast<std::size_t>(toRow)];
        std::size_t a = 0, b = 0;
        while ((a < leaving.size() || b < coming.size()) && entries == entered) {
            const bool fromLeaving = b == coming.size() || (a < leaving.size() && leaving[a] <= coming[b]);
            const ObjId next = fromLeaving ? leaving[a] : coming[b];
            if (fromLeaving) ++a;
            if (b < coming.size() && coming[b] == next) ++b;  // placed by both: one visit
            visit(next);
            if (entries != entered)
                for (std::size_t i = next + 1u; i < state.objects.size(); ++i) visit(i);
        }
    } else {
        for (std::size_t i = 0; i < state.objects.size(); ++i) visit(i);
    }
    offRow = entries != entered;
    runScript(frame);
}

void EpisodeMachine::runScript(int frame) {
    try {
        if (frame == 1) loadedScript();
        if (frame == package.params.initFrame) initScript();
        if (const rules::SceneRule* rule = tables.sceneAt[static_cast<std::size_t>(frame)]) {
            runEffects(rule->onEntry);
            runThen(rule->then);
        }
        if (package.params.finishes(frame)) {
            stop();
            finished();
        }
    } catch (const std::exception& e) {
        // a failing script ends where it failed; whatever moved the playhead goes on
        log.line(std::string("err:") + e.what());
    }
}

// Loaded: the timeline waits hidden on its first frame until it is placed and run.
void EpisodeMachine::loadedScript() {
    state.wasFrame = 0;
    state.placeArmed = true;
    state.tik = 0;
    stop();
    state.shown = false;
    if (package.params.partSelector) state.gamePart = std::string(package.params.firstPart);
}

void EpisodeMachine::onAdded() {
    if (!state.placeArmed) return;
    state.wasFrame = 0;
    state.placeArmed = false;
    state.watching = true;
}

void EpisodeMachine::onRemoved() {
    if (!state.watching) return;
    keepPlay();  // before it silences itself, as on focus loss
    state.watching = false;
    state.placeArmed = true;
    setSnd("sound", 0);
    setSnd("music", 0);
}

void EpisodeMachine::run(Host& host, std::string_view customstart) {
    if (package.params.partSelector) state.gamePart = std::string(customstart);
    gameRoot = &host;
    try {
        playFrom(package.params.initFrame);
    } catch (const std::exception& e) {
        log.line(std::string("err:") + e.what());
    }
}

void EpisodeMachine::tick() {
    advanceNestedClips();  // before the playhead moves: a clip made by this tick's entry shows its frame 1
    if (state.playing && state.frame != 0) {
        int next = state.frame >= package.names.lastFrame ? 1 : state.frame + 1;  // past the end: frame 1
        try {
            enter(next);
        } catch (const std::exception& e) {
            log.line(std::string("err:") + e.what());
        }
    }
    if (state.watching) onEf();
}

bool EpisodeMachine::settle(int maxTicks) {
    for (int i = 0; i < maxTicks && !atRest(); ++i) tick();
    return atRest();
}

EpisodeView EpisodeMachine::view() const {
    EpisodeView v;
    v.frame = state.frame;
    v.playing = state.playing;
    v.atRest = atRest();
    for (const Attachment& a : state.attached) {
        const ObjectState& o = state.objects[a.object];
        if (!o.live || !o.visible) continue;
        std::string name(objectName(a.object));
        bool listed = false;
        for (const auto& t : v.tappable) listed = listed || t == name;
        if (!listed) v.tappable.push_back(std::move(name));
    }
    for (std::size_t i = 0; i < state.objects.size(); ++i)
        if (package.names.objects[i].kind == ObjectKind::slot && state.objects[i].live &&
            state.objects[i].visible)
            v.held.emplace_back(package.names.objects[i].name);
    return v;
}

const ObjectState& EpisodeMachine::live(ObjId object) const {
    const ObjectState& o = state.objects[object];
    if (!o.live)
        throw RuleFailure(std::string(objectName(object)) + " is not on frame " +
                          std::to_string(state.frame));
    return o;
}

ObjectState& EpisodeMachine::live(ObjId object) {
    return const_cast<ObjectState&>(std::as_const(*this).live(object));
}

bool EpisodeMachine::shown(ObjId object) const { return live(object).visible; }

void EpisodeMachine::setShown(ObjId object, bool visible) { live(object).visible = visible; }

void EpisodeMachine::achieve(Achievement key) {
    if (!gameRoot) return;
    try {
        gameRoot->getAchi(key);
    } catch (const std::exception& e) {
        log.line(std::string("err:") + e.what());  // the report failed; the rules go on
    }
}

void EpisodeMachine::finished() {
    if (gameRoot) gameRoot->finished();
}

void EpisodeMachine::delayOpenHowTo() {
    if (gameRoot) gameRoot->delayOpenHowTo();
}

void EpisodeMachine::runEffects(rules::Effects effects) {
    using Kind = rules::Effect::Kind;
    for (const rules::Effect& e : effects) {
        switch (e.kind) {
            case Kind::show:
                setShown(e.id, true);
                break;
            case Kind::hide:
                setShown(e.id, false);
                break;
            case Kind::set:
                setFlag(e.id, true);
                break;
            case Kind::clear:
                setFlag(e.id, false);
                break;
            case Kind::cue:
                playSound(static_cast<Cue>(e.id));
                break;
            case Kind::achieve:
                achieve(e.achievement);
                break;
            case Kind::attach:
                attachPickup(e.id);
                break;
            case Kind::ignoreTaps:
                live(e.id).tapsIgnored = true;
                break;
            case Kind::call: {
                EpisodeFacade facade(*this);
                if (e.fn) e.fn(facade);
                break;
            }
            case Kind::jumpTo:
                playFrom(e.frame);
                break;
            case Kind::useItem:
                setFlag(e.flag, true);
                setShown(e.slot, false);
                setShown(e.id, false);
                playSound(Cue::shorhsound);
                break;
            case Kind::offer:
                if (!flag(e.flag))
                    attachPickup(e.id);
                else
                    setShown(e.id, false);
                break;
            case Kind::showWhile:
                setShown(e.id, flag(e.flag));
                break;
            case Kind::hideWhile:
                setShown(e.id, !flag(e.flag));
                break;
            case Kind::showWhileHeld:
                setShown(e.id, shown(e.slot));
                break;
        }
    }
}

void EpisodeMachine::runThen(const rules::Then& then) {
    using Kind = rules::Then::Kind;
    switch (then.kind) {
        case Kind::stays:
            break;
        case Kind::play:
            play();
            break;
        case Kind::stops:
            stop();
            break;
        case Kind::playFrom:
            playFrom(then.frame);
            break;
        case Kind::playFromIf:
            playFrom(flag(then.flag) ? then.frame : then.elseFrame);
            break;
    }
}

}  // namespace mirlox
