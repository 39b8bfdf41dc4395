#pragma once
// Package np4 on an EpisodeMachine, with a recording host, recording audio and a store folder.
#include "episodes/ep45/ep45.h"
#include "episodes/package_run.h"

namespace mirlox {

struct Ep45Run : PackageRun<ep45::Obj, ep45::Flag> {
    explicit Ep45Run(const std::filesystem::path& folder = {}) : PackageRun(ep45::content(), folder) {}
    // Placed on the screen and run with the part selector, as the shell does it; then on to the first stop.
    void start(std::string_view part, bool resume = false) { startWith(part, resume); }
};

}  // namespace mirlox
