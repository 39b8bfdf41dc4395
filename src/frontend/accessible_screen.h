#pragma once
// The screen as a screen reader hears it: one control per thing a player can tap (and each greyed one), in
// the keyboard's focus order, named in words with its state; and the lines a seeing player sees appear (a
// new view's title and its story, what a pickup or a use did, a refusal, an achievement, the walkthrough's
// answer), read off two screen descriptions in a row. The page's accessible layer and the desktop's speech
// both speak from it.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screen_description.h"

namespace mirlox {

struct AccessibleControl {
    std::string path;        // Stage::pathOf(), as `tap` takes it
    std::string name;        // what it is called: its label, a way as "Go to ...", a card by what it shows
    std::optional<bool> on;  // a switch: on or off; none for a plain button
    bool disabled = false;   // greyed: a tap on it does nothing now
    Rect hit;                // where a press reaches it, in pixels
    Rect drawn;              // where it is drawn
};

struct AccessibleScreen {
    std::vector<AccessibleControl> controls;  // in the keyboard's focus order
    std::set<std::string> naming;             // the paths whose words are part of a control's name
};

AccessibleScreen accessibleScreen(Stage& stage, const ScreenDescription& description);

// The lines to say as each new frame's description comes: what shows now that did not show in the last one.
class Announcer {
  public:
    std::vector<std::string> next(const ScreenDescription& description, const AccessibleScreen& screen);

  private:
    std::string title;
    std::set<std::pair<std::string, std::string>> shown;  // the texts said or seen last time, by path
};

// The page's accessible layer for one frame: {"controls": [{"path", "name", "on", "disabled", "hit"}],
// "say"}.
nlohmann::ordered_json toJson(const AccessibleScreen& screen, const std::vector<std::string>& say);

}  // namespace mirlox
