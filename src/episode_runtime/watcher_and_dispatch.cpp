// The frame watcher that wires each frame's hotspots, the two-key click dispatcher and the pickup handlers.
#include <algorithm>

#include "episode_machine.h"

namespace mirlox {

void EpisodeMachine::onEf() {
    if (++state.tik > 40) {  // an autosave every 41 ticks
        state.tik = 0;
        if (auto error = writeSO())
            log.line("err:autosave: " + *error);  // the store keeps its previous content
    }
    if (state.frame == state.wasFrame) return;
    state.wasFrame = state.frame;
    followArea(state.wasFrame);
    if (auto missing = doFrame(state.wasFrame)) {
        log.line("err:" + *missing);
        state.wasFrame = 0;  // not there yet: wire this frame again next tick
    }
}

std::optional<std::string> EpisodeMachine::doFrame(int frame) {
    if (frame < 1 || frame > package.names.lastFrame) return std::nullopt;
    for (const rules::HotspotRule* rule : tables.wiringAt[static_cast<std::size_t>(frame)]) {
        ObjId id = rule->hotspot.id;
        ObjectState& o = state.objects[id];
        if (!o.live) return std::string(objectName(id)) + " is not on frame " + std::to_string(frame);
        // an invisible hotspot must not light up under the finger either
        if (package.names.objects[id].kind == ObjectKind::hotspot) o.overClear = true;
        bool wired = std::any_of(state.attached.begin(), state.attached.end(),
                                 [&](const Attachment& a) { return a.object == id && !a.pickup; });
        if (!wired) state.attached.push_back({id, false});
    }
    return std::nullopt;
}

void EpisodeMachine::tap(ObjId object) {
    if (object >= state.objects.size()) return;
    const ObjectState& o = state.objects[object];
    if (!state.shown || !o.live || !o.visible || o.tapsIgnored) return;
    std::vector<Attachment> handlers;  // taken first: a handler may attach or detach others
    for (const Attachment& a : state.attached)
        if (a.object == object) handlers.push_back(a);
    for (const Attachment& a : handlers) {
        if (a.pickup)
            runPickup(object);
        else
            onClick(object);
    }
}

void EpisodeMachine::onClick(ObjId object) {
    log.line("CLICKED " + std::string(objectName(object)) + std::to_string(state.wasFrame));
    // both keys before any case runs: a first case that jumps does not change the second key
    const rules::HotspotRule* first = tables.nameCase[object];
    const rules::HotspotRule* second = tables.frameCase(object, state.wasFrame);
    try {
        if (first) runCase(*first);
        if (second) runCase(*second);
        playSound(Cue::dialogsound);
    } catch (const std::exception& e) {
        log.line(std::string("err:") + e.what());  // the rest of this click is skipped; nothing is undone
    }
}

void EpisodeMachine::runCase(const rules::HotspotRule& rule) {
    runEffects(rule.effects);
    runThen(rule.then);
}

void EpisodeMachine::attachPickup(ObjId object) {
    live(object);
    if (!tables.pickupAt(package.names, object, state.frame))
        throw RuleFailure("no pickup handler for " + std::string(objectName(object)));
    bool attached = std::any_of(state.attached.begin(), state.attached.end(),
                                [&](const Attachment& a) { return a.object == object && a.pickup; });
    if (!attached) state.attached.push_back({object, true});
}

void EpisodeMachine::runPickup(ObjId object) {
    const rules::PickupRule* rule = tables.pickupAt(package.names, object, state.frame);
    if (!rule) return;
    try {
        runEffects(rule->effects);
    } catch (const std::exception& e) {
        log.line(std::string("err:") + rule->handler + ": " + e.what());
    }
}

void EpisodeMachine::detach(ObjId object) {
    std::erase_if(state.attached, [&](const Attachment& a) { return a.object == object; });
}

}  // namespace mirlox
