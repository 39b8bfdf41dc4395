#pragma once
// What a front end draws the game with: filled and rounded rectangles, lines and text, each at an opacity.
// The drawing of the roles (role_drawing.h) works through it alone, so every front end draws the same.
#include <string>
#include <utility>

#include "look.h"
#include "platform/display/display_object.h"

namespace mirlox {

struct Shape;

class Painter {
  public:
    virtual ~Painter() = default;
    // The whole picture in `colour`, opaque.
    virtual void clear(Colour colour) = 0;
    // `alpha` (0 to 1) multiplies the colour's own opacity; a shape at alpha 0 or with no area draws nothing.
    virtual void fill(const Rect& box, Colour colour, double alpha) = 0;
    virtual void fillRounded(const Rect& box, double radius, Colour colour, double alpha) = 0;
    // A see-through fill under a plate: the same as fill(box, ...) followed by an opaque fillRounded(cover,
    // coverRadius, ...), which the caller draws later; a painter may leave out what the cover hides.
    virtual void fillUnder(const Rect& box, Colour colour, double alpha, const Rect& cover,
                           double coverRadius) {
        (void)cover, (void)coverRadius;
        fill(box, colour, alpha);
    }
    // A shadow under a plate: the picture is the same as fillRounded(box, ...) followed by an opaque
    // fillRounded(cover, coverRadius, ...), which the caller draws next; a painter may leave out what the
    // cover hides.
    virtual void fillRoundedUnder(const Rect& box, double radius, Colour colour, double alpha,
                                  const Rect& cover, double coverRadius) {
        (void)cover, (void)coverRadius;
        fillRounded(box, radius, colour, alpha);
    }
    virtual void line(double x0, double y0, double x1, double y1, double thickness, Colour colour,
                      double alpha) = 0;
    // Width and height in pixels of `text` at `pixels` size; `wrapWidth` > 0 breaks it into lines that wide.
    virtual std::pair<double, double> measureText(const std::string& text, int pixels, double wrapWidth,
                                                  bool bold) = 0;
    // `text` with its top left corner at (x, y), laid out as measureText() measured it.
    virtual void drawText(const std::string& text, int pixels, double wrapWidth, bool bold, double x,
                          double y, Colour colour, double alpha) = 0;
    // The picture in `file` fitted into `box` (keeping its shape, centred; or filling it all when `stretch`),
    // made at that size. False when it cannot be drawn (no pictures here, or a missing or broken file): the
    // caller draws the plain look.
    virtual bool drawPicture(const std::string& /*file*/, const Rect& /*box*/, double /*alpha*/,
                             bool /*stretch*/) {
        return false;
    }
    // The part (x, y, w, h in the picture's own units) of the picture in `file` filling `box`, stretched to
    // it; where the part reaches past the picture's edge, nothing is drawn there. False as drawPicture().
    virtual bool drawPicturePart(const std::string& /*file*/, const Rect& /*part*/, const Rect& /*box*/,
                                 double /*alpha*/) {
        return false;
    }
    // Whose drawing the calls that follow are: a shape of the frame's layout, or null for the frame's own
    // (its ground, the focus ring). A painter that records what it is asked to draw keeps it.
    virtual void drawing(const Shape* /*shape*/) {}
};

}  // namespace mirlox
