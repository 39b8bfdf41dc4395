#pragma once
// What scripted play reads of a running shell, the same in every build: whether it is at rest, and the
// `state` line's object.
#include <nlohmann/json.hpp>
#include <string>

#include "shell/game_shell.h"

namespace mirlox {

// At rest apart from the platform's own queues: the running episode, if any, stands on a handled frame.
bool shellAtRest(GameShell& shell);
nlohmann::json shellState(GameShell& shell);
// The walkthrough: whether it is still working out its answer, and its answer as the `hint` line says it.
bool shellWorking(GameShell& shell);
std::string shellHint(GameShell& shell);

}  // namespace mirlox
