#pragma once
// Package np3 on an EpisodeMachine, with a recording host, recording audio and a store folder.
#include "episodes/ep3/ep3.h"
#include "episodes/package_run.h"

namespace mirlox {

// A frame of the slots' range that no rule enters: it holds nothing but the slots.
inline constexpr int emptyFrame = 40;

struct Ep3Run : PackageRun<ep3::Obj, ep3::Flag> {
    explicit Ep3Run(const std::filesystem::path& folder = {})
        : PackageRun(ep3::content(), folder, emptyFrame) {}

    // The frame the tap jumps to (the first of its animation), before the timeline comes to rest.
    int jumpOf(ep3::Obj o) {
        EXPECT_TRUE(tappable(o)) << name(o) << " is not tappable on frame " << m.state.frame;
        m.tap(static_cast<ObjId>(o));
        int jumped = m.state.frame;
        EXPECT_TRUE(m.settle()) << "no rest after " << name(o);
        return jumped;
    }
};

}  // namespace mirlox
