#pragma once
// A file beside the page, fetched when the game asks for it (the walkthrough's way file of an episode, when
// the episode starts): its bytes, or nothing when it does not come, handed to `done` from the browser's
// event loop.
#include <functional>
#include <optional>
#include <string>

namespace mirlox {

void fetchBesidePage(const std::string& name, std::function<void(std::optional<std::string>)> done);

}  // namespace mirlox
