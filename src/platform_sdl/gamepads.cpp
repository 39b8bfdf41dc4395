/*
 * Turns SDL's controller events into input for the one `pad` that all connected controllers share.
 * After `open` has started the subsystem, `handle` takes events one at a time: device events keep
 * `plugged` in step with the open controllers, while button and stick events go on to `pad`. The
 * destructor closes the controllers before it gives the subsystem back.
 */
#include "gamepads.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

namespace mirlox {

namespace {

// SDL's buttons of a game controller and what each is to the game.
constexpr std::pair<SDL_GameControllerButton, PadButton> padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A,             PadButton::a            },
    {SDL_CONTROLLER_BUTTON_B,             PadButton::b            },
    {SDL_CONTROLLER_BUTTON_START,         PadButton::start        },
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER,  PadButton::leftShoulder },
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::rightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP,       PadButton::up           },
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN,     PadButton::down         },
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT,     PadButton::left         },
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT,    PadButton::right        },
};

std::optional<PadButton> padButton(Uint8 button) {
    for (auto [sdl, pad] : padButtons)
        if (sdl == button) return pad;
    return std::nullopt;
}

}  // namespace

Gamepads::~Gamepads() {
    for (auto& [id, controller] : plugged) SDL_GameControllerClose(controller);
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::open() {
    // SDL counts subsystem starts, and the destructor gives back just one, so a repeated call must
    // not start it again.
    if (started) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log.line(std::string("gamepad: no game controllers (") + SDL_GetError() +
                 "); keys, mouse and touch play");
        return;
    }
    started = true;  // the pads plugged in already arrive as SDL_CONTROLLERDEVICEADDED too
}

// `changed` is only ever raised, so a caller can gather it over several events.
bool Gamepads::handle(const SDL_Event& e, bool& changed) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Here `which` is a device index, good only for opening; on removal it is the instance
            // id that keys `plugged`.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                log.line(std::string("gamepad: cannot open a pad (") + SDL_GetError() + ")");
                return true;
            }
            int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (plugged.contains(id)) {
                // Opening an open pad again returns the same controller with its reference count
                // raised; this close drops the extra one.
                SDL_GameControllerClose(c);  // told twice of one pad
                return true;
            }
            plugged[id] = c;
            const char* name = SDL_GameControllerName(c);
            log.line(std::string("gamepad: ") + (name ? name : "a pad") + " plugged in");
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = plugged.find(e.cdevice.which);
            if (it == plugged.end()) return true;
            SDL_GameControllerClose(it->second);
            plugged.erase(it);
            log.line("gamepad: a pad went away");
            if (plugged.empty()) pad.letGo();
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // `pad.button` stands left of `||` so that it runs even when `changed` is already
            // true.
            if (auto b = padButton(e.cbutton.button))
                changed = pad.button(*b, e.type == SDL_CONTROLLERBUTTONDOWN) || changed;
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stickX = e.caxis.value / 32767.0;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stickY = e.caxis.value / 32767.0;
            else
                return true;
            // An axis event carries one axis, so the other keeps its last value: X at 16384 gives
            // about 0.5 beside the old Y.
            changed = pad.stick(stickX, stickY) || changed;
            return true;
        default:
            return false;
    }
}

}  // namespace mirlox
