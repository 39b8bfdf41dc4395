// The about screen: a few words about the game and the maker's web site.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeAboutScreen(GameShell& shell) {
    auto screen = group("about_mc_33");
    auto back = button("back_btn", {16 - shell.movedX, 16, 60, 44}, "Back");  // anchored to the left edge
    onTap(*back, [&shell] {
        shell.playSound("click");
        shell.changeWindow("mm");
    });
    auto site = button("btn_mc", {175, 290, 200, 50}, "Our web site");
    onTap(*site, [&shell] {
        shell.playSound("click");
        shell.openLink(shell.settings.site);
    });
    screen->addChild(text("about_txt", {75, 80, 400, 170},
                          "Mirlox: a point-and-click adventure in five episodes. Look around, pick things up "
                          "and find where they belong."));
    screen->addChild(back);
    screen->addChild(site);
    return screen;
}

}  // namespace mirlox
