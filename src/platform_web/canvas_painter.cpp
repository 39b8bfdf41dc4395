/*
 * Passes each drawing call on to the page's canvas object through small EM_JS functions, whose
 * bodies run as JavaScript. The methods drop calls that would show nothing, fold the colour's own
 * alpha into the one given, and send plain numbers and C strings across. Picture calls also bring
 * back whether the page drew the picture. A count of loaded pictures, kept by the page and
 * remembered here at each painted frame, tells the caller when a frame has gone stale.
 */
#include "canvas_painter.h"

#include <emscripten.h>

#include <algorithm>

namespace mirlox {
namespace {

EM_JS(void, jsClear, (int r, int g, int b), { Module.mirloxPage.canvas.clear(r, g, b); });
EM_JS(void, jsFill, (double x, double y, double w, double h, int r, int g, int b, double a),
      { Module.mirloxPage.canvas.fill(x, y, w, h, r, g, b, a); });
EM_JS(void, jsRounded, (double x, double y, double w, double h, double radius, int r, int g, int b, double a),
      { Module.mirloxPage.canvas.rounded(x, y, w, h, radius, r, g, b, a); });
EM_JS(void, jsLine, (double x0, double y0, double x1, double y1, double t, int r, int g, int b, double a),
      { Module.mirloxPage.canvas.line(x0, y0, x1, y1, t, r, g, b, a); });
// `out` arrives as a byte address, while HEAPF64 is indexed in eight-byte doubles, hence the shift
// by 3: address 4096 is element 512, and the second result goes to 513.
EM_JS(void, jsMeasure, (const char* text, int pixels, double wrap, int bold, double* out), {
    var size = Module.mirloxPage.canvas.measure(UTF8ToString(text), pixels, wrap, !!bold);
    HEAPF64[out >> 3] = size[0];
    HEAPF64[(out >> 3) + 1] = size[1];
});
EM_JS(void, jsText, (const char* text, int pixels, double wrap, int bold, double x, double y, int r, int g, int b,
                     double a),
      { Module.mirloxPage.canvas.text(UTF8ToString(text), pixels, wrap, !!bold, x, y, r, g, b, a); });

EM_JS(int, jsPicture, (const char* url, double x, double y, double w, double h, double a, int stretch),
      { return Module.mirloxPage.canvas.picture(UTF8ToString(url), x, y, w, h, a, !!stretch); });
EM_JS(int, jsPicturePart,
      (const char* url, double px, double py, double pw, double ph, double x, double y, double w, double h, double a),
      { return Module.mirloxPage.canvas.picturePart(UTF8ToString(url), px, py, pw, ph, x, y, w, h, a); });
EM_JS(int, jsPicturesArrived, (), { return Module.mirloxPage.canvas.picturesArrived; });

// Works in doubles throughout, so nothing is lost to integer division: alpha 0.5 with c.a 128
// gives about 0.25, and alpha 3 counts as 1.
double opacity(Colour c, double alpha) { return std::clamp(alpha, 0.0, 1.0) * c.a / 255.0; }

}  // namespace

void CanvasPainter::clear(Colour c) { jsClear(c.r, c.g, c.b); }

void CanvasPainter::fill(const Rect& r, Colour c, double alpha) {
    if (alpha <= 0 || r.empty()) return;
    jsFill(r.x, r.y, r.w, r.h, c.r, c.g, c.b, opacity(c, alpha));
}

void CanvasPainter::fillRounded(const Rect& r, double radius, Colour c, double alpha) {
    if (alpha <= 0 || r.empty()) return;
    // A corner can't be rounder than half the shorter side: radius 8 on a 40 by 10 box becomes 5.
    jsRounded(r.x, r.y, r.w, r.h, std::clamp(radius, 0.0, std::min(r.w, r.h) / 2), c.r, c.g, c.b, opacity(c, alpha));
}

void CanvasPainter::line(double x0, double y0, double x1, double y1, double thickness, Colour c, double alpha) {
    if (alpha <= 0 || (x0 == x1 && y0 == y1)) return;
    jsLine(x0, y0, x1, y1, thickness, c.r, c.g, c.b, opacity(c, alpha));
}

std::pair<double, double> CanvasPainter::measureText(const std::string& text, int pixels, double wrapWidth, bool bold) {
    // The call into the page is synchronous, so it can write straight into this local array.
    double size[2] = {0, 0};
    jsMeasure(text.c_str(), pixels, wrapWidth, bold ? 1 : 0, size);
    return {size[0], size[1]};
}

void CanvasPainter::drawText(const std::string& text, int pixels, double wrapWidth, bool bold, double x, double y,
                             Colour c, double alpha) {
    if (alpha <= 0 || text.empty()) return;
    jsText(text.c_str(), pixels, wrapWidth, bold ? 1 : 0, x, y, c.r, c.g, c.b, opacity(c, alpha));
}

bool CanvasPainter::drawPicture(const std::string& file, const Rect& box, double alpha, bool stretch) {
    // Nothing to draw counts as drawn, since false would tell the caller that the picture is
    // missing.
    if (alpha <= 0 || box.empty()) return true;
    // With its leading slash the URL would be resolved from the site's root instead of the page's
    // folder.
    std::string url = file.starts_with('/') ? file.substr(1) : file;
    return jsPicture(url.c_str(), box.x, box.y, box.w, box.h, std::clamp(alpha, 0.0, 1.0), stretch ? 1 : 0) !=
           0;
}

bool CanvasPainter::drawPicturePart(const std::string& file, const Rect& part, const Rect& box, double alpha) {
    if (alpha <= 0 || box.empty()) return true;
    std::string url = file.starts_with('/') ? file.substr(1) : file;
    return jsPicturePart(url.c_str(), part.x, part.y, part.w, part.h, box.x, box.y, box.w, box.h,
                         std::clamp(alpha, 0.0, 1.0)) != 0;
}

bool CanvasPainter::picturesArrived() const { return jsPicturesArrived() != arrivedSeen; }

// Without this call after a load, picturesArrived() would stay true and every frame would be drawn
// again.
void CanvasPainter::framePainted() { arrivedSeen = jsPicturesArrived(); }

}  // namespace mirlox
