#pragma once
// Package np1 on an EpisodeMachine, with a recording host, recording audio and a store folder.
#include "episodes/ep1/ep1.h"
#include "episodes/package_run.h"

namespace mirlox {

struct Ep1Run : PackageRun<ep1::Obj, ep1::Flag> {
    explicit Ep1Run(const std::filesystem::path& folder = {}) : PackageRun(ep1::content(), folder) {}
};

}  // namespace mirlox
