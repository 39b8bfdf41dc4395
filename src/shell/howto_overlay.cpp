// The how-to overlay: how to play, in a few friendly lines.
#include "game_shell.h"
#include "paged_text.h"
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
    overlay->addChild(panel("bg_mc", {-180, 28, 360, 268}));
    overlay->children().back()->art = artName(PictureKey::howtoPanel);
    auto title = text("title_txt", {-120, 38, 240, 24}, "How to play");
    title->role = Role::Caption;
    overlay->addChild(title);
    auto closeBtn = button("close_btn", {106, 36, 60, 28}, "Close");
    onTap(*closeBtn, close);
    auto menu = button("menu_btn", {-60, 246, 120, 36}, "Got it");
    onTap(*menu, close);
    // the body ends above "Got it"; at a larger text size its paragraphs are shared over pages, and "Got it"
    // steps aside for the page button
    auto body = pagedText(shell, "howto_txt", {-156, 76, 312, 164},
                          {"Tap things in a scene to look at them or to go somewhere.",
                           "Tap an item to pick it up: it goes into your inventory. To use it, tap the place "
                           "where it belongs.",
                           "Some things only work in the right order, so look around and try again.",
                           "Stuck? The options button at the right edge of the screen has a walkthrough. The "
                           "game saves as you play, so you can leave and come back any time."},
                          "\n\n", {-130, 246, 120, 36},
                          [got = menu.get()](bool paged) { got->x = paged ? 10 : -60; });
    overlay->addChild(body.body);
    overlay->addChild(body.turn);
    overlay->addChild(closeBtn);
    overlay->addChild(menu);
    return overlay;
}

}  // namespace mirlox
