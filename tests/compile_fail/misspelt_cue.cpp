// A cue named by a misspelt name does not compile; the same line with the cue's real name does.
#include "episode_runtime/cues.h"

#ifndef MISSPELT
constexpr mirlox::Cue played = mirlox::Cue::scripsound;
#else
constexpr mirlox::Cue played = mirlox::Cue::scripsund;
#endif

static_assert(mirlox::cueNamed(mirlox::cueName(played)) == played);

int main() { return mirlox::cueSound(played).empty() ? 1 : 0; }
