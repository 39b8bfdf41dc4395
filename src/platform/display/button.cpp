/*
 * Chooses the look for the button's current state, with the up look as the fallback.
 */
#include "button.h"

namespace mirlox {

const StateButton::Look& StateButton::currentLook() const {
    switch (state) {
        case State::Over:
            return over;
        case State::Down:
            return down;
        case State::Up:
            break;
    }
    return up;
}

}  // namespace mirlox
