// The game screen: the holder the episode runs in, with its loading indicator on top.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeGameScreen(GameShell&) {
    auto holder = group("holder_mc");
    holder->addChild(text("loading_mc", {200, 185, 150, 30}, "Loading..."));
    return holder;
}

}  // namespace mirlox
