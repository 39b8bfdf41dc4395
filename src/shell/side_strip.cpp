// The strip at the right screen edge with the options button; it stays on every screen. During an episode
// the hint button stands beside it.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeSideStrip(GameShell& shell) {
    auto strip = group("side_mc_3");
    // Left of the strip's origin, the screen edge.
    auto options = button("opt_btn", {-80, 12, 72, 36}, "Options");
    onTap(*options, [&shell] { shell.optionsButton(); });
    strip->addChild(options);
    // The episode words its next step on the scene; a second tap there adds how far it is to the end.
    // 12 units apart: more than a finger's 8 CSS px on a phone, where the design is a little under a px a
    // unit
    auto hint = button("hint_btn", {-160, 12, 68, 36}, "Hint");
    hint->visible = shell.currentWindow == "game";
    onTap(*hint, [&shell] {  // no cue, as for the walkthrough button
        if (Episode* episode = shell.episodeOnScreen()) episode->showHint();
    });
    strip->addChild(hint);
    return strip;
}

}  // namespace mirlox
