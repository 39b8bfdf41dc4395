#pragma once
// A play as a scripted-play file for `mirlox --headless --script`.
#include <string>

#include "explorer/findings.h"

namespace mirlox::explorer {

// The commands that play `path` from the selection screen: the episode's card, the play button, then every
// tap with `settle` after it (or the ticks to the moment of a tap during an animation), up to the return to
// the selection screen after the finish.
std::string playFromSelection(const PackageContent& content, const Walk& walk, const Path& path, int episode);

// The commands that take a fresh game from its main menu to the selection screen.
std::string fromMainMenu();

}  // namespace mirlox::explorer
