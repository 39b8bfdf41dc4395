#pragma once
// Small makers for the shell's screen objects: they carry what a front end needs to draw them.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/button.h"
#include "platform/display/display_object.h"

namespace mirlox {

class GameShell;

struct Box {
    double x, y, w, h;
};

std::shared_ptr<DisplayObject> group(std::string name, double x = 0, double y = 0);
// A button with its text; taps on it reach only its own handlers.
std::shared_ptr<StateButton> button(std::string name, Box at, std::string label);
// A text that ignores taps.
std::shared_ptr<TextField> text(std::string name, Box at, std::string content);
// A picture or mark that ignores taps.
std::shared_ptr<DisplayObject> picture(std::string name, Box at, Role role, std::string caption);
// A backing that takes the taps that land on it, so they do not reach what lies beneath.
std::shared_ptr<DisplayObject> panel(std::string name, Box at);

// An overlay's dimmed backdrop over the whole window: it takes every tap beside the overlay's panel and does
// nothing with it. For an overlay placed at (275, 0).
std::shared_ptr<DisplayObject> shade(GameShell& shell);

void onTap(DisplayObject& object, std::function<void()> fn);
// A button that opens `link` in the browser; without a link it is drawn unavailable and takes no tap.
std::shared_ptr<StateButton> linkButton(GameShell& shell, std::string name, Box at, std::string label,
                                        const std::string& link);
void onPress(DisplayObject& object, std::function<void()> fn);
// Takes `object` out of whatever holds it; nothing when it is held by nothing.
void removeFromParent(DisplayObject& object);

}  // namespace mirlox
