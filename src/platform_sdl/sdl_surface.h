#pragma once
// The stage drawn in software into an SDL surface, and surfaces written as PNG files.
#include <SDL.h>

#include <memory>
#include <string>

#include "renderer.h"

namespace mirlox {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The stage drawn into a new w by h picture (8 bits a channel); nullptr with a log line on failure.
Surface renderToSurface(Stage& stage, int w, int h, Log& log, const std::string& fontFile = {},
                        const DrawExtras& extras = {});
// Writes `picture` as a PNG file; false with a log line when it cannot.
bool savePng(SDL_Surface* picture, const std::string& file, Log& log);

}  // namespace mirlox
