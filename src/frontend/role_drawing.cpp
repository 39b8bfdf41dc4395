#include "role_drawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "role_looks.h"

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
        // nearly opaque: the words keep 4.5:1 over the darkest picture, a hint's red ring under them too
        p.fillRounded({b.x - pad, b.y - pad / 2, b.w + 2 * pad, b.h + pad}, pad, palette::paper,
                      alpha * 0.92);
        if (colour.r > 200 && colour.g > 200 && colour.b > 200) colour = palette::ink;
    }
    p.drawText(s.label, s.fontPixels, wrap, lookOf(s.role).bold, b.x, b.y, colour, alpha);
}

// An overlay's shade lies under its panel, the next raised plate drawn; that plate when it is opaque.
const Shape* panelOver(const std::vector<Shape>& shapes, std::size_t shade) {
    for (std::size_t j = shade + 1; j < shapes.size(); ++j)
        if (const RoleLook& look = lookOf(shapes[j].role); look.raised)
            return shapes[j].alpha >= 1 && look.tint.a == 255 ? &shapes[j] : nullptr;
    return nullptr;
}

// The radius of a panel's or a card's plate.
double plateRadius(const Shape& s) { return 6 * std::max(1.0, s.fontPixels / 10.0); }

// What a shape's plain look is drawn with.
struct Plain {
    const Shape& s;
    const RoleLook& look;
    double a;       // the object's opacity: a role stands for the art, so it shows at that
    double unit;    // a line's width at the shape's type size
    double radius;  // a plate's corner
    double lit;     // how far the button's look lights it up: pressed, or under the pointer
};

Plain plainOf(const Shape& s) {
    double unit = std::max(1.0, s.fontPixels / 10.0);
    return {s, lookOf(s.role), s.alpha, unit, 4 * unit, s.down ? 0.35 : s.over ? 0.2 * s.lookAlpha : 0};
}

// A panel's or a card's raised plate over its shadow, its caption as a title; a card lights up.
void drawRaised(Painter& p, const Plain& k) {
    const Rect& b = k.s.box;
    shadowUnder(p, {b.x + 2 * k.unit, b.y + 3 * k.unit, b.w, b.h}, k.radius * 1.5, k.a, b, k.look.tint);
    Colour face = k.s.role == Role::Card ? mixed(palette::paper, palette::button, k.lit) : palette::paper;
    plate(p, b, k.radius * 1.5, face, k.look.tint, std::max(1.0, k.unit), k.a);
    drawLabel(p, k.s, k.look.ink, k.a, false);
}

// A button's plate in the colour of its look, over its shadow, at the look's opacity.
void drawButton(Painter& p, const Plain& k) {
    const Shape& s = k.s;
    Colour c = s.down ? palette::buttonDown : s.over ? palette::buttonOver : k.look.tint;
    double la = k.a * s.lookAlpha;
    shadowUnder(p, {s.box.x, s.box.y + k.unit, s.box.w, s.box.h}, k.radius, la, s.box, c);
    p.fillRounded(s.box, k.radius, c, la);
    drawLabel(p, s, k.look.ink, la, false);
}

// A frame in a key colour with a paper rim on both sides of it, so that it shows on a dark scene as on a
// light one.
void rimmedOutline(Painter& p, const Rect& r, double t, Colour c, double alpha, bool dashed = false) {
    double rim = std::max(1.0, t / 2);
    outline(p, {r.x - rim, r.y - rim, r.w + 2 * rim, r.h + 2 * rim}, t + 2 * rim, palette::paper,
            alpha * 0.9);
    outline(p, r, t, c, alpha, dashed);
}

// A way's or a target's area: tinted and framed (a way's frame solid, a target's dashed), its label on a
// plate so it reads over the scene.
void drawArea(Painter& p, const Plain& k, double tintShare, bool dashed) {
    p.fill(k.s.box, k.look.tint, k.a * (tintShare + k.lit));
    rimmedOutline(p, k.s.box, std::max(2.0, k.unit * 1.5), k.look.tint, k.a, dashed);
    drawLabel(p, k.s, k.look.ink, k.a, true);
}

// An item's round gold token, or a slot's box in the strip that lights up gold.
void drawToken(Painter& p, const Plain& k) {
    const Rect& b = k.s.box;
    if (k.s.role == Role::Item)
        plate(p, b, std::min(b.w, b.h) / 2, mixed(k.look.tint, palette::paper, k.lit * 0.5), palette::paper,
              std::max(1.0, k.unit), k.a);
    else
        plate(p, b, k.radius, mixed(palette::paper, palette::item, k.lit), k.look.tint, std::max(1.0, k.unit),
              k.a);
    drawLabel(p, k.s, k.look.ink, k.a, false);
}

// A prop's thin outline and the tag its name stands on.
void drawPropTag(Painter& p, const Plain& k) {
    const Shape& s = k.s;
    outline(p, s.box, 1, k.look.tint, k.a * 0.9);
    if (!s.labelBox.empty()) {
        const Rect& l = s.labelBox;
        double pad = std::max(2.0, s.fontPixels * 0.3);
        p.fillRounded({l.x - pad, l.y - pad / 2, l.w + 2 * pad, l.h + pad}, pad,
                      mixed(k.look.tint, palette::paper, k.lit), k.a);
    }
    drawLabel(p, s, k.look.ink, k.a, false);
}

// Loading or progress: a track with a highlight that runs along it once a second.
void drawIndicator(Painter& p, const Plain& k, std::int64_t ticks) {
    const Rect& b = k.s.box;
    p.fillRounded(b, b.h / 2, k.look.tint, k.a);
    double w = b.w / 4, at = (ticks % 24) / 24.0 * (b.w + w) - w;
    double x0 = std::max(b.x, b.x + at), x1 = std::min(b.x + b.w, b.x + at + w);
    if (x1 > x0) p.fillRounded({x0, b.y, x1 - x0, b.h}, b.h / 2, palette::button, k.a);
    drawLabel(p, k.s, k.look.ink, k.a, k.look.platedLabel);
}

// The walkthrough's next step: a ring that pulses once a second around it.
void drawHintRing(Painter& p, const Plain& k, std::int64_t ticks) {
    const Rect& b = k.s.box;
    double pulse = 0.5 + 0.5 * std::sin(static_cast<double>(ticks % 24) / 24.0 * 6.283185307);
    double grow = (2 + 4 * pulse) * k.unit;
    rimmedOutline(p, {b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow}, 3 * k.unit, k.look.tint,
                  k.a * (0.55 + 0.45 * pulse));
    drawLabel(p, k.s, k.look.ink, k.a, true);
}

// A progress mark with its word beside it, a switch's tick ("on") or cross (no caption), or a badge with its
// caption on it.
void drawBadge(Painter& p, const Plain& k) {
    const Rect& b = k.s.box;
    double r = std::min(b.w, b.h) / 2, cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    const std::string& kind = k.s.object->caption;
    if (kind == "on") {
        drawProgressMark(p, cx, cy, r, true, k.a);
        return;
    }
    if (kind == "finished" || kind == "locked") {
        drawProgressMark(p, cx, cy, r, kind == "finished", k.a);
        drawLabel(p, k.s, palette::ink, k.a, true);
        return;
    }
    fillCircle(p, cx, cy, r, k.look.tint, k.a);
    if (k.s.label.empty()) {
        double c = r * 0.5, t = std::max(2.0, r * 0.25);
        p.line(cx - c, cy - c, cx + c, cy + c, t, palette::paper, k.a);
        p.line(cx - c, cy + c, cx + c, cy - c, t, palette::paper, k.a);
    }
    drawLabel(p, k.s, k.look.ink, k.a, false);
}

// An overlay's shade over the window; what `cover`, its opaque panel drawn next, hides may be left out.
void drawShade(Painter& p, const Plain& k, const Shape* cover) {
    if (cover)
        p.fillUnder(k.s.box, k.look.tint, k.a, cover->box, plateRadius(*cover));
    else
        p.fill(k.s.box, k.look.tint, k.a);
}

// `cover`: an opaque panel drawn later over this shape, or null.
void drawPlain(Painter& p, const Shape& s, const DrawExtras& extras, const Shape* cover = nullptr) {
    const Plain k = plainOf(s);
    const Rect& b = s.box;
    switch (s.role) {
        case Role::Backdrop:
            p.fill(b, backdropFor(s.object->caption), k.a);
            drawLabel(p, s, k.look.ink, k.a * 0.7, false);
            break;
        case Role::Panel:
        case Role::Card:
            drawRaised(p, k);
            break;
        case Role::Button:
            drawButton(p, k);
            break;
        case Role::Hotspot:
            drawArea(p, k, 0.12, false);
            break;
        case Role::Target:
            drawArea(p, k, 0.1, true);
            break;
        case Role::Item:
        case Role::Slot:
            drawToken(p, k);
            break;
        case Role::Prop:
            drawPropTag(p, k);
            break;
        case Role::Indicator:
            drawIndicator(p, k, extras.ticks);
            break;
        case Role::Hint:
            drawHintRing(p, k, extras.ticks);
            break;
        case Role::Mark:
            drawBadge(p, k);
            break;
        case Role::Shade:
            drawShade(p, k, cover);
            break;
        case Role::Unavailable:
            p.fillRounded(b, k.radius, k.look.tint, k.a);
            drawLabel(p, s, k.look.ink, k.a, false);
            break;
        case Role::Advice:
            drawLabel(p, s, k.look.ink, k.a, k.look.platedLabel);
            break;
        case Role::Caption:
        case Role::Title:
        case Role::Text:
            if (s.tappable) outline(p, b, 1, k.look.tint, k.a * 0.4);
            drawLabel(p, s, k.look.ink, k.a, k.look.platedLabel);
            break;
        case Role::None:  // no look of their own: the layout draws their objects by what they are
        case Role::Achievement:
        case Role::Animation:
        case Role::Decoration:
            break;
    }
}

Rect inset(const Rect& r, double by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

Rect squareIn(const Rect& r) {
    double side = std::min(r.w, r.h);
    return {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
}

// A composed view's backdrop over the whole window: the part fills the design's box, and the bands beside it
// show the place going on at the same scale.
bool drawViewBackdrop(Painter& p, const std::string& file, const Rect& part, const Shape& s,
                      const Rect& window) {
    const Rect& design = s.box;
    if (design.empty()) return false;
    Rect all = window.empty() ? design : window;
    return p.drawPicturePart(file, widenedPart(part, design, all), all, s.alpha);
}

// A screen's own picture (made for the 550 by 400 design) with the bands beside the design: the picture
// enlarged to cover the whole window behind a veil of the stage's ground, so the screen goes on to its edges
// and the design stands out.
bool drawScreenPicture(Painter& p, const std::string& file, const Shape& s, const Rect& window) {
    const Rect& design = s.box;
    if (window.empty() || design.empty() || (design.w >= window.w && design.h >= window.h))
        return p.drawPicture(file, design, s.alpha, true);
    constexpr double w = 550, h = 400;  // the picture's own units, the design's
    Rect cover = window.w * h > window.h * w
                     ? Rect{0, (h - w * window.h / window.w) / 2, w, w * window.h / window.w}
                     : Rect{(w - h * window.w / window.h) / 2, 0, h * window.w / window.h, h};
    if (!p.drawPicturePart(file, cover, window, s.alpha)) return false;
    auto veil = [&](double x0, double y0, double x1, double y1) {
        if (x1 > x0 && y1 > y0) p.fill({x0, y0, x1 - x0, y1 - y0}, palette::stage, s.alpha * 0.6);
    };
    const double right = design.x + design.w, bottom = design.y + design.h;
    veil(window.x, window.y, design.x, window.y + window.h);
    veil(right, window.y, window.x + window.w, window.y + window.h);
    veil(design.x, window.y, right, design.y);
    veil(design.x, bottom, right, window.y + window.h);
    return p.drawPicture(file, design, s.alpha, true);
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
            if (s.object->ready && !ring.empty()) {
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
            if (s.role == Role::Backdrop) {
                if (std::optional<Rect> part = ArtBook::partOf(s.object->art))
                    return drawViewBackdrop(p, file, *part, s, extras.window);
                if (s.object->role == Role::None) return drawScreenPicture(p, file, s, extras.window);
            }
            if (s.role == Role::Title) {
                Rect r = b;
                if (r.empty() && !s.labelBox.empty()) r = s.labelBox;
                return p.drawPicture(file, r, a, false);
            }
            return p.drawPicture(file, b, a, s.role == Role::Backdrop);  // a backdrop covers its area
    }
}

// A composed way's arrow beside its sign, pointing where the way goes; "ahead" points into the picture.
void drawSignArrow(Painter& p, const Shape& s, std::string_view toward) {
    const Rect& b = s.box;
    double r = std::max(4.0, std::min(b.w, b.h) * 0.16), t = std::max(2.0, r * 0.45);
    double cx = b.x + b.w - r, cy = b.y + r, dx = 0, dy = 0;
    if (toward == "left") dx = -1;
    if (toward == "right") dx = 1;
    if (toward == "up" || toward == "ahead") dy = -1;
    if (toward == "down") dy = 1;
    if (dx == 0 && dy == 0) return;
    fillCircle(p, cx, cy, r * 1.3, palette::paper, s.alpha);
    double tipX = cx + dx * r, tipY = cy + dy * r;
    p.line(cx - dx * r, cy - dy * r, tipX, tipY, t, palette::ink, s.alpha);
    p.line(tipX, tipY, tipX - dx * r * 0.7 + dy * r * 0.7, tipY - dy * r * 0.7 + dx * r * 0.7, t,
           palette::ink, s.alpha);
    p.line(tipX, tipY, tipX - dx * r * 0.7 - dy * r * 0.7, tipY - dy * r * 0.7 - dx * r * 0.7, t,
           palette::ink, s.alpha);
}

void drawShape(Painter& p, const Shape& s, const DrawExtras& extras, const Shape* cover) {
    bool pictured = extras.art && !s.object->art.empty() && drawArt(p, s, extras);
    if (std::string_view toward = ArtBook::signToward(s.object->art); pictured && !toward.empty()) {
        // a way's sign says where it leads on every screen: its arrow, and its destination's words
        drawSignArrow(p, s, toward);
        if (!extras.hotspotKey) {
            drawLabel(p, s, palette::ink, s.alpha, true);
            return;
        }
    }
    if (!pictured && s.object->role == Role::None && s.role == Role::Backdrop)
        return;  // a screen's picture only
    const RoleLook& look = lookOf(s.role);
    if (!pictured || (extras.hotspotKey && s.tappable && !look.keepsPicture)) {
        drawPlain(p, s, extras, cover);
        return;
    }
    // a picture says its name where the pointer rests on it, or where it was touched: a held item read by a
    // tap
    if (!look.namedByPointer || !s.box.contains(extras.pointerX, extras.pointerY) || s.labelBox.empty())
        return;
    Shape above = s;  // the name goes just above the picture, clear of it
    above.labelBox.x = s.box.x + (s.box.w - s.labelBox.w) / 2;
    above.labelBox.y = s.box.y - s.labelBox.h - std::max(3.0, s.fontPixels * 0.4);
    if (above.labelBox.x < 0) above.labelBox.x = 0;
    if (above.labelBox.y < 0) above.labelBox = s.labelBox;
    drawLabel(p, above, palette::ink, s.alpha, true);
}

}  // namespace

Rect widenedPart(const Rect& part, const Rect& design, const Rect& window) {
    const double perX = part.w / design.w, perY = part.h / design.h;  // the picture's units to a pixel
    return {part.x + (window.x - design.x) * perX, part.y + (window.y - design.y) * perY, window.w * perX,
            window.h * perY};
}

Layout layOut(Stage& stage, Painter& painter) {
    return layOut(stage, [&painter](const std::string& t, int px, double wrap, bool bold) {
        return painter.measureText(t, px, wrap, bold);
    });
}

void drawFrame(Painter& p, const Layout& layout, const DrawExtras& given) {
    DrawExtras extras = given;
    extras.window = {0, 0, static_cast<double>(layout.width), static_cast<double>(layout.height)};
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
