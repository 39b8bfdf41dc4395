#include "sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirlox {

namespace {

Uint8 alphaByte(Colour c, double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * c.a); }

SDL_FRect frect(const Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

// A rounded box as fillRounded() draws it: on whole pixels, with a whole radius that fits.
struct WholeBox {
    Rect r;
    double radius = 0;
    WholeBox(const Rect& box, double wanted) {
        double x0 = std::round(box.x), y0 = std::round(box.y);
        r = {x0, y0, std::round(box.x + box.w) - x0, std::round(box.y + box.h) - y0};
        if (!r.empty()) radius = std::clamp(std::floor(wanted), 0.0, std::floor(std::min(r.w, r.h) / 2));
    }
};

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* target, Log& log, const std::string& fontFile)
    : target(target), text(target, log, fontFile), pictures(target, log) {}

bool SdlPainter::drawPicture(const std::string& file, const Rect& box, double alpha, bool stretch) {
    return pictures.draw(file, box, alpha, stretch);
}

bool SdlPainter::drawPicturePart(const std::string& file, const Rect& part, const Rect& box, double alpha) {
    return pictures.drawPart(file, part, box, alpha);
}

namespace {

// A painter that draws nothing and notes the pictures it is asked for: the frame's pictures, ahead of it.
class PictureWants : public Painter {
  public:
    std::vector<PictureCache::Want> wants;
    void clear(Colour) override {}
    void fill(const Rect&, Colour, double) override {}
    void fillRounded(const Rect&, double, Colour, double) override {}
    void fillUnder(const Rect&, Colour, double, const Rect&, double) override {}
    void fillRoundedUnder(const Rect&, double, Colour, double, const Rect&, double) override {}
    void line(double, double, double, double, double, Colour, double) override {}
    std::pair<double, double> measureText(const std::string&, int, double, bool) override { return {0, 0}; }
    void drawText(const std::string&, int, double, bool, double, double, Colour, double) override {}
    bool drawPicture(const std::string& file, const Rect& box, double alpha, bool stretch) override {
        if (alpha > 0) wants.push_back({file, box, stretch});
        return true;
    }
    bool drawPicturePart(const std::string& file, const Rect& part, const Rect& box, double alpha) override {
        if (alpha > 0) wants.push_back({file, box, true, part});
        return true;
    }
};

}  // namespace

void SdlPainter::preparePictures(const Layout& layout, const DrawExtras& extras) {
    PictureWants ahead;
    drawFrame(ahead, layout, extras);
    pictures.prepare(ahead.wants);
}

SdlPainter::~SdlPainter() {
    if (washTexture) SDL_DestroyTexture(washTexture);
}

bool SdlPainter::wash(const Rect& box, Colour c, std::uint8_t a) {
    // the pixels a filled rectangle covers in the software renderer, and a copy of exactly that size: a copy
    // that had to be stretched would go through a picture made for it on every frame
    SDL_FRect f = frect(box);
    SDL_Rect at{static_cast<int>(f.x), static_cast<int>(f.y), std::max(1, static_cast<int>(f.w)),
                std::max(1, static_cast<int>(f.h))};
    int w = at.w, h = at.h;
    bool sameColour = washColour.r == c.r && washColour.g == c.g && washColour.b == c.b;
    if (!washTexture || w != washW || h != washH || !sameColour) {
        if (washTexture) SDL_DestroyTexture(washTexture);
        washTexture = nullptr;
        SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        if (!plain) return false;
        SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, c.r, c.g, c.b));
        washTexture = SDL_CreateTextureFromSurface(target, plain);
        SDL_FreeSurface(plain);
        if (!washTexture) return false;
        washW = w, washH = h, washColour = c;
    }
    SDL_SetTextureBlendMode(washTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(washTexture, a);
    return SDL_RenderCopy(target, washTexture, nullptr, &at) == 0;
}

void SdlPainter::clear(Colour c) {
    SDL_SetRenderDrawColor(target, c.r, c.g, c.b, 255);
    if (SDL_Rect clip{}; SDL_RenderIsClipEnabled(target)) {  // a frame drawn again in part clears that part
        SDL_RenderGetClipRect(target, &clip);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(target, &clip);
        return;
    }
    SDL_RenderClear(target);
}

void SdlPainter::fill(const Rect& r, Colour c, double alpha) {
    if (alpha <= 0 || r.empty()) return;
    Uint8 a = alphaByte(c, alpha);
    constexpr double largeWash = 200 * 200;  // pixels
    if (a < 255 && r.w * r.h >= largeWash && wash(r, c, a)) return;
    // an opaque fill needs no blending, which the software renderer does pixel by pixel
    SDL_SetRenderDrawBlendMode(target, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, c.r, c.g, c.b, a);
    SDL_FRect f = frect(r);
    SDL_RenderFillRectF(target, &f);
}

void SdlPainter::fillRounded(const Rect& box, double wanted, Colour c, double alpha) {
    if (alpha <= 0 || box.empty()) return;
    // on whole pixels: rows that start and end between pixels leave seams once the renderer rounds them
    WholeBox whole(box, wanted);
    const Rect& r = whole.r;
    if (r.empty()) return;
    double radius = whole.radius;
    // one row at a time through the rounded bands and one block between them: no two pieces overlap, so a
    // see-through plate is even, and the software renderer fills rows far faster than it draws triangles
    std::vector<SDL_FRect> rows;
    rows.reserve(static_cast<std::size_t>(2 * radius) + 1);
    auto add = [&](double x, double y, double w, double h) {
        rows.push_back(
            {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
    };
    for (int i = 0; i < static_cast<int>(radius); ++i) {
        double dy = radius - i - 0.5, inset = radius - std::sqrt(std::max(0.0, radius * radius - dy * dy));
        add(r.x + inset, r.y + i, r.w - 2 * inset, 1);
        add(r.x + inset, r.y + r.h - i - 1, r.w - 2 * inset, 1);
    }
    add(r.x, r.y + radius, r.w, r.h - 2 * radius);
    Uint8 a = alphaByte(c, alpha);
    SDL_SetRenderDrawBlendMode(target, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, c.r, c.g, c.b, a);
    SDL_RenderFillRectsF(target, rows.data(), static_cast<int>(rows.size()));
}

template <class Draw>
bool SdlPainter::aroundCover(const Rect& box, const Rect& cover, double coverRadius, Draw draw) {
    // The cover's block between its rounded bands spans its whole width on whole pixels, so it hides exactly
    // those pixels in any renderer; the four pieces around it are clipped, the clip already set kept in
    // force.
    WholeBox hides(cover, coverRadius);
    int hx0 = static_cast<int>(hides.r.x), hx1 = static_cast<int>(hides.r.x + hides.r.w);
    int hy0 = static_cast<int>(hides.r.y + hides.radius),
        hy1 = static_cast<int>(hides.r.y + hides.r.h - hides.radius);
    if (hides.r.empty() || hx1 <= hx0 || hy1 <= hy0) return false;
    int sx0 = static_cast<int>(std::floor(box.x)) - 1, sy0 = static_cast<int>(std::floor(box.y)) - 1;
    int sx1 = static_cast<int>(std::ceil(box.x + box.w)) + 1,
        sy1 = static_cast<int>(std::ceil(box.y + box.h)) + 1;
    const SDL_Rect pieces[] = {
        {sx0, sy0, sx1 - sx0, hy0 - sy0},
        {sx0, hy1, sx1 - sx0, sy1 - hy1},
        {sx0, hy0, hx0 - sx0, hy1 - hy0},
        {hx1, hy0, sx1 - hx1, hy1 - hy0}
    };
    bool clipped = SDL_RenderIsClipEnabled(target);
    SDL_Rect kept{};
    if (clipped) SDL_RenderGetClipRect(target, &kept);
    for (const SDL_Rect& piece : pieces) {
        SDL_Rect clip = piece;
        if (clipped && !SDL_IntersectRect(&piece, &kept, &clip)) continue;
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(target, &clip);
        draw();
    }
    SDL_RenderSetClipRect(target, clipped ? &kept : nullptr);
    return true;
}

void SdlPainter::fillRoundedUnder(const Rect& box, double radius, Colour c, double alpha, const Rect& cover,
                                  double coverRadius) {
    if (alpha <= 0 || box.empty()) return;
    if (!aroundCover(box, cover, coverRadius, [&] { fillRounded(box, radius, c, alpha); }))
        fillRounded(box, radius, c, alpha);
}

void SdlPainter::fillUnder(const Rect& box, Colour c, double alpha, const Rect& cover, double coverRadius) {
    if (alpha <= 0 || box.empty()) return;
    if (!aroundCover(box, cover, coverRadius, [&] { fill(box, c, alpha); })) fill(box, c, alpha);
}

void SdlPainter::line(double x0, double y0, double x1, double y1, double thickness, Colour c, double alpha) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len <= 0 || alpha <= 0) return;
    double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    SDL_Color col{c.r, c.g, c.b, alphaByte(c, alpha)};
    auto v = [&](double x, double y) {
        return SDL_Vertex{
            {static_cast<float>(x), static_cast<float>(y)},
            col, {0,                     0                    }
        };
    };
    SDL_Vertex quad[6] = {v(x0 + nx, y0 + ny), v(x1 + nx, y1 + ny), v(x1 - nx, y1 - ny),
                          v(x0 + nx, y0 + ny), v(x1 - nx, y1 - ny), v(x0 - nx, y0 - ny)};
    SDL_SetRenderDrawBlendMode(target, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target, nullptr, quad, 6, nullptr, 0);
}

std::pair<double, double> SdlPainter::measureText(const std::string& t, int pixels, double wrapWidth,
                                                  bool bold) {
    return text.measure(t, pixels, wrapWidth, bold);
}

void SdlPainter::drawText(const std::string& t, int pixels, double wrapWidth, bool bold, double x, double y,
                          Colour colour, double alpha) {
    text.draw(t, pixels, wrapWidth, bold, x, y, colour, alpha);
}

}  // namespace mirlox
