#pragma once
// What the window shows of the episode: constant tables of names, words and roles, read by the look part.
#include "episode_look/look_rows.h"

namespace ep1 {

#define MIRLOX_LOOK_FOLDER "ep1"
#define MIRLOX_LOOK_THING_LINES  // words.cpp says what each use target says when no rule acts
#include "episodes/declare_look.inc"

}  // namespace ep1
