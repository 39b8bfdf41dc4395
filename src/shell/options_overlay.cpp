// The options overlay: the two switches, walkthrough, how to play, back to the episodes, achievements.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {
namespace {

// A switch button with its cross mark, shown while the switch is off.
std::shared_ptr<StateButton> switchButton(std::string name, Box at, std::string label, bool on) {
    auto b = button(std::move(name), at, std::move(label));
    auto cross = picture("xmc", {at.w - 30, 6, 24, 24}, "mark", "off");
    cross->visible = !on;
    b->addChild(cross);
    return b;
}

}  // namespace

std::shared_ptr<DisplayObject> makeOptionsOverlay(GameShell& shell) {
    auto overlay = group("menumc");
    std::weak_ptr<DisplayObject> self = overlay;
    auto close = [&shell, self] {
        shell.playSound("click");
        if (auto o = self.lock()) removeFromParent(*o);
    };

    overlay->addChild(panel("bg_mc", {-150, 40, 300, 330}));
    overlay->addChild(text("title_txt", {-120, 46, 200, 24}, "Options"));

    auto snd = switchButton("snd_btn", {-120, 76, 115, 48}, "Sound", shell.soundVolume() > 0);
    onTap(*snd, [&shell, btn = snd.get()] {
        shell.playSound("click");
        shell.setSnd("sound", shell.soundVolume() == 1 ? 0 : 1);
        btn->child("xmc")->visible = shell.soundVolume() == 0;
    });
    auto mus = switchButton("mus_btn", {5, 76, 115, 48}, "Music", shell.musicVolume() > 0);
    onTap(*mus, [&shell, btn = mus.get()] {
        shell.playSound("click");
        shell.setSnd("music", shell.musicVolume() == 1 ? 0 : 1);
        btn->child("xmc")->visible = shell.musicVolume() == 0;
    });
    auto walk = button("walk_btn", {-120, 136, 240, 40}, "Walkthrough");
    onTap(*walk, [&shell] { shell.openLink(shell.gameDat.selected().walk); });
    auto how = button("how_btn", {-120, 184, 240, 40}, "How to play");
    onTap(*how, [&shell] {
        shell.playSound("click");
        shell.openHowTo();
    });
    auto menu = button("menu_btn", {-120, 232, 240, 40}, "Back to the episodes");
    onTap(*menu, [&shell, close] {
        shell.playSound("click");
        shell.leaveEpisode();
        close();
    });
    auto achi = button("achi_btn", {-120, 280, 240, 40}, "Achievements");
    onTap(*achi, [&shell] {
        shell.playSound("click");
        shell.showAchievements();
    });
    auto closeBtn = button("close_btn", {112, 44, 32, 32}, "Close");
    onTap(*closeBtn, close);

    // What the overlay offers is fixed when it opens: an episode gets the walkthrough and the way out.
    bool inGame = shell.currentWindow == "game";
    menu->visible = inGame;
    walk->visible = inGame;
    achi->visible = !inGame;

    for (auto& b : {snd, mus, walk, how, menu, achi, closeBtn}) overlay->addChild(b);
    return overlay;
}

}  // namespace mirlox
