#pragma once
// How the shell's screen views and events become Google Analytics 4 measurement protocol events.
//   screen view NAME            -> {"name": "screen_shown", "params": {"screen_name": NAME}}
//                                  ("screen_view" is the protocol's own, so it cannot be sent)
//   event CATEGORY ACTION LABEL -> {"name": eventName(CATEGORY, ACTION),
//                                   "params": {"category": CATEGORY, "action": ACTION, "label": LABEL}}
// Parameter values are cut to the service's 100 characters.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace mirlox {

// The category as an event name: characters outside [A-Za-z0-9_] become '_', at most 40 characters,
// "game_" in front of a name that does not start with a letter or that the service reserves; the action
// serves when the category holds no letter or digit, "game_event" when neither does.
std::string eventName(std::string_view category, std::string_view action);

nlohmann::json screenShownEvent(std::string_view name);
nlohmann::json buttonEvent(std::string_view category, std::string_view action, std::string_view label);

}  // namespace mirlox
