#pragma once
// What the window shows of the episodes: constant tables of names, words and roles, read by the look part.
#include "episode_look/look_rows.h"

namespace ep45 {

#define MIRLOX_LOOK_FOLDER "ep45"
#include "episodes/declare_look.inc"

}  // namespace ep45
