#pragma once
// The moment after the player changed something: what was taken, or what a use did, said over the scene for
// a moment, and the picked item's flight from where it lay into the strip. Worked out from what the scene
// shows from one dressing to the next, so the rules know nothing of it. Every tap on a spot to use an item
// says a line: what the use did where the rules acted on it, the spot's own line where they did not.
#include <optional>
#include <string>
#include <vector>

#include "episode_look/look_tables.h"
#include "episode_look/scene_look.h"

namespace mirlox {

class SceneFeedback {
  public:
    static constexpr int sayFor = 60;  // dressings (ticks) a message stays
    static constexpr int flyFor = 12;  // ticks of a picked item's flight

    // After each dressing: what the scene holds now against the last time. `acted`: the episode's flags
    // changed since the last update; with the spot gone or the scene playing on, a use that leaves the item
    // in hand is told from one that did nothing.
    void update(const SceneLayout& layout, int frame, const LookTables& tables, bool acted = false);
    // The player tapped `object`; the next update tells whether the tap did anything.
    void tapped(ObjId object) { tap = object; }

    const std::string& message() const { return said; }  // empty when nothing is said now
    bool used() const { return lastWasUse; }             // the message says what a use did
    bool refused() const { return lastWasRefusal; }      // the message turns down a use that fit nothing
    bool moving() const { return !said.empty() || flyAge < flyFor; }  // something is said or flies now
    // The item in flight and where it is now; nothing when no item flies.
    std::optional<ObjId> flying() const {
        return flyAge < flyFor ? std::optional<ObjId>(flyer) : std::nullopt;
    }
    Rect flyBox() const;

  private:
    struct Lying {
        ObjId id;
        Rect box;              // where the pickup lies
        std::string pickedAs;  // the item it gives, as it is named
    };
    bool known = false;
    std::size_t objectCount = 0;  // the objects of the layout last time
    int lastFrame = 0;
    std::vector<ObjId> held;   // the slots drawn in the strip last time, in object order
    std::vector<char> target;  // by object: a spot to use an item on drawn last time, 2 with its item in hand
    std::optional<ObjId> tap;  // what the player tapped since the last update
    std::vector<Lying> lying;  // the pickups drawn last time, in object order
    std::vector<ObjId> nowHeld;  // this update's lists, kept to reuse their room
    std::vector<char> nowTarget;
    std::vector<Lying> nowLying;
    std::string said;
    bool lastWasUse = false, lastWasRefusal = false;
    int sayAge = sayFor, flyAge = flyFor;
    ObjId flyer = 0;
    Rect from, to;
};

}  // namespace mirlox
