/*
 * Paints a laid-out stage through SDL: draw clears the target, fills the design area, then hands
 * each shape in layout order to drawShape, which picks colours and pieces by role. Those pieces
 * come down to fill, fillRounded and line, and each of these sets the blend mode and colour it
 * needs, so none relies on what the one before left in the renderer. The text object that measures
 * labels in layOut also draws them in drawLabel, so both work with the same font.
 */
#include "renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mirlox {

namespace {

// The colour's own alpha scaled by the opacity and cut to a whole number: 0.5 of 255 gives 127.
// Only a full 255 lets the callers switch blending off, so an opacity just under 1 still blends.
Uint8 alphaByte(Colour c, double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * c.a); }

SDL_FRect frect(const Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Goes from a at t = 0 to b at t = 1, channel by channel: 200 towards 100 at 0.25 gives 175. The
// alpha stays a's. t is not clamped, so it has to lie between 0 and 1 for the result to fit a
// byte.
Colour mixed(Colour a, Colour b, double t) {
    auto m = [&](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), a.a};
}

// A hash of the caption picks the colour, so a scene keeps its backdrop from frame to frame: "AB"
// gives 65 * 31 + 66 = 2081, then the remainder by the number of colours. An empty caption takes
// the first one. Reading the bytes as unsigned keeps those above 127 from going negative.
Colour backdropFor(const std::string& caption) {
    std::size_t h = 0;
    for (unsigned char c : caption) h = h * 31 + c;
    return palette::backdrops[h % std::size(palette::backdrops)];
}

// Touching edges count as inside, so a label exactly as large as its shape gets no plate for that
// reason.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Log& log, const std::string& fontFile)
    : target(target), text(target, log, fontFile) {}

Layout Renderer::layOut(Stage& stage) {
    return mirlox::layOut(stage, [this](const std::string& t, int px, double wrap, bool bold) {
        return text.measure(t, px, wrap, bold);
    });
}

void Renderer::fill(const Rect& r, Colour c, double alpha) {
    if (alpha <= 0 || r.empty()) return;
    Uint8 a = alphaByte(c, alpha);
    // an opaque fill needs no blending, which the software renderer does pixel by pixel
    SDL_SetRenderDrawBlendMode(target, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, c.r, c.g, c.b, a);
    SDL_FRect f = frect(r);
    SDL_RenderFillRectF(target, &f);
}

void Renderer::fillRounded(const Rect& box, double radius, Colour c, double alpha) {
    if (alpha <= 0 || box.empty()) return;
    // on whole pixels: rows that start and end between pixels leave seams once the renderer rounds them
    double x0 = std::round(box.x), y0 = std::round(box.y);
    // The far edge is rounded, not the width, so boxes that share an edge still meet: x 10.4 and
    // width 5.2 run from 10 to 16, where a rounded width would end at 15.
    Rect r{x0, y0, std::round(box.x + box.w) - x0, std::round(box.y + box.h) - y0};
    // A box thinner than a pixel can round away: x 10.1 and width 0.3 start and end at 10.
    if (r.empty()) return;
    // At most half the shorter side, or the top and bottom bands would cross. The lower limit
    // catches a negative radius, which plate passes when its border is thicker than the corner.
    radius = std::clamp(std::floor(radius), 0.0, std::floor(std::min(r.w, r.h) / 2));
    // one row at a time through the rounded bands and one block between them: no two pieces overlap, so a
    // see-through plate is even, and the software renderer fills rows far faster than it draws triangles
    std::vector<SDL_FRect> rows;
    rows.reserve(static_cast<std::size_t>(2 * radius) + 1);
    auto add = [&](double x, double y, double w, double h) {
        rows.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
    };
    for (int i = 0; i < static_cast<int>(radius); ++i) {
        // dy is the height of the row's middle above the corner circle's centre, and inset is how
        // far the circle has drawn in there. With radius 4, the outermost row has dy 3.5 and inset
        // about 2.06; the innermost has dy 0.5 and inset about 0.03.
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

void Renderer::plate(const Rect& r, double radius, Colour fillColour, Colour border, double thickness, double alpha) {
    fillRounded(r, radius, border, alpha);
    // The border is what stays uncovered of the first plate, so this one has to come second.
    // Taking the thickness off the radius too keeps the rim even round the corners.
    fillRounded({r.x + thickness, r.y + thickness, r.w - 2 * thickness, r.h - 2 * thickness}, radius - thickness,
                fillColour, alpha);
}

void Renderer::fillCircle(double cx, double cy, double radius, Colour c, double alpha) {
    fillRounded({cx - radius, cy - radius, 2 * radius, 2 * radius}, radius, c, alpha);
}

void Renderer::line(double x0, double y0, double x1, double y1, double thickness, Colour c, double alpha) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // A line without length has no direction, and the next step would divide by zero.
    if (len <= 0 || alpha <= 0) return;
    // Half the thickness, at right angles to the line: from (0, 0) to (10, 0) with thickness 2 the
    // corners lie 1 above and 1 below. The two triangles then share the quad's diagonal.
    double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    SDL_Color col{c.r, c.g, c.b, alphaByte(c, alpha)};
    auto v = [&](double x, double y) { return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, col, {0, 0}}; };
    SDL_Vertex quad[6] = {v(x0 + nx, y0 + ny), v(x1 + nx, y1 + ny), v(x1 - nx, y1 - ny),
                          v(x0 + nx, y0 + ny), v(x1 - nx, y1 - ny), v(x0 - nx, y0 - ny)};
    SDL_SetRenderDrawBlendMode(target, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target, nullptr, quad, 6, nullptr, 0);
}

void Renderer::outline(const Rect& r, double t, Colour c, double alpha, bool dashed) {
    if (alpha <= 0 || r.empty()) return;
    if (!dashed) {
        fill({r.x, r.y, r.w, t}, c, alpha);
        fill({r.x, r.y + r.h - t, r.w, t}, c, alpha);
        // The sides fit between the top and bottom strips, so a see-through outline is not painted
        // twice at its corners.
        fill({r.x, r.y + t, t, r.h - 2 * t}, c, alpha);
        fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c, alpha);
        return;
    }
    // Dashes and gaps are equally long: 6 pixels each for a thickness of 2, and never under 4.
    double dash = std::max(4.0, 3 * t);
    for (double x = r.x; x < r.x + r.w; x += 2 * dash) {
        // The last dash is cut at the edge: with a width of 15 and dashes of 6, the one starting
        // at 12 is 3 long.
        double w = std::min(dash, r.x + r.w - x);
        fill({x, r.y, w, t}, c, alpha);
        fill({x, r.y + r.h - t, w, t}, c, alpha);
    }
    for (double y = r.y; y < r.y + r.h; y += 2 * dash) {
        double h = std::min(dash, r.y + r.h - y);
        fill({r.x, y, t, h}, c, alpha);
        fill({r.x + r.w - t, y, t, h}, c, alpha);
    }
}

void Renderer::drawLabel(const Shape& s, Colour colour, double alpha, bool plate) {
    if (s.labelBox.empty() || s.label.empty()) return;
    const Rect& b = s.labelBox;
    double wrap = s.wraps ? s.box.w : 0;
    if (plate || !inside(b, s.box)) {  // a label moved off its shape gets a plate, so it reads over anything
        // Sideways the plate gets the full padding, above and below half of it: a 20 pixel font
        // gives 4 and 2.
        double pad = std::max(2.0, s.fontPixels * 0.2);
        fillRounded({b.x - pad, b.y - pad / 2, b.w + 2 * pad, b.h + pad}, pad, palette::paper, alpha * 0.85);
        // A light colour was chosen for the shape beneath; on the paper plate the label is written
        // in ink instead.
        if (colour.r > 200 && colour.g > 200 && colour.b > 200) colour = palette::ink;
    }
    text.draw(s.label, s.fontPixels, wrap, boldText(s.role), b.x, b.y, colour, alpha);
}

void Renderer::drawShape(const Shape& s, const DrawExtras& extras) {
    const Rect& b = s.box;
    // Borders, shadows and corners grow with the font: 20 pixels give a unit of 2 and a radius of
    // 8. Fonts of 10 pixels or less share a unit of 1.
    double a = s.alpha, unit = std::max(1.0, s.fontPixels / 10.0), radius = 4 * unit;
    // a role stands for the art, so it shows at the object's opacity; the button's look only lights it up
    double lit = s.down ? 0.35 : s.over ? 0.2 * s.lookAlpha : 0;
    switch (s.role) {
        case Role::Backdrop:
            fill(b, backdropFor(s.object->caption), a);
            drawLabel(s, palette::frame, a * 0.7, false);
            break;
        case Role::Panel:
        case Role::Card:
            fillRounded({b.x + 2 * unit, b.y + 3 * unit, b.w, b.h}, radius * 1.5, palette::shadow, a);
            plate(b, radius * 1.5, s.role == Role::Card ? mixed(palette::paper, palette::button, lit) : palette::paper,
                  palette::frame, std::max(1.0, unit), a);
            drawLabel(s, palette::ink, a, false);
            break;
        case Role::Button: {
            Colour c = s.down ? palette::buttonDown : s.over ? palette::buttonOver : palette::button;
            // Unlike other roles, a button fades as a whole with its look, label included.
            double la = a * s.lookAlpha;
            fillRounded({b.x, b.y + unit, b.w, b.h}, radius, palette::shadow, la);
            fillRounded(b, radius, c, la);
            drawLabel(s, palette::onButton, la, false);
            break;
        }
        case Role::Hotspot:
            fill(b, palette::hotspot, a * (0.12 + lit));
            outline(b, std::max(2.0, unit * 1.5), palette::hotspot, a);
            drawLabel(s, palette::ink, a, true);
            break;
        case Role::Item:
            plate(b, std::min(b.w, b.h) / 2, mixed(palette::item, palette::paper, lit), mixed(palette::item, palette::ink, 0.4),
                  std::max(1.0, unit), a);
            drawLabel(s, palette::ink, a, false);
            break;
        case Role::Slot:
            plate(b, radius, mixed(palette::paper, palette::item, lit), palette::slot, std::max(1.0, unit), a);
            drawLabel(s, palette::ink, a, false);
            break;
        case Role::Target:
            fill(b, palette::target, a * (0.1 + lit));
            outline(b, std::max(2.0, unit * 1.5), palette::target, a, true);
            drawLabel(s, palette::ink, a, true);
            break;
        case Role::Prop:
            outline(b, 1, palette::prop, a * 0.9);
            if (!s.labelBox.empty()) {
                const Rect& l = s.labelBox;
                double pad = std::max(2.0, s.fontPixels * 0.3);
                fillRounded({l.x - pad, l.y - pad / 2, l.w + 2 * pad, l.h + pad}, pad, mixed(palette::prop, palette::paper, lit), a);
            }
            drawLabel(s, palette::ink, a, false);
            break;
        case Role::Indicator: {
            fillRounded(b, b.h / 2, palette::prop, a);
            // A block a quarter of the bar wide slides across in 24 ticks, starting just outside
            // the left edge. In a bar of 100 it is 25 wide and starts at -25 on tick 0, 37.5 on
            // tick 12 and about 94.8 on tick 23.
            double w = b.w / 4, at = (extras.ticks % 24) / 24.0 * (b.w + w) - w;
            // Cut to the bar at both ends; on tick 0 nothing is left to draw.
            double x0 = std::max(b.x, b.x + at), x1 = std::min(b.x + b.w, b.x + at + w);
            if (x1 > x0) fillRounded({x0, b.y, x1 - x0, b.h}, b.h / 2, palette::button, a);
            drawLabel(s, palette::ink, a, false);
            break;
        }
        case Role::Hint: {  // the walkthrough's next step: a ring that pulses once a second around it
            // Runs between 0 and 1 over 24 ticks: 0.5 at tick 0, 1 at tick 6, 0 at tick 18. The
            // ring thus grows by 2 to 6 units while its opacity goes from 0.55 to 1 of the
            // shape's.
            double pulse = 0.5 + 0.5 * std::sin(static_cast<double>(extras.ticks % 24) / 24.0 * 6.283185307);
            double grow = (2 + 4 * pulse) * unit;
            outline({b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow}, 3 * unit, palette::mark,
                    a * (0.55 + 0.45 * pulse));
            drawLabel(s, palette::ink, a, true);
            break;
        }
        case Role::Mark: {
            double r = std::min(b.w, b.h) / 2, cx = b.x + b.w / 2, cy = b.y + b.h / 2;
            fillCircle(cx, cy, r, palette::mark, a);
            if (s.label.empty()) {
                // Without a label the mark shows a cross: for a radius of 20 its arms reach 10
                // pixels out on each axis and are 5 thick.
                double k = r * 0.5, t = std::max(2.0, r * 0.25);
                line(cx - k, cy - k, cx + k, cy + k, t, palette::paper, a);
                line(cx - k, cy + k, cx + k, cy - k, t, palette::paper, a);
            }
            drawLabel(s, palette::paper, a, false);
            break;
        }
        case Role::Caption:
        case Role::Title:
        case Role::Text:
            if (s.tappable) outline(b, 1, palette::frame, a * 0.4);
            drawLabel(s, palette::ink, a, false);
            break;
        case Role::None: break;
    }
}

void Renderer::draw(const Layout& layout, const DrawExtras& extras) {
    SDL_SetRenderDrawColor(target, palette::strip.r, palette::strip.g, palette::strip.b, 255);
    SDL_RenderClear(target);
    fill(layout.design, palette::stage, 1);
    for (const Shape& s : layout.shapes) drawShape(s, extras);
    if (const Rect& f = extras.focusBox; !f.empty()) {
        // At a height of 800 the ring is 3 thick and starts 6 outside the box, which leaves a gap
        // of 3. It is drawn last so that no shape covers it.
        double t = std::max(2.0, layout.height / 400.0 * 1.5);
        outline({f.x - 2 * t, f.y - 2 * t, f.w + 4 * t, f.h + 4 * t}, t, palette::focus, 1);
    }
}

}  // namespace mirlox
