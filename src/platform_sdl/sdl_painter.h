#pragma once
// The painter over an SDL renderer (a window's, or a software one over a picture), with its text through
// the text painter.
#include <cstdint>
#include <string>
#include <utility>

#include "frontend/painter.h"
#include "frontend/role_drawing.h"
#include "picture_cache.h"
#include "platform/log.h"
#include "text_painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace mirlox {

class SdlPainter : public Painter {
  public:
    // `fontFile` overrides where the font is looked for.
    SdlPainter(SDL_Renderer* target, Log& log, const std::string& fontFile = {});
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void clear(Colour colour) override;
    void fill(const Rect& box, Colour colour, double alpha) override;
    void fillRounded(const Rect& box, double radius, Colour colour, double alpha) override;
    // Only the bands of the shadow beside the cover's solid middle: a full-size shadow blended under every
    // panel and button, then painted over, was most of a frame in the software renderer.
    void fillRoundedUnder(const Rect& box, double radius, Colour colour, double alpha, const Rect& cover,
                          double coverRadius) override;
    // An overlay's shade only beside its panel's solid middle, for the same reason.
    void fillUnder(const Rect& box, Colour colour, double alpha, const Rect& cover,
                   double coverRadius) override;
    void line(double x0, double y0, double x1, double y1, double thickness, Colour colour,
              double alpha) override;
    std::pair<double, double> measureText(const std::string& text, int pixels, double wrapWidth,
                                          bool bold) override;
    void drawText(const std::string& text, int pixels, double wrapWidth, bool bold, double x, double y,
                  Colour colour, double alpha) override;
    bool drawPicture(const std::string& file, const Rect& box, double alpha, bool stretch) override;
    bool drawPicturePart(const std::string& file, const Rect& part, const Rect& box, double alpha) override;

    // The pictures the frame is about to draw, made beforehand several at once where many are new.
    void preparePictures(const Layout& layout, const DrawExtras& extras);

    // Makes one picture's raster ahead of the frame that draws it; false when it was made already.
    bool prepareAhead(const PictureCache::Want& want) {
        const std::size_t before = pictures.rastersMade();
        pictures.prepare({want});
        return pictures.rastersMade() != before;
    }

    bool hasFont() const { return text.ready(); }
    const PictureCache& pictureCache() const { return pictures; }

  private:
    bool wash(const Rect& box, Colour colour, std::uint8_t alpha);
    // Runs `draw` once for each piece of the picture around the solid middle of the rounded `cover` (on whole
    // pixels, as fillRounded draws it) within `box`, clipped to that piece; false when the cover hides
    // nothing.
    template <class Draw>
    bool aroundCover(const Rect& box, const Rect& cover, double coverRadius, Draw draw);

    SDL_Renderer* target;
    TextPainter text;
    // A see-through fill over much of the picture (an overlay's shade) goes as a copy of a plain picture of
    // its colour: the software renderer blends a copy many times faster than a filled rectangle.
    SDL_Texture* washTexture = nullptr;
    int washW = 0, washH = 0;
    Colour washColour{};
    PictureCache pictures;
};

}  // namespace mirlox
