#pragma once
// Package np2 on an EpisodeMachine, with a recording host, recording audio and a store folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/episode_machine.h"
#include "episode_runtime/recording_host.h"
#include "episodes/ep2/ep2.h"
#include "platform/audio/recording_audio.h"
#include "test_platform.h"

namespace mirlox {

struct Ep2Run {
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    TempDir dir;
    RecordingAudio audio;
    Stores stores;
    RecordingHost host;
    EpisodeMachine m{ep2::content(), log, audio, &stores};

    // The stores live in a folder of their own, or in `folder` (another play's, to resume it).
    explicit Ep2Run(const std::filesystem::path& folder = {})
        : stores(folder.empty() ? dir.path : folder, log) {}

    // Placed on the screen and run, as the shell does it; then on to the first stop.
    void start(bool resume = false) {
        host.resume = resume;
        m.onAdded();
        m.run(host, "");
        m.settle();
    }

    bool has(ep2::Flag f) const { return m.flag(static_cast<FlagId>(f)); }
    bool shown(ep2::Obj o) const { return m.shown(static_cast<ObjId>(o)); }
    bool live(ep2::Obj o) const { return m.exists(static_cast<ObjId>(o)); }
    int count(ep2::Counter c) const { return m.state.counters[static_cast<CounterId>(c)]; }
    void set(ep2::Flag f, bool value = true) { m.setFlag(static_cast<FlagId>(f), value); }
    void show(ep2::Obj o, bool visible = true) { m.setShown(static_cast<ObjId>(o), visible); }
    std::string name(ep2::Obj o) const { return std::string(m.objectName(static_cast<ObjId>(o))); }

    bool tappable(ep2::Obj o) const {
        auto v = m.view();
        return std::find(v.tappable.begin(), v.tappable.end(), name(o)) != v.tappable.end();
    }
    // A player's tap on a wired, shown object, then the timeline comes to rest.
    void tap(ep2::Obj o) {
        ASSERT_TRUE(tappable(o)) << name(o) << " is not tappable on frame " << m.state.frame;
        m.tap(static_cast<ObjId>(o));
        ASSERT_TRUE(m.settle()) << "no rest after " << name(o);
    }
    // Stands on `scene` as if walked in from elsewhere, with the state as it is (frame 2 holds only the
    // slots; the watcher must see it, or it would not wire the scene again).
    void enter(int scene) {
        m.playFrom(2);
        m.stop();
        m.tick();
        m.playFrom(scene);
        m.settle();
    }
    // An autosave where the timeline stands, as the frame watcher makes it every 41 ticks.
    void autosave() {
        m.state.tik = 40;
        m.tick();
        stores.waitIdle();
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.starts_with("err:")) out.push_back(l);
        return out;
    }
    int calls(std::string_view call) const {
        return static_cast<int>(std::count(host.calls.begin(), host.calls.end(), call));
    }
};

}  // namespace mirlox
