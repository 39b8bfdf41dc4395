#pragma once
// The desktop's gamepads through SDL's game controllers: each one opened as it is plugged in (SDL's own
// mapping database names its buttons), closed as it goes, and its buttons and left stick given to the
// stage's GamepadInput.
#include <map>

#include "frontend/gamepad_input.h"
#include "platform/log.h"

union SDL_Event;
struct _SDL_GameController;

namespace mirlox {

class Gamepads {
  public:
    Gamepads(StageInput& input, PadActions actions, Log& log) : pad(input, std::move(actions)), log(log) {}
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's game controllers; without them the game plays on without a pad, with a log line.
    void open();
    // Whether `e` was a pad's; `changed` is set when the picture may have changed.
    bool handle(const SDL_Event& e, bool& changed);
    bool fast() const { return pad.fast(); }

  private:
    GamepadInput pad;
    Log& log;
    bool started = false;
    std::map<int, _SDL_GameController*> plugged;  // by joystick instance
    double stickX = 0, stickY = 0;
};

}  // namespace mirlox
