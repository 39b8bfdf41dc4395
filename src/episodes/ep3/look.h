#pragma once
// What the window shows of the episode: constant tables of names, words and roles, read by the look part.
#include "episode_look/look_rows.h"

namespace ep3 {

#define MIRLOX_LOOK_FOLDER "ep3"
#include "episodes/declare_look.inc"

}  // namespace ep3
