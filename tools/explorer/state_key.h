#pragma once
// An episode state as a compact byte string for comparing whole states, without the fields that only
// count time: `tik` (ticks since the last autosave) and the frames that nested clips show.
#include <string>

#include "episode_runtime/episode_state.h"

namespace mirlox::explore {

std::string stateKey(const EpisodeState& state);

}  // namespace mirlox::explore
