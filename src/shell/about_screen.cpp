// The about screen: a few words about the game, its credits and the maker's web site.
#include "game_shell.h"
#include "paged_text.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeAboutScreen(GameShell& shell) {
    auto screen = group("about_mc_33");
    screen->art = artName(PictureKey::aboutBackdrop);
    auto back = button("back_btn", {16, 12, 64, 36}, "Back");
    shell.anchorLeft(*back, 16);
    onTap(*back, [&shell] {
        shell.playSound(ShellCue::click);
        shell.changeWindow("mm");
    });
    auto site = linkButton(shell, "btn_mc", {175, 256, 200, 40}, "Our web site", shell.settings.site);
    auto title = text("title_txt", {75, 30, 400, 40}, "Mirlox");
    title->role = Role::Title;
    title->art = artName(PictureKey::title);
    auto heading = text("about_title_txt", {75, 74, 400, 20}, "A point-and-click adventure in five episodes");
    heading->role = Role::Caption;
    screen->addChild(title);
    screen->addChild(heading);
    // the words stand on a panel of their own, never straight on the picture
    auto words = panel("about_panel", {80, 128, 390, 122});
    words->tapsIgnored = true;
    screen->addChild(words);
    // at a larger text size the lines are shared over pages
    auto body =
        pagedText(shell, "about_txt", {95, 136, 360, 110},
                  {"Look around, pick things up and find where they belong.\n",
                   "Story, puzzles and code: the Mirlox team", "Pictures and sounds: made by the Mirlox team",
                   "Type: DejaVu Sans", "Built with free libraries for the window, sound, type and JSON"},
                  "\n", {80, 256, 90, 40}, true);
    screen->addChild(body.body);
    screen->addChild(body.turn);
    screen->addChild(back);
    screen->addChild(site);
    return screen;
}

}  // namespace mirlox
