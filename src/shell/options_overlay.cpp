// The options overlay: the two switches, the text size, walkthrough, how to play, back to the episodes,
// achievements.
#include "game_shell.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "text_size.h"
#include "ui.h"

namespace mirlox {
namespace {

// A switch button with its cross mark, shown while the switch is off.
std::shared_ptr<StateButton> switchButton(std::string name, Box at, std::string label, bool on) {
    auto b = button(std::move(name), at, std::move(label));
    auto cross = picture("xmc", {at.w - 30, (at.h - 24) / 2, 24, 24}, Role::Mark, "");
    cross->visible = !on;
    b->addChild(cross);
    return b;
}

// A switch of a row of its own for a flag the stage keeps.
std::shared_ptr<StateButton> stageSwitch(GameShell& shell, std::string name, std::string label,
                                         bool Stage::*flag) {
    auto b = switchButton(std::move(name), {-126, 0, 252, 36}, std::move(label), shell.platform.stage.*flag);
    onTap(*b, [&shell, btn = b.get(), flag] {
        shell.playSound(ShellCue::click);
        Stage& stage = shell.platform.stage;
        stage.*flag = !(stage.*flag);
        btn->child("xmc")->visible = !(stage.*flag);
    });
    return b;
}

// Sound, music, the hotspot key and speech: each switch shows its cross while it is off.
struct Switches {
    std::shared_ptr<StateButton> snd, mus, key, speech;
};
Switches switches(GameShell& shell);

// The rows under the switches, each for one way on from the overlay, and Close.
struct Rows {
    std::shared_ptr<StateButton> walk, how, menu, achi, closeBtn;
};
Rows rows(GameShell& shell, const std::weak_ptr<DisplayObject>& self, const std::function<void()>& close);

}  // namespace

std::shared_ptr<DisplayObject> makeOptionsOverlay(GameShell& shell) {
    auto overlay = group("menumc");
    std::weak_ptr<DisplayObject> self = overlay;
    auto close = [&shell, self] {
        shell.playSound(ShellCue::click);
        if (auto o = self.lock()) removeFromParent(*o);
    };

    overlay->addChild(shade(shell));
    auto bg = panel("bg_mc", {-150, 28, 300, 330});
    bg->art = artName(PictureKey::optionsPanel);
    auto title = text("title_txt", {-100, 38, 200, 24}, "Options");
    title->role = Role::Caption;
    overlay->addChild(bg);
    overlay->addChild(title);

    auto [snd, mus, key, speech] = switches(shell);
    auto [walk, how, menu, achi, closeBtn] = rows(shell, self, close);
    auto size = makeTextSizeRow(shell);

    // What the overlay offers is fixed when it opens: an episode gets the walkthrough and the way out.
    bool inGame = shell.currentWindow == "game";
    menu->visible = inGame;
    walk->visible = inGame;
    key->visible = inGame;
    achi->visible = !inGame;
    speech->visible = shell.platform.stage.speechOffered;  // only a front end that can speak offers it
    // The shown rows stack under the switches, and the panel ends below the last one.
    double y = 120;
    for (auto* row : {key.get(), speech.get(), size.get(), walk.get(), how.get(), menu.get(), achi.get()}) {
        row->y = y;
        if (row->visible) y += 42;
    }
    bg->bounds.h = y + 6 - bg->y;

    for (auto& b : {snd, mus, key, speech, size, walk, how, menu, achi, closeBtn}) overlay->addChild(b);
    return overlay;
}

namespace {

Switches switches(GameShell& shell) {
    auto snd = switchButton("snd_btn", {-126, 70, 120, 40}, "Sound", shell.soundVolume() > 0);
    onTap(*snd, [&shell, btn = snd.get()] {
        shell.playSound(ShellCue::click);
        shell.setSnd("sound", shell.soundVolume() == 1 ? 0 : 1);
        btn->child("xmc")->visible = shell.soundVolume() == 0;
    });
    auto mus = switchButton("mus_btn", {6, 70, 120, 40}, "Music", shell.musicVolume() > 0);
    onTap(*mus, [&shell, btn = mus.get()] {
        shell.playSound(ShellCue::click);
        shell.setSnd("music", shell.musicVolume() == 1 ? 0 : 1);
        btn->child("xmc")->visible = shell.musicVolume() == 0;
    });
    // The hotspot key: every tappable thing of the scene with its frame and label, until switched off.
    auto key = stageSwitch(shell, "key_btn", "Hotspot key", &Stage::hotspotKey);
    // Speech: the window says the focused thing and what changes, until switched off.
    auto speech = stageSwitch(shell, "spk_btn", "Speech", &Stage::speech);
    return {snd, mus, key, speech};
}

Rows rows(GameShell& shell, const std::weak_ptr<DisplayObject>& self, const std::function<void()>& close) {
    auto walk = button("walk_btn", {-126, 0, 252, 36}, "Walkthrough");
    onTap(*walk, [&shell, self] {
        const std::string& link = shell.gameDat.selected().walk;
        if (!link.empty()) {
            shell.openLink(link);
            return;
        }
        // no link: the episode marks its next step, and the overlay makes way for the mark
        if (Episode* episode = shell.episodeOnScreen()) episode->showHint();
        if (auto o = self.lock()) removeFromParent(*o);
    });
    auto how = button("how_btn", {-126, 0, 252, 36}, "How to play");
    onTap(*how, [&shell] {
        shell.playSound(ShellCue::click);
        shell.openHowTo();
    });
    auto menu = button("menu_btn", {-126, 0, 252, 36}, "Back to the episodes");
    onTap(*menu, [&shell, close] {
        shell.playSound(ShellCue::click);
        shell.leaveEpisode();
        close();
    });
    auto achi = button("achi_btn", {-126, 0, 252, 36}, "Achievements");
    onTap(*achi, [&shell] {
        shell.playSound(ShellCue::click);
        shell.showAchievements();
    });
    auto closeBtn = button("close_btn", {76, 36, 60, 28}, "Close");
    onTap(*closeBtn, close);

    return {walk, how, menu, achi, closeBtn};
}

}  // namespace

}  // namespace mirlox
