// The how-to overlay: how to play, in a few friendly lines.
#include "game_shell.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeHowToOverlay(GameShell& shell) {
    auto overlay = group("howtomc");
    std::weak_ptr<DisplayObject> self = overlay;
    auto close = [&shell, self] {
        shell.playSound(ShellCue::click);
        if (auto o = self.lock()) removeFromParent(*o);
    };
    overlay->addChild(shade(shell));
    // nearly the whole design: the words stay a finger's size on a phone and still fit
    overlay->addChild(panel("bg_mc", {-220, 8, 440, 384}));
    overlay->children().back()->art = artName(PictureKey::howtoPanel);
    auto title = text("title_txt", {-120, 18, 240, 24}, "How to play");
    title->role = Role::Caption;
    overlay->addChild(title);
    // a finger holds where a keyboard has the space bar and the H key
    const bool touch = shell.platform.stage.touchFirst;
    std::string fast =
        touch ? "Press and hold an empty spot to play an animation fast. "
              : "Hold the space bar, or press and hold an empty spot, to play an animation fast. ";
    std::string key =
        touch ? "Switch on \"Hotspot key\" in the options to see everything you can tap."
              : "Hold H, or switch on \"Hotspot key\" in the options, to see everything you can tap.";
    overlay->addChild(text(
        "howto_txt", {-205, 56, 410, 282},
        "Tap things in a scene to look at them or to go somewhere. Tap an item to pick it up: it goes into "
        "your inventory. To use it, tap the place where it belongs.\n"
        "Some things only work in the right order, so look around and try again.\n" +
            fast + key +
            "\nStuck? The options button at the right edge of the screen has a walkthrough. The game saves "
            "as you play, so you can leave and come back any time."));
    // top left, clear of the options button, which stands over the top right on a 4:3 screen
    auto closeBtn = button("close_btn", {-205, 16, 64, 32}, "Close");
    onTap(*closeBtn, close);
    auto menu = button("menu_btn", {-60, 344, 120, 36}, "Got it");
    onTap(*menu, close);
    overlay->addChild(closeBtn);
    overlay->addChild(menu);
    return overlay;
}

}  // namespace mirlox
