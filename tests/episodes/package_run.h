#pragma once
// An episode package on an EpisodeMachine, with a recording host, recording audio and a store folder:
// what every package's tests drive. Each package's own run adds what only its tests need.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/episode_machine.h"
#include "episode_runtime/recording_host.h"
#include "platform/audio/recording_audio.h"
#include "test_platform.h"

namespace mirlox {

template <class Obj, class Flag>
struct PackageRun {
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    TempDir dir;
    RecordingAudio audio;
    Stores stores;
    RecordingHost host;
    EpisodeMachine m;
    int slotsOnlyFrame;  // a frame that holds nothing but the slots

    // The stores live in a folder of their own, or in `folder` (another play's, to resume it).
    PackageRun(PackageContent content, const std::filesystem::path& folder, int slotsOnly = 2)
        : stores(folder.empty() ? dir.path : folder, log),
          m(std::move(content), log, audio, &stores),
          slotsOnlyFrame(slotsOnly) {}

    // Placed on the screen and run, as the shell does it; then on to the first stop.
    void start(bool resume = false) { startWith("", resume); }
    void startWith(std::string_view part, bool resume) {
        host.resume = resume;
        m.onAdded();
        m.run(host, part);
        m.settle();
    }

    bool has(Flag f) const { return m.flag(static_cast<FlagId>(f)); }
    bool shown(Obj o) const { return m.shown(static_cast<ObjId>(o)); }
    bool live(Obj o) const { return m.exists(static_cast<ObjId>(o)); }
    void set(Flag f, bool value = true) { m.setFlag(static_cast<FlagId>(f), value); }
    void show(Obj o, bool visible = true) { m.setShown(static_cast<ObjId>(o), visible); }
    std::string name(Obj o) const { return std::string(m.objectName(static_cast<ObjId>(o))); }
    std::vector<std::string> held() const { return m.view().held; }

    bool tappable(Obj o) const {
        auto v = m.view();
        return std::find(v.tappable.begin(), v.tappable.end(), name(o)) != v.tappable.end();
    }
    // A player's tap on a wired, shown object, then the timeline comes to rest.
    void tap(Obj o) {
        ASSERT_TRUE(tappable(o)) << name(o) << " is not tappable on frame " << m.state.frame;
        m.tap(static_cast<ObjId>(o));
        ASSERT_TRUE(m.settle()) << "no rest after " << name(o);
    }
    // Stands on `scene` as if walked in from elsewhere, with the state as it is (the watcher must see the
    // slots-only frame, or it would not wire the scene again).
    void enter(int scene) {
        m.playFrom(slotsOnlyFrame);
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
    int count(std::string_view call) const { return calls(call); }
    int played(std::string_view resource) const {
        auto p = audio.played();
        return static_cast<int>(std::count(p.begin(), p.end(), resource));
    }
};

}  // namespace mirlox
