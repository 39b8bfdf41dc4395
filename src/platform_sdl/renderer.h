#pragma once
// Draws the stage's display list into an SDL renderer (a window's, or a software one over a surface): the
// quiet backdrop beside the design, then every shown object by its role (see look.h), its labels, and the
// keyboard's focus ring.
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "layout.h"
#include "text_painter.h"

namespace mirlox {

struct DrawExtras {
    Rect focusBox;           // the keyboard's focus, in pixels; drawn as a ring when not empty
    std::int64_t ticks = 0;  // the game clock, for the indicators' moving highlight
};

class Renderer {
public:
    // `fontFile` overrides where the font is looked for.
    Renderer(SDL_Renderer* target, Log& log, const std::string& fontFile = {});

    Layout layOut(Stage& stage);
    void draw(const Layout& layout, const DrawExtras& extras = {});
    void draw(Stage& stage, const DrawExtras& extras = {}) { draw(layOut(stage), extras); }
    bool hasFont() const { return text.ready(); }

private:
    void drawShape(const Shape& s, const DrawExtras& extras);
    void drawLabel(const Shape& s, Colour colour, double alpha, bool plate);
    void fill(const Rect& r, Colour c, double alpha);
    void fillRounded(const Rect& r, double radius, Colour c, double alpha);
    void plate(const Rect& r, double radius, Colour fill, Colour border, double thickness, double alpha);
    void outline(const Rect& r, double thickness, Colour c, double alpha, bool dashed = false);
    void fillCircle(double cx, double cy, double radius, Colour c, double alpha);
    void line(double x0, double y0, double x1, double y1, double thickness, Colour c, double alpha);

    SDL_Renderer* target;
    TextPainter text;
};

}  // namespace mirlox
