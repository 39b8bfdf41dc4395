#pragma once
// A state button: four looks (up, over, down, hit area), each with its own opacity.
#include "display_object.h"

namespace mirlox {

class StateButton : public DisplayObject {
  public:
    struct Look {
        double alpha = 1;
    };
    enum class State { Up, Over, Down };

    explicit StateButton(std::string name = {}) : DisplayObject(std::move(name)) {}

    Look up, over, down, hit;
    State state = State::Up;
    // The text a look shows; a button with two looks of its own (the play button's "Play" and "Continue")
    // changes it.
    std::string label;

    const Look& currentLook() const;
    void onPressState() override { state = State::Down; }
    void onReleaseState() override { state = State::Up; }
};

class TextField : public DisplayObject {
  public:
    explicit TextField(std::string name = {}, std::string text = {})
        : DisplayObject(std::move(name)), text(std::move(text)) {}
    std::string text;
};

}  // namespace mirlox
