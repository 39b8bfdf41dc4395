#pragma once
// What a rule's function (call(fn)) may do to the episode: flags, objects, the timeline, cues, the host.
#include <string_view>

#include "episode_machine.h"

namespace mirlox {

class EpisodeFacade {
  public:
    explicit EpisodeFacade(EpisodeMachine& machine) : m(machine) {}

    template <FlagName F>
    bool has(F f) const {
        return m.flag(static_cast<FlagId>(f));
    }
    template <FlagName F>
    void set(F f, bool value = true) {
        m.setFlag(static_cast<FlagId>(f), value);
    }
    template <FlagName F>
    void clear(F f) {
        m.setFlag(static_cast<FlagId>(f), false);
    }

    // A counter of the rules (a tap count on one visit): a whole number that no store holds.
    template <CounterName C>
    int count(C c) const {
        return m.state.counters[static_cast<CounterId>(c)];
    }
    template <CounterName C>
    void setCount(C c, int value) {
        m.state.counters[static_cast<CounterId>(c)] = value;
    }

    template <ObjectName O>
    bool exists(O o) const {
        return m.exists(static_cast<ObjId>(o));
    }
    template <ObjectName O>
    bool shown(O o) const {
        return m.shown(static_cast<ObjId>(o));
    }
    template <ObjectName O>
    void show(O o, bool visible = true) {
        m.setShown(static_cast<ObjId>(o), visible);
    }
    template <ObjectName O>
    void hide(O o) {
        m.setShown(static_cast<ObjId>(o), false);
    }
    template <ObjectName O>
    void attach(O o) {
        m.attachPickup(static_cast<ObjId>(o));
    }

    int frame() const { return m.state.frame; }
    void play() { m.play(); }
    void stop() { m.stop(); }
    void playFrom(int frame) { m.playFrom(frame); }

    void cue(Cue c) { m.playSound(c); }
    void achieve(Achievement key) { m.achieve(key); }
    void finished() { m.finished(); }
    void delayOpenHowTo() { m.delayOpenHowTo(); }

  private:
    EpisodeMachine& m;
};

}  // namespace mirlox
