// The strip at the right screen edge with the options button; it stays on every screen.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeSideStrip(GameShell& shell) {
    auto strip = group("side_mc_3");
    auto options =
        button("opt_btn", {-52, 8, 44, 44}, "Options");  // left of the strip's origin, the screen edge
    onTap(*options, [&shell] {
        shell.playSound("click");
        shell.openOptions();
    });
    strip->addChild(options);
    return strip;
}

}  // namespace mirlox
