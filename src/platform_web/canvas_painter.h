#pragma once
// Drawing on the page's canvas through Canvas 2D, at the canvas's own (device) pixels. The browser lays
// out, measures and draws the text in the page's DejaVu Sans, so words look as they do on the desktop.
// Pictures are the page's own images of the art files: each file is fetched once, from the site's path of
// the same name ("/art/ep1/x.svg" is "art/ep1/x.svg" beside the page), and drawn plain until it has loaded.
#include <string>

#include "frontend/painter.h"

namespace mirlox {

class CanvasPainter : public Painter {
  public:
    void clear(Colour colour) override;
    void fill(const Rect& box, Colour colour, double alpha) override;
    void fillRounded(const Rect& box, double radius, Colour colour, double alpha) override;
    void line(double x0, double y0, double x1, double y1, double thickness, Colour colour,
              double alpha) override;
    std::pair<double, double> measureText(const std::string& text, int pixels, double wrapWidth,
                                          bool bold) override;
    void drawText(const std::string& text, int pixels, double wrapWidth, bool bold, double x, double y,
                  Colour colour, double alpha) override;
    // False while the file is still loading (the page counts it as arrived once loaded) or did not load.
    bool drawPicture(const std::string& file, const Rect& box, double alpha, bool stretch) override;
    bool drawPicturePart(const std::string& file, const Rect& part, const Rect& box, double alpha) override;

    // Whether a picture has loaded since the last frame drawn: that frame showed it plain, so draw again.
    bool picturesArrived() const;
    void framePainted();

  private:
    int arrivedSeen = 0;
};

}  // namespace mirlox
