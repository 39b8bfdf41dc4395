// The strip at the right screen edge with the options button; it stays on every screen.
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
    return strip;
}

}  // namespace mirlox
