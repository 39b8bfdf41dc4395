// Clips with timelines of their own: they play on while the episode's timeline stands on a scene.
#include "episode_machine.h"

namespace mirlox {

// `object` was just made afresh or taken off the timeline: its clips start again at their frame 1, or stop.
void EpisodeMachine::placeNestedClips(ObjId object) {
    for (std::size_t k = 0; k < package.nestedClips.size(); ++k)
        if (package.nestedClips[k].clip.id == object) showClipFrame(k, state.objects[object].live ? 1 : 0);
}

void EpisodeMachine::advanceNestedClips() {
    for (std::size_t k = 0; k < package.nestedClips.size(); ++k) {
        int f = state.clipFrames[k];
        if (f != 0) showClipFrame(k, f >= package.nestedClips[k].length ? 1 : f + 1);
    }
}

void EpisodeMachine::showClipFrame(std::size_t k, int frame) {
    const rules::NestedClipRule& clip = package.nestedClips[k];
    state.clipFrames[k] = frame;
    if (frame == 0 || frame != clip.frame) return;
    try {
        runEffects(clip.effects);
    } catch (const std::exception& e) {
        log.line(std::string("err:") + std::string(objectName(clip.clip.id)) + ": " + e.what());
    }
}

}  // namespace mirlox
