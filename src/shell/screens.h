#pragma once
// The shell's screens and overlays, built anew each time they are shown.
#include <functional>
#include <memory>

#include "platform/display/display_object.h"
#include "platform/display/stage.h"

namespace mirlox {

class GameShell;

std::shared_ptr<DisplayObject> makeMainMenu(GameShell& shell);          // mm_mc_6
std::shared_ptr<DisplayObject> makeAboutScreen(GameShell& shell);       // about_mc_33
std::shared_ptr<DisplayObject> makeSelectionScreen(GameShell& shell);   // lvl_mc_11
std::shared_ptr<DisplayObject> makeGameScreen(GameShell& shell);        // holder_mc with loading_mc
std::shared_ptr<DisplayObject> makeSideStrip(GameShell& shell);         // side_mc_3
std::shared_ptr<DisplayObject> makeOptionsOverlay(GameShell& shell);    // "menumc"
std::shared_ptr<DisplayObject> makeHowToOverlay(GameShell& shell);      // "howtomc"
std::shared_ptr<DisplayObject> makeAchievementsView(GameShell& shell);  // "achimc"
// "Start episode N again?": "Start again" runs `startAgain`, "Keep playing" only closes the question.
std::shared_ptr<DisplayObject> makeRestartQuestion(GameShell& shell, int episode,
                                                   std::function<void()> startAgain);  // "restartmc"
// A banner along the top naming an achievement just earned, gone by itself after a few seconds; it takes no
// taps and is no overlay.
std::shared_ptr<DisplayObject> makeAchievementBanner(Stage& stage, std::string_view key);

}  // namespace mirlox
