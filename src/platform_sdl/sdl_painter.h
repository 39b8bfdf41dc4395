#pragma once
// The painter over an SDL renderer (a window's, or a software one over a picture), with its text through
// the text painter.
#include <string>
#include <utility>

#include "frontend/painter.h"
#include "picture_cache.h"
#include "platform/log.h"
#include "text_painter.h"

struct SDL_Renderer;

namespace mirlox {

class SdlPainter : public Painter {
public:
    // `fontFile` overrides where the font is looked for.
    SdlPainter(SDL_Renderer* target, Log& log, const std::string& fontFile = {});

    void clear(Colour colour) override;
    void fill(const Rect& box, Colour colour, double alpha) override;
    void fillRounded(const Rect& box, double radius, Colour colour, double alpha) override;
    void line(double x0, double y0, double x1, double y1, double thickness, Colour colour, double alpha) override;
    std::pair<double, double> measureText(const std::string& text, int pixels, double wrapWidth, bool bold) override;
    void drawText(const std::string& text, int pixels, double wrapWidth, bool bold, double x, double y, Colour colour,
                  double alpha) override;
    bool drawPicture(const std::string& file, const Rect& box, double alpha, bool stretch) override;

    bool hasFont() const { return text.ready(); }
    const PictureCache& pictureCache() const { return pictures; }

private:
    SDL_Renderer* target;
    TextPainter text;
    PictureCache pictures;
};

}  // namespace mirlox
