#include "sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirlox {

namespace {

Uint8 alphaByte(Colour c, double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * c.a); }

SDL_FRect frect(const Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* target, Log& log, const std::string& fontFile)
    : target(target), text(target, log, fontFile), pictures(target, log) {}

bool SdlPainter::drawPicture(const std::string& file, const Rect& box, double alpha, bool stretch) {
    return pictures.draw(file, box, alpha, stretch);
}

void SdlPainter::clear(Colour c) {
    SDL_SetRenderDrawColor(target, c.r, c.g, c.b, 255);
    SDL_RenderClear(target);
}

void SdlPainter::fill(const Rect& r, Colour c, double alpha) {
    if (alpha <= 0 || r.empty()) return;
    Uint8 a = alphaByte(c, alpha);
    // an opaque fill needs no blending, which the software renderer does pixel by pixel
    SDL_SetRenderDrawBlendMode(target, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, c.r, c.g, c.b, a);
    SDL_FRect f = frect(r);
    SDL_RenderFillRectF(target, &f);
}

void SdlPainter::fillRounded(const Rect& box, double radius, Colour c, double alpha) {
    if (alpha <= 0 || box.empty()) return;
    // on whole pixels: rows that start and end between pixels leave seams once the renderer rounds them
    double x0 = std::round(box.x), y0 = std::round(box.y);
    Rect r{x0, y0, std::round(box.x + box.w) - x0, std::round(box.y + box.h) - y0};
    if (r.empty()) return;
    radius = std::clamp(std::floor(radius), 0.0, std::floor(std::min(r.w, r.h) / 2));
    // one row at a time through the rounded bands and one block between them: no two pieces overlap, so a
    // see-through plate is even, and the software renderer fills rows far faster than it draws triangles
    std::vector<SDL_FRect> rows;
    rows.reserve(static_cast<std::size_t>(2 * radius) + 1);
    auto add = [&](double x, double y, double w, double h) {
        rows.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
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

void SdlPainter::line(double x0, double y0, double x1, double y1, double thickness, Colour c, double alpha) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len <= 0 || alpha <= 0) return;
    double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    SDL_Color col{c.r, c.g, c.b, alphaByte(c, alpha)};
    auto v = [&](double x, double y) { return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, col, {0, 0}}; };
    SDL_Vertex quad[6] = {v(x0 + nx, y0 + ny), v(x1 + nx, y1 + ny), v(x1 - nx, y1 - ny),
                          v(x0 + nx, y0 + ny), v(x1 - nx, y1 - ny), v(x0 - nx, y0 - ny)};
    SDL_SetRenderDrawBlendMode(target, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target, nullptr, quad, 6, nullptr, 0);
}

std::pair<double, double> SdlPainter::measureText(const std::string& t, int pixels, double wrapWidth, bool bold) {
    return text.measure(t, pixels, wrapWidth, bold);
}

void SdlPainter::drawText(const std::string& t, int pixels, double wrapWidth, bool bold, double x, double y,
                          Colour colour, double alpha) {
    text.draw(t, pixels, wrapWidth, bold, x, y, colour, alpha);
}

}  // namespace mirlox
