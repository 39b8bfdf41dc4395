// The options overlay: the two switches, walkthrough, how to play, back to the episodes, achievements.
#include <algorithm>
#include <initializer_list>

#include "game_shell.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {
namespace {

// A switch button with its marks: the cross while it is off, the tick while it is on.
std::shared_ptr<StateButton> switchButton(std::string name, Box at, std::string label, bool on) {
    auto b = button(std::move(name), at, std::move(label));
    auto cross = picture("xmc", {at.w - 30, (at.h - 24) / 2, 24, 24}, Role::Mark, "");
    cross->visible = !on;
    b->addChild(cross);
    auto tick = picture("onmc", {at.w - 30, (at.h - 24) / 2, 24, 24}, Role::Mark, "on");
    tick->visible = on;
    b->addChild(tick);
    return b;
}

// Shows which of its marks a switch wears.
void showSwitch(DisplayObject& b, bool on) {
    b.child("xmc")->visible = !on;
    b.child("onmc")->visible = on;
}

// A switch of a row of its own for a flag the stage keeps.
std::shared_ptr<StateButton> stageSwitch(GameShell& shell, std::string name, Box at, std::string label,
                                         bool Stage::*flag) {
    auto b = switchButton(std::move(name), at, std::move(label), shell.platform.stage.*flag);
    onTap(*b, [&shell, btn = b.get(), flag] {
        shell.playSound(ShellCue::click);
        Stage& stage = shell.platform.stage;
        stage.*flag = !(stage.*flag);
        showSwitch(*btn, stage.*flag);
    });
    return b;
}

// Sound, music, the hotspot key and speech: each switch shows its cross while it is off.
struct Switches {
    std::shared_ptr<StateButton> snd, mus, key, speech;
};
Switches switches(GameShell& shell);

constexpr double rowsTop = 90, rowPitch = 54, rowHeight = 36, roomForMore = 2;
constexpr double leftColumn = -236, rightColumn = 10, columnWidth = 226;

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
    auto bg = panel("bg_mc", {-250, 24, 500, 330});
    bg->art = artName(PictureKey::optionsPanel);
    auto title = text("title_txt", {-120, 34, 240, 24}, "Options");
    title->role = Role::Caption;
    overlay->addChild(bg);
    overlay->addChild(title);

    auto [snd, mus, key, speech] = switches(shell);
    auto [walk, how, menu, achi, closeBtn] = rows(shell, self, close);

    // What the overlay offers is fixed when it opens: an episode gets the walkthrough and the way out.
    bool inGame = shell.currentWindow == "game";
    menu->visible = inGame;
    walk->visible = inGame;
    key->visible = inGame;
    achi->visible = !inGame;
    speech->visible = shell.platform.stage.speechOffered;  // only a front end that can speak offers it
    // Two columns: the switches on the left, the ways on from the overlay on the right. The shown rows of
    // each stack from the top, 54 units apart (a finger's 44 CSS px and 8 between on a phone), and the panel
    // ends below the longer column with room for two more rows, so the whole stays within a phone's height.
    double bottom = 0;
    for (auto column : {
             std::initializer_list<StateButton*>{snd.get(),  mus.get(), key.get(),  speech.get()},
             std::initializer_list<StateButton*>{walk.get(), how.get(), menu.get(), achi.get()  }
    }) {
        double y = rowsTop;
        for (StateButton* row : column) {
            row->y = y;
            if (row->visible) y += rowPitch;
        }
        bottom = std::max(bottom, y);
    }
    bg->bounds.h = bottom + roomForMore * rowPitch - bg->y;

    for (auto& b : {snd, mus, key, speech, walk, how, menu, achi, closeBtn}) overlay->addChild(b);
    return overlay;
}

namespace {

Switches switches(GameShell& shell) {
    const Box row{leftColumn, 0, columnWidth, rowHeight};
    auto snd = switchButton("snd_btn", row, "Sound", shell.soundVolume() > 0);
    onTap(*snd, [&shell, btn = snd.get()] {
        shell.playSound(ShellCue::click);
        shell.setSnd("sound", shell.soundVolume() == 1 ? 0 : 1);
        showSwitch(*btn, shell.soundVolume() > 0);
    });
    auto mus = switchButton("mus_btn", row, "Music", shell.musicVolume() > 0);
    onTap(*mus, [&shell, btn = mus.get()] {
        shell.playSound(ShellCue::click);
        shell.setSnd("music", shell.musicVolume() == 1 ? 0 : 1);
        showSwitch(*btn, shell.musicVolume() > 0);
    });
    // The hotspot key: every tappable thing of the scene with its frame and label, until switched off.
    auto key = stageSwitch(shell, "key_btn", row, "Hotspot key", &Stage::hotspotKey);
    // Speech: the window says the focused thing and what changes, until switched off.
    auto speech = stageSwitch(shell, "spk_btn", row, "Speech", &Stage::speech);
    return {snd, mus, key, speech};
}

Rows rows(GameShell& shell, const std::weak_ptr<DisplayObject>& self, const std::function<void()>& close) {
    auto walk = button("walk_btn", {rightColumn, 0, columnWidth, rowHeight}, "Walkthrough");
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
    auto how = button("how_btn", {rightColumn, 0, columnWidth, rowHeight}, "How to play");
    onTap(*how, [&shell] {
        shell.playSound(ShellCue::click);
        shell.openHowTo();
    });
    auto menu = button("menu_btn", {rightColumn, 0, columnWidth, rowHeight}, "Back to the episodes");
    onTap(*menu, [&shell, close] {
        shell.playSound(ShellCue::click);
        shell.leaveEpisode();
        close();
    });
    auto achi = button("achi_btn", {rightColumn, 0, columnWidth, rowHeight}, "Achievements");
    onTap(*achi, [&shell] {
        shell.playSound(ShellCue::click);
        shell.showAchievements();
    });
    // top left: the options button of the side strip stands over the top right on a 4:3 screen
    auto closeBtn = button("close_btn", {-236, 34, 64, 32}, "Close");
    onTap(*closeBtn, close);

    return {walk, how, menu, achi, closeBtn};
}

}  // namespace

}  // namespace mirlox
