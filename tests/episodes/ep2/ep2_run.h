#pragma once
// Package np2 on an EpisodeMachine, with a recording host, recording audio and a store folder.
#include "episodes/ep2/ep2.h"
#include "episodes/package_run.h"

namespace mirlox {

struct Ep2Run : PackageRun<ep2::Obj, ep2::Flag> {
    explicit Ep2Run(const std::filesystem::path& folder = {}) : PackageRun(ep2::content(), folder) {}
    int count(ep2::Counter c) const { return m.state.counters[static_cast<CounterId>(c)]; }
};

}  // namespace mirlox
