/*
 * Bundles one EpisodeMachine with what it reports to, so a test can drive the fixture package
 * without a stage and then read back what happened. Log lines, sounds and host calls land in
 * separate recorders, while the stores work in a temporary folder. A test calls start() first,
 * which places the machine and runs it, and then taps objects and looks at flags, views and
 * records.
 */
#pragma once
// The fixture package on an EpisodeMachine, with a recording host, recording audio and a store folder.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/episode_machine.h"
#include "episode_runtime/fixture/fixture.h"
#include "episode_runtime/recording_host.h"
#include "platform/audio/recording_audio.h"
#include "test_platform.h"

namespace mirlox {

struct FixtureRun {
    // Member order matters: log writes into lines, stores uses dir and log, and m is built from
    // log, audio and stores, so m comes last and is destroyed first.
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    TempDir dir;
    RecordingAudio audio;
    Stores stores{dir.path, log};
    RecordingHost host;
    EpisodeMachine m;

    explicit FixtureRun(const PackageParams& params = fixture::params)
        : m(fixture::content(params), log, audio, &stores) {}

    // Placed on the screen and run, as the host does it.
    void start(bool resume = false, std::string_view part = {}) {
        host.resume = resume;
        m.onAdded();
        m.run(host, part);
    }
    void tap(fixture::Obj o) { m.tap(static_cast<ObjId>(o)); }
    bool has(fixture::Flag f) const { return m.flag(static_cast<FlagId>(f)); }
    bool shown(fixture::Obj o) const { return m.shown(static_cast<ObjId>(o)); }
    const ObjectState& object(fixture::Obj o) const { return m.state.objects[static_cast<ObjId>(o)]; }
    std::vector<std::string> linesStarting(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.starts_with(prefix)) out.push_back(l);
        return out;
    }
    Store& store(std::string_view name = "fixturestore") { return *stores.open(name); }
};

}  // namespace mirlox
