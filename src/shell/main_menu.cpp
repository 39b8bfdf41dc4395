// The main menu: play, about, and the maker's social page.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeMainMenu(GameShell& shell) {
    auto screen = group("mm_mc_6");
    auto title = text("title_txt", {75, 90, 400, 60}, "Mirlox");
    title->role = "title";
    screen->addChild(title);
    auto play = button("play_btn", {200, 220, 150, 56}, "Play");
    onTap(*play, [&shell] {
        shell.playSound("click");
        shell.changeWindow("lvl");
    });
    // Anchored to the left screen edge.
    auto info = button("i_btn", {16 - shell.movedX, 344, 48, 36}, "About");
    onTap(*info, [&shell] {
        shell.playSound("click");
        shell.changeWindow("about");
    });
    auto social = button("f_btn", {70 - shell.movedX, 344, 78, 36}, "Our page");
    onTap(*social, [&shell] {
        shell.playSound("click");
        shell.openLink(shell.settings.social);
    });
    screen->addChild(play);
    screen->addChild(info);
    screen->addChild(social);
    return screen;
}

}  // namespace mirlox
