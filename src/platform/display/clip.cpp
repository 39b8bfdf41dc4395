/*
 * Moves a playhead over numbered frames and keeps the placed children in step with it. Ticks,
 * begin and jumps to another frame all go through enter, which sets the frame, removes and makes
 * placed objects, and then runs the frame's script. Scripts and nested clips may call back into
 * the same clip, so one entry can start inside another.
 */
#include "clip.h"

#include <stdexcept>

#include "stage.h"

namespace mirlox {

Clip::Clip(std::string n, int totalFrames)
    : DisplayObject(std::move(n)), frames(totalFrames < 1 ? 1 : totalFrames) {}

void Clip::checkFrame(int target) const {
    if (target < 1 || target > frames)
        throw std::out_of_range("frame " + std::to_string(target) + " is not on the timeline of " + name +
                                " (1 to " + std::to_string(frames) + ")");
}

void Clip::play() { playing = true; }
void Clip::stop() { playing = false; }

void Clip::playFrom(int target) {
    checkFrame(target);
    playing = true;  // before the entry: the target's script may stop the timeline again
    if (target != frame) enter(target);
}

void Clip::stopAt(int target) {
    checkFrame(target);
    playing = false;
    if (target != frame) enter(target);
}

void Clip::playFrom(std::string_view label) {
    auto at = frameOf(label);
    if (!at) throw std::out_of_range("no frame labelled " + std::string(label) + " on " + name);
    playFrom(*at);
}

void Clip::stopAt(std::string_view label) {
    auto at = frameOf(label);
    if (!at) throw std::out_of_range("no frame labelled " + std::string(label) + " on " + name);
    stopAt(*at);
}

void Clip::addLabel(std::string label, int at) {
    checkFrame(at);
    labels[std::move(label)] = at;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

std::string Clip::currentLabel() const {
    // The map is sorted by label, so when several labels share a frame the alphabetically first
    // one is returned.
    for (auto& [label, at] : labels)
        if (at == frame) return label;
    return {};
}

void Clip::setScript(int at, Script script) {
    checkFrame(at);
    scripts[at] = std::move(script);
}

// Before begin the frame is 0, which lies in no valid range, so nothing is made until enter runs.
void Clip::place(int first, int last, Factory make) {
    checkFrame(first);
    checkFrame(last);
    placements.push_back({first, last, std::move(make), {}});
    // An object placed on the frame already shown appears at once, as if the playhead had just come in.
    if (frame >= first && frame <= last) {
        Placement& p = placements.back();
        auto object = p.make();
        if (!object) return;
        // Counts the earlier placements that still have a child here; with two of them the new
        // object goes in at index 2, beneath children added by code.
        std::size_t below = 0;
        for (std::size_t i = 0; i + 1 < placements.size(); ++i)
            if (auto o = placements[i].live.lock(); o && o->parent() == this) ++below;
        p.live = object;
        addChildAt(object, below);
        if (auto* clip = dynamic_cast<Clip*>(object.get())) clip->begin();
    }
}

void Clip::enteredStage() {
    // Remembered because the parent link is already cut when leftStage runs, and stage() would
    // then find nothing.
    onStageOf = stage();
    if (onStageOf) onStageOf->clipEntered();
}

void Clip::leftStage() {
    if (onStageOf) onStageOf->clipLeft(*this);
    onStageOf = nullptr;
}

void Clip::begin() {
    if (frame == 0) enter(1);
}

void Clip::advance() {
    if (frame == 0) {
        begin();
        return;
    }
    if (!playing) return;
    // With 5 frames, 4 goes to 5 and 5 goes to 1. A clip of one frame gets its own frame back, so
    // its script does not run again on every tick.
    int next = frame >= frames ? 1 : frame + 1;
    if (next != frame) enter(next);
}

void Clip::enter(int target) {
    int old = frame;
    frame = target;
    std::size_t below = 0;  // placed objects stand beneath anything added by code, in the order placed
    for (std::size_t i = 0; i < placements.size(); ++i) {
        Placement& p = placements[i];
        bool inNew = target >= p.first && target <= p.last;
        bool inOld = old >= p.first && old <= p.last;
        auto live = p.live.lock();
        // An object that code has taken out or moved to another parent counts as gone, and a new
        // one is made if the target frame is in range.
        bool exists = live && live->parent() == this;
        // For a range of 3 to 5, going from 4 to 5 keeps the object and going from 5 to 6 removes
        // it.
        if (exists && (!inNew || !inOld)) {
            removeChild(*live);
            p.live.reset();
            exists = false;
        }
        if (!inNew) continue;
        if (!exists) {
            auto object = p.make();
            if (!object) continue;
            p.live = object;
            addChildAt(object, below);
            if (auto* clip = dynamic_cast<Clip*>(object.get())) clip->begin();
            // A nested clip's own script may have jumped this clip elsewhere; then this entry is over.
            if (frame != target) return;
        }
        ++below;
    }
    auto it = scripts.find(target);
    if (it != scripts.end()) {
        Script script = it->second;  // a copy: the script may replace itself
        script();
    }
}

}  // namespace mirlox
