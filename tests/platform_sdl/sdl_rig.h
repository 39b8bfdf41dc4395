#pragma once
// Reading back the pixels of a picture the window library drew.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "frontend/look.h"
#include "frontend/stage_rig.h"

namespace mirlox {

inline Colour pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Colour c{};
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

inline bool near(Colour a, Colour b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace mirlox
