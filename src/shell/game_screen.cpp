// The game screen: the holder the episode runs in, with its loading indicator on top.
#include "game_shell.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<DisplayObject> makeGameScreen(GameShell&) {
    auto holder = group("holder_mc");
    auto loading = text("loading_mc", {180, 196, 150, 8}, "Loading...");
    loading->role = Role::Indicator;
    holder->addChild(loading);
    return holder;
}

}  // namespace mirlox
