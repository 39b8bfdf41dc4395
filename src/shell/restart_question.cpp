// The question before a restart: one tap on a card's restart control must not lose a play-through.
#include "game_shell.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeRestartQuestion(GameShell& shell, int episode,
                                                   std::function<void()> startAgain) {
    auto overlay = group("restartmc");
    std::weak_ptr<DisplayObject> self = overlay;
    // The buttons inside the overlay hold this closure, so a shared pointer here would make a
    // cycle that keeps the overlay alive.
    auto close = [self] {
        if (auto o = self.lock()) removeFromParent(*o);
    };
    overlay->addChild(shade(shell));
    // The layout is centred on x = 0: the panel runs from -160 to 160 and the buttons from -140 to
    // -8 and from 8 to 140, leaving 20 at each side and 16 between.
    auto bg = panel("bg_mc", {-160, 110, 320, 160});
    bg->art = artName(PictureKey::optionsPanel);
    overlay->addChild(bg);
    auto title =
        text("title_txt", {-140, 124, 280, 24}, "Start episode " + std::to_string(episode) + " again?");
    title->role = Role::Caption;
    overlay->addChild(title);
    overlay->addChild(text("question_txt", {-140, 160, 280, 40}, "Your progress in it will be lost."));
    auto again = button("again_btn", {-140, 212, 132, 44}, "Start again");
    // The restart itself plays its own click.
    onTap(*again, [close, startAgain = std::move(startAgain)] {
        // The question is taken down first, so `startAgain` runs with it already off the display.
        close();
        startAgain();
    });
    auto keep = button("keep_btn", {8, 212, 132, 44}, "Keep playing");
    onTap(*keep, [&shell] { shell.closeRestartQuestion(); });
    overlay->addChild(again);
    overlay->addChild(keep);
    return overlay;
}

}  // namespace mirlox
