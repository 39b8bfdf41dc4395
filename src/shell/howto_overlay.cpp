// The how-to overlay: how to play, in a few friendly lines.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeHowToOverlay(GameShell& shell) {
    auto overlay = group("howtomc");
    std::weak_ptr<DisplayObject> self = overlay;
    auto close = [&shell, self] {
        shell.playSound("click");
        if (auto o = self.lock()) removeFromParent(*o);
    };
    overlay->addChild(panel("bg_mc", {-180, 40, 360, 330}));
    overlay->addChild(text("title_txt", {-150, 50, 260, 26}, "How to play"));
    overlay->addChild(text(
        "howto_txt", {-150, 84, 300, 200},
        "Tap things in a scene to look at them or to go somewhere. Tap an item to pick it up: it goes into "
        "your inventory. To use it, tap the place where it belongs. Some things only work in the right "
        "order, so look around and try again. Stuck? The options button at the right edge of the screen "
        "has a walkthrough. The game saves as you play, so you can leave and come back any time."));
    auto closeBtn = button("close_btn", {142, 44, 32, 32}, "Close");
    onTap(*closeBtn, close);
    auto menu = button("menu_btn", {-60, 300, 120, 44}, "Got it");
    onTap(*menu, close);
    overlay->addChild(closeBtn);
    overlay->addChild(menu);
    return overlay;
}

}  // namespace mirlox
