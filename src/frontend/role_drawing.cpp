#include "role_drawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mirlox {

namespace {

Colour mixed(Colour a, Colour b, double t) {
    auto m = [&](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), a.a};
}

Colour backdropFor(const std::string& caption) {
    std::size_t h = 0;
    for (unsigned char c : caption) h = h * 31 + c;
    return palette::backdrops[h % std::size(palette::backdrops)];
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void plate(Painter& p, const Rect& r, double radius, Colour fillColour, Colour border, double thickness,
           double alpha) {
    p.fillRounded(r, radius, border, alpha);
    p.fillRounded({r.x + thickness, r.y + thickness, r.w - 2 * thickness, r.h - 2 * thickness},
                  radius - thickness, fillColour, alpha);
}

// A shadow and the plate over it; where the plate is opaque the painter may leave out what it hides.
void shadowUnder(Painter& p, const Rect& shadow, double radius, double alpha, const Rect& plate,
                 Colour plateColour) {
    if (alpha >= 1 && plateColour.a == 255)
        p.fillRoundedUnder(shadow, radius, palette::shadow, alpha, plate, radius);
    else
        p.fillRounded(shadow, radius, palette::shadow, alpha);
}

void fillCircle(Painter& p, double cx, double cy, double radius, Colour c, double alpha) {
    p.fillRounded({cx - radius, cy - radius, 2 * radius, 2 * radius}, radius, c, alpha);
}

void outline(Painter& p, const Rect& r, double t, Colour c, double alpha, bool dashed = false) {
    if (alpha <= 0 || r.empty()) return;
    if (!dashed) {
        p.fill({r.x, r.y, r.w, t}, c, alpha);
        p.fill({r.x, r.y + r.h - t, r.w, t}, c, alpha);
        p.fill({r.x, r.y + t, t, r.h - 2 * t}, c, alpha);
        p.fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c, alpha);
        return;
    }
    double dash = std::max(4.0, 3 * t);
    for (double x = r.x; x < r.x + r.w; x += 2 * dash) {
        double w = std::min(dash, r.x + r.w - x);
        p.fill({x, r.y, w, t}, c, alpha);
        p.fill({x, r.y + r.h - t, w, t}, c, alpha);
    }
    for (double y = r.y; y < r.y + r.h; y += 2 * dash) {
        double h = std::min(dash, r.y + r.h - y);
        p.fill({r.x, y, t, h}, c, alpha);
        p.fill({r.x + r.w - t, y, t, h}, c, alpha);
    }
}

// A card's progress: a green disc with a tick for a finished episode, a grey one with a padlock for a closed
// one.
void drawProgressMark(Painter& p, double cx, double cy, double r, bool finished, double a) {
    fillCircle(p, cx, cy, r, palette::paper, a);
    fillCircle(p, cx, cy, r * 0.9, finished ? palette::finished : palette::locked, a);
    double t = std::max(2.0, r * 0.18);
    if (finished) {
        p.line(cx - r * 0.45, cy + r * 0.02, cx - r * 0.12, cy + r * 0.35, t, palette::paper, a);
        p.line(cx - r * 0.12, cy + r * 0.35, cx + r * 0.48, cy - r * 0.35, t, palette::paper, a);
        return;
    }
    // the shackle above, the body below with its keyhole
    outline(p, {cx - r * 0.28, cy - r * 0.55, r * 0.56, r * 0.6}, std::max(1.5, r * 0.12), palette::paper, a);
    p.fillRounded({cx - r * 0.45, cy - r * 0.1, r * 0.9, r * 0.65}, r * 0.1, palette::paper, a);
    fillCircle(p, cx, cy + r * 0.18, r * 0.1, palette::locked, a);
}

void drawLabel(Painter& p, const Shape& s, Colour colour, double alpha, bool onPlate) {
    if (s.labelBox.empty() || s.label.empty()) return;
    const Rect& b = s.labelBox;
    double wrap = s.wraps ? s.box.w : 0;
    if (onPlate ||
        !inside(b, s.box)) {  // a label moved off its shape gets a plate, so it reads over anything
        double pad = std::max(2.0, s.fontPixels * 0.2);
        p.fillRounded({b.x - pad, b.y - pad / 2, b.w + 2 * pad, b.h + pad}, pad, palette::paper,
                      alpha * 0.85);
        if (colour.r > 200 && colour.g > 200 && colour.b > 200) colour = palette::ink;
    }
    p.drawText(s.label, s.fontPixels, wrap, boldText(s.role), b.x, b.y, colour, alpha);
}

// An overlay's shade lies under its panel, the next panel drawn; that panel when its plate is opaque.
const Shape* panelOver(const std::vector<Shape>& shapes, std::size_t shade) {
    for (std::size_t j = shade + 1; j < shapes.size(); ++j)
        if (shapes[j].role == Role::Panel || shapes[j].role == Role::Card)
            return shapes[j].alpha >= 1 && palette::frame.a == 255 ? &shapes[j] : nullptr;
    return nullptr;
}

// The radius of a panel's or a card's plate.
double plateRadius(const Shape& s) { return 6 * std::max(1.0, s.fontPixels / 10.0); }

// `cover`: an opaque panel drawn later over this shape, or null.
void drawPlain(Painter& p, const Shape& s, const DrawExtras& extras, const Shape* cover = nullptr) {
    const Rect& b = s.box;
    double a = s.alpha, unit = std::max(1.0, s.fontPixels / 10.0), radius = 4 * unit;
    // a role stands for the art, so it shows at the object's opacity; the button's look only lights it up
    double lit = s.down ? 0.35 : s.over ? 0.2 * s.lookAlpha : 0;
    switch (s.role) {
        case Role::Backdrop:
            p.fill(b, backdropFor(s.object->caption), a);
            drawLabel(p, s, palette::frame, a * 0.7, false);
            break;
        case Role::Panel:
        case Role::Card:
            shadowUnder(p, {b.x + 2 * unit, b.y + 3 * unit, b.w, b.h}, radius * 1.5, a, b, palette::frame);
            plate(p, b, radius * 1.5,
                  s.role == Role::Card ? mixed(palette::paper, palette::button, lit) : palette::paper,
                  palette::frame, std::max(1.0, unit), a);
            drawLabel(p, s, palette::ink, a, false);
            break;
        case Role::Button: {
            Colour c = s.down ? palette::buttonDown : s.over ? palette::buttonOver : palette::button;
            double la = a * s.lookAlpha;
            shadowUnder(p, {b.x, b.y + unit, b.w, b.h}, radius, la, b, c);
            p.fillRounded(b, radius, c, la);
            drawLabel(p, s, palette::onButton, la, false);
            break;
        }
        case Role::Hotspot:
            p.fill(b, palette::hotspot, a * (0.12 + lit));
            outline(p, b, std::max(2.0, unit * 1.5), palette::hotspot, a);
            drawLabel(p, s, palette::ink, a, true);
            break;
        case Role::Item:
            plate(p, b, std::min(b.w, b.h) / 2, mixed(palette::item, palette::paper, lit),
                  mixed(palette::item, palette::ink, 0.4), std::max(1.0, unit), a);
            drawLabel(p, s, palette::ink, a, false);
            break;
        case Role::Slot:
            plate(p, b, radius, mixed(palette::paper, palette::item, lit), palette::slot, std::max(1.0, unit),
                  a);
            drawLabel(p, s, palette::ink, a, false);
            break;
        case Role::Target:
            p.fill(b, palette::target, a * (0.1 + lit));
            outline(p, b, std::max(2.0, unit * 1.5), palette::target, a, true);
            drawLabel(p, s, palette::ink, a, true);
            break;
        case Role::Prop:
            outline(p, b, 1, palette::prop, a * 0.9);
            if (!s.labelBox.empty()) {
                const Rect& l = s.labelBox;
                double pad = std::max(2.0, s.fontPixels * 0.3);
                p.fillRounded({l.x - pad, l.y - pad / 2, l.w + 2 * pad, l.h + pad}, pad,
                              mixed(palette::prop, palette::paper, lit), a);
            }
            drawLabel(p, s, palette::ink, a, false);
            break;
        case Role::Indicator: {
            p.fillRounded(b, b.h / 2, palette::prop, a);
            double w = b.w / 4, at = (extras.ticks % 24) / 24.0 * (b.w + w) - w;
            double x0 = std::max(b.x, b.x + at), x1 = std::min(b.x + b.w, b.x + at + w);
            if (x1 > x0) p.fillRounded({x0, b.y, x1 - x0, b.h}, b.h / 2, palette::button, a);
            drawLabel(p, s, palette::ink, a, false);
            break;
        }
        case Role::Hint: {  // the walkthrough's next step: a ring that pulses once a second around it
            double pulse = 0.5 + 0.5 * std::sin(static_cast<double>(extras.ticks % 24) / 24.0 * 6.283185307);
            double grow = (2 + 4 * pulse) * unit;
            outline(p, {b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow}, 3 * unit, palette::mark,
                    a * (0.55 + 0.45 * pulse));
            drawLabel(p, s, palette::ink, a, true);
            break;
        }
        case Role::Mark: {
            double r = std::min(b.w, b.h) / 2, cx = b.x + b.w / 2, cy = b.y + b.h / 2;
            const std::string& kind = s.object->caption;
            if (kind == "finished" || kind == "locked") {
                drawProgressMark(p, cx, cy, r, kind == "finished", a);
                drawLabel(p, s, palette::ink, a, true);
                break;
            }
            fillCircle(p, cx, cy, r, palette::mark, a);
            if (s.label.empty()) {
                double k = r * 0.5, t = std::max(2.0, r * 0.25);
                p.line(cx - k, cy - k, cx + k, cy + k, t, palette::paper, a);
                p.line(cx - k, cy + k, cx + k, cy - k, t, palette::paper, a);
            }
            drawLabel(p, s, palette::paper, a, false);
            break;
        }
        case Role::Shade:
            if (cover)
                p.fillUnder(b, palette::shade, a, cover->box, plateRadius(*cover));
            else
                p.fill(b, palette::shade, a);
            break;
        case Role::Unavailable:
            p.fillRounded(b, radius, palette::unavailable, a);
            drawLabel(p, s, palette::onUnavailable, a, false);
            break;
        case Role::Advice:
            drawLabel(p, s, palette::frame, a * 0.75, false);
            break;
        case Role::Caption:
        case Role::Title:
        case Role::Text:
            if (s.tappable) outline(p, b, 1, palette::frame, a * 0.4);
            drawLabel(p, s, palette::ink, a, false);
            break;
        case Role::None:
            break;
    }
}

Rect inset(const Rect& r, double by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

Rect squareIn(const Rect& r) {
    double side = std::min(r.w, r.h);
    return {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
}

// The object's picture, with what goes around it; false when it has none that draws, for the plain look.
bool drawArt(Painter& p, const Shape& s, const DrawExtras& extras) {
    std::string file = extras.art->fileFor(s.object->art);
    if (file.empty()) return false;
    const Rect& b = s.box;
    double a = s.alpha;
    switch (s.role) {
        case Role::Card: {
            drawPlain(p, s, extras);  // the card's face and title, the picture under the title
            double top = s.labelBox.empty() ? b.y : s.labelBox.y + s.labelBox.h;
            double pad = std::max(2.0, b.w * 0.04);
            Rect picture{b.x + pad, top + pad, b.w - 2 * pad, b.y + b.h - top - 2 * pad};
            if (!picture.empty()) p.drawPicture(file, picture, a, true);
            return true;
        }
        case Role::Panel:
            if (!p.drawPicture(file, b, a, true)) return false;
            drawLabel(p, s, palette::ink, a, true);  // on a plate: the title may stand on the board's frame
            return true;
        case Role::Mark:
            if (!p.drawPicture(file, squareIn(b), a, false)) return false;
            if (!s.labelBox.empty() && !inside(s.labelBox, b)) drawLabel(p, s, palette::ink, a, true);
            return true;
        case Role::Slot: {
            std::string cell = extras.art->fileFor(PictureKey::stripCell);
            Rect square = squareIn(b);
            if (!cell.empty()) p.drawPicture(cell, square, a, false);
            return p.drawPicture(file, inset(square, square.w * 0.12), a, false);
        }
        case Role::Target: {
            if (!p.drawPicture(file, squareIn(b), a, false)) return false;
            // the ring says the item in hand goes here
            std::string ring = extras.art->fileFor(PictureKey::targetRing);
            if (s.object->caption.starts_with("Use the ") && !ring.empty()) {
                Rect square = squareIn(b);
                p.drawPicture(ring, inset(square, -square.w * 0.15), a, false);
            }
            return true;
        }
        case Role::Hotspot:
        case Role::Item:
        case Role::Prop:
            return p.drawPicture(file, squareIn(b), a, false);
        default:
            if (s.role == Role::Title) {
                Rect r = b;
                if (r.empty() && !s.labelBox.empty()) r = s.labelBox;
                return p.drawPicture(file, r, a, false);
            }
            return p.drawPicture(file, b, a, s.role == Role::Backdrop);  // a backdrop covers its area
    }
}

void drawShape(Painter& p, const Shape& s, const DrawExtras& extras, const Shape* cover) {
    bool pictured = extras.art && !s.object->art.empty() && drawArt(p, s, extras);
    if (!pictured && s.object->role.empty() && s.role == Role::Backdrop) return;  // a screen's picture only
    if (!pictured || (extras.hotspotKey && s.tappable && s.role != Role::Card && s.role != Role::Button)) {
        drawPlain(p, s, extras, cover);
        return;
    }
    // a picture says its name where the pointer rests on it, or where it was touched: a held item read by a
    // tap
    bool named = s.role == Role::Slot || s.role == Role::Item || s.role == Role::Prop ||
                 s.role == Role::Target || s.role == Role::Hotspot;
    if (!named || !s.box.contains(extras.pointerX, extras.pointerY) || s.labelBox.empty()) return;
    Shape above = s;  // the name goes just above the picture, clear of it
    above.labelBox.x = s.box.x + (s.box.w - s.labelBox.w) / 2;
    above.labelBox.y = s.box.y - s.labelBox.h - std::max(3.0, s.fontPixels * 0.4);
    if (above.labelBox.x < 0) above.labelBox.x = 0;
    if (above.labelBox.y < 0) above.labelBox = s.labelBox;
    drawLabel(p, above, palette::ink, s.alpha, true);
}

}  // namespace

Layout layOut(Stage& stage, Painter& painter) {
    return layOut(stage, [&painter](const std::string& t, int px, double wrap, bool bold) {
        return painter.measureText(t, px, wrap, bold);
    });
}

void drawFrame(Painter& p, const Layout& layout, const DrawExtras& given) {
    DrawExtras extras = given;
    extras.hotspotKey =
        extras.hotspotKey || layout.hotspotKey;  // held on the keyboard, or asked for in the options
    // The bands beside (or above and below) the design belong to the screen: they have its ground too.
    p.clear(palette::stage);
    const auto& shapes = layout.shapes;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        p.drawing(&shapes[i]);
        drawShape(p, shapes[i], extras, shapes[i].role == Role::Shade ? panelOver(shapes, i) : nullptr);
    }
    p.drawing(nullptr);
    if (const Rect& f = extras.focusBox; !f.empty()) {
        double t = std::max(2.0, layout.design.h / 400.0 * 1.5);
        // dark rims on both sides of the bright ring: it shows on every colour of the look, orange included
        outline(p, {f.x - 3 * t, f.y - 3 * t, f.w + 6 * t, f.h + 6 * t}, t, palette::ink, 1);
        outline(p, {f.x - t, f.y - t, f.w + 2 * t, f.h + 2 * t}, t, palette::ink, 1);
        outline(p, {f.x - 2 * t, f.y - 2 * t, f.w + 4 * t, f.h + 4 * t}, t, palette::focus, 1);
    }
}

}  // namespace mirlox
