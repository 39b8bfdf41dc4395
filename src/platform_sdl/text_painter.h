#pragma once
// Text through SDL2_ttf: finds a free font on the machine, measures and draws strings, and keeps what it drew
// as textures for the next frame. Without a font it measures roughly and draws nothing.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "frontend/look.h"
#include "platform/log.h"

namespace mirlox {

// The font file to draw with: `preferred` when it exists, else the first usual place that holds DejaVu Sans;
// empty when there is none.
std::string findFont(const std::string& preferred);

class TextPainter {
  public:
    TextPainter(SDL_Renderer* target, Log& log, const std::string& preferredFont);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool ready() const { return !fontFile.empty(); }
    std::pair<double, double> measure(const std::string& text, int pixels, double wrapWidth, bool bold);
    void draw(const std::string& text, int pixels, double wrapWidth, bool bold, double x, double y,
              Colour colour, double alpha);

  private:
    struct Drawn {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    using Key = std::tuple<std::string, int, int, bool, std::uint32_t>;  // text, size, wrap, bold, colour
    const Drawn* drawn(const std::string& text, int pixels, double wrapWidth, bool bold, Colour colour);
    TTF_Font* font(int pixels, bool bold);
    void forget();

    SDL_Renderer* target;
    Log& log;
    bool started = false;
    std::string fontFile, boldFile;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<Key, Drawn> cache;
};

}  // namespace mirlox
