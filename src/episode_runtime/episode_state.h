#pragma once
// The whole mutable state of an episode as one plain value: copy it, act on the copy, compare.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "names.h"

namespace mirlox {

struct ObjectState {
    bool live = false;  // the playhead is inside one of the object's placements
    bool visible = false;
    bool overClear = false;      // wiring made the over look fully transparent
    std::int8_t placement = -1;  // which of the object's ranges it lives in
    bool tapsIgnored = false;    // it and everything inside it let taps through
    friend bool operator==(const ObjectState&, const ObjectState&) = default;
};

// A handler on an object's click: the click dispatcher, or the object's own pickup handler.
struct Attachment {
    ObjId object = 0;
    bool pickup = false;
    friend bool operator==(const Attachment&, const Attachment&) = default;
};

struct EpisodeState {
    int frame = 0;  // the playhead; 0 before the first frame was entered
    bool playing = false;
    bool shown = false;       // the timeline's own visibility
    int wasFrame = 0;         // the last frame the frame watcher handled; 0 = none
    int tik = 0;              // ticks since the last autosave attempt
    bool placeArmed = false;  // the next placement on the screen runs onAdded
    bool watching = false;    // on the screen: the frame watcher runs and removal is armed
    std::string gamePart;     // np4: which of its episodes runs
    int soundVolume = 0;      // effects level
    int musicVolume = 0;
    int ownerLevel = 1;                // the level of the timeline's own sounds
    std::vector<bool> flags;           // by Flag
    std::vector<int> counters;         // by Counter
    std::vector<ObjectState> objects;  // by Obj
    std::vector<Attachment> attached;  // in the order the handlers were attached
    std::vector<int> clipFrames;  // by nested clip: the frame it shows; 0 while it is not on the timeline

    friend bool operator==(const EpisodeState&, const EpisodeState&) = default;
};

std::size_t hashOf(const EpisodeState& state);

struct EpisodeStateHash {
    std::size_t operator()(const EpisodeState& s) const { return hashOf(s); }
};

}  // namespace mirlox
