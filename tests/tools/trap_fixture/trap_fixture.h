#pragma once
// A small episode for the explorer's tests, with one deliberate trap and one scene no play reaches.
//
//  2 hall: takes the key (keyBtn), s2 walks to the garden (3-4, the bird can be tapped on 4), s2_2 to the
//  well;
//    a clock on the wall reports "ep1train" each time it shows its frame 3
//  5 garden: doorBtn opens the door out (20-22, the finish) while the key is held; s2_5 touches the cloud,
//    which is not there
//  8 well: wellBtn drops the held key into the well for ever (the trap)
// 11 the bird close-up, reached only by tapping the bird during the walk; its wiring fails on ghost
// 14 the attic: nothing leads there; its hotspot would report "ep1perfect"
// 30 init
#include "episode_runtime/facade.h"
#include "episode_runtime/package.h"
#include "episode_runtime/rules.h"

namespace trapfixture {

#define MIRLOX_NAMES "../../tests/tools/trap_fixture/names.def"
#include "episode_runtime/declare_names.inc"

inline constexpr mirlox::PackageParams params{
    .name = "trapfixture",
    .initFrame = 30,
    .startFrame = 2,
    .finishFrames = {22, 0},
    .store = "trapfixture",
};

mirlox::PackageContent content();

}  // namespace trapfixture
