// The main menu: play, about, and the maker's social page.
#include "game_shell.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

// Builds the screen the shell places on its `mm` frame; the tap handlers hold the shell by
// reference, so it must outlive them.
std::shared_ptr<DisplayObject> makeMainMenu(GameShell& shell) {
    auto screen = group("mm_mc_6");
    screen->art = artName(PictureKey::mainMenuBackdrop);
    auto title = text("title_txt", {75, 90, 400, 60}, "Mirlox");
    title->role = Role::Title;
    title->art = artName(PictureKey::title);
    screen->addChild(title);
    auto play = button("play_btn", {200, 220, 150, 56}, "Play");
    onTap(*play, [&shell] {
        shell.playSound(ShellCue::click);
        // The name must be a frame label added in the shell's constructor; otherwise changeWindow
        // logs an error and the menu stays.
        shell.changeWindow("lvl");
    });
    auto info = button("i_btn", {16, 344, 48, 36}, "About");
    onTap(*info, [&shell] {
        shell.playSound(ShellCue::click);
        shell.changeWindow("about");
    });
    auto social = linkButton(shell, "f_btn", {70, 344, 78, 36}, "Our page", shell.settings.social);
    screen->addChild(play);
    screen->addChild(info);
    screen->addChild(social);
    // Anchored to the left screen edge.
    shell.anchorLeft(*info, 16);
    // Both buttons shift by the same movedX, so their gap holds: About ends at 16 + 48 = 64, six
    // units before 70.
    shell.anchorLeft(*social, 70);
    return screen;
}

}  // namespace mirlox
