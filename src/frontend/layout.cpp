#include "layout.h"

#include <algorithm>
#include <cmath>

#include "art_book.h"
#include "label_placement.h"
#include "platform/display/button.h"
#include "role_looks.h"
#include "tap_targets.h"
#include "text_fit.h"

namespace mirlox {

Role roleOf(const DisplayObject& object) {
    if (lookOf(object.role).ownLook) return object.role;
    if (ArtBook::isMotion(object.art)) return object.role;  // a view's loop of life: its picture alone
    if (dynamic_cast<const StateButton*>(&object)) return Role::Button;
    if (dynamic_cast<const TextField*>(&object)) return Role::Text;
    if (tappable(object)) return Role::Button;
    if (!object.caption.empty()) return Role::Prop;
    return Role::None;
}

// Seven characters at 10 pixels come to 38.5, rounded up to 39 wide and 12 high. With a wrapWidth
// of 20 they need ceil(38.5 / 20) = 2 lines, so the result is 20 by 24.
std::pair<double, double> roughMeasure(const std::string& text, int pixels, double wrapWidth) {
    double chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;  // code points, not bytes
    double w = chars * pixels * 0.55, lines = 1;
    if (wrapWidth > 0 && w > wrapWidth) {
        lines = std::ceil(w / wrapWidth);
        w = wrapWidth;
    }
    return {std::ceil(w), std::ceil(lines * pixels * 1.2)};
}

namespace {

// A text field answers with its text even when that is empty, while a button without a label falls
// back to its caption.
std::string labelOf(const DisplayObject& object) {
    if (auto* field = dynamic_cast<const TextField*>(&object)) return field->text;
    if (auto* button = dynamic_cast<const StateButton*>(&object); button && !button->label.empty())
        return button->label;
    return object.caption;
}

// Each level is clamped before multiplying, so an alpha above 1 cannot make up for a faded
// ancestor. 0.5 inside 0.5 gives 0.25.
double opacity(const DisplayObject& object) {
    double a = 1;
    for (const DisplayObject* o = &object; o; o = o->parent()) a *= std::clamp(o->alpha, 0.0, 1.0);
    return a;
}

// Only the vertical scale counts, since type is sized by height; the absolute value keeps a
// flipped object's size positive.
double scaleOf(const DisplayObject& object) {
    double s = 1;
    for (const DisplayObject* o = &object; o; o = o->parent()) s *= std::abs(o->scaleY);
    return s;
}

// A heading's or body text's label stands where it is written, whatever it overlaps; so does a plate's title,
// which its plate is made high enough to hold (text_fit.h).
bool fixedLabel(Role role) {
    LabelSpots spots = lookOf(role).labels;
    return spots == LabelSpots::bodyText || spots == LabelSpots::heading || spots == LabelSpots::title;
}

// Where a label may go, best first, for a shape of that role.
std::vector<Rect> spotsFor(const Shape& s, double w, double h) {
    const Rect& b = s.box;
    double cx = b.x + (b.w - w) / 2, cy = b.y + (b.h - h) / 2, gap = labelGap(h);
    Rect centre{cx, cy, w, h}, below{cx, b.y + b.h + gap, w, h}, above{cx, b.y - h - gap, w, h};
    Rect right{b.x + b.w + gap, cy, w, h}, left{b.x - w - gap, cy, w, h};
    switch (lookOf(s.role).labels) {
        case LabelSpots::bodyText:
            return {
                {b.x, b.y, w, h}
            };
        case LabelSpots::heading:
            return {
                {cx, b.y, w, h}
            };
        case LabelSpots::title: {
            Rect top{cx, b.y + gap, w, h};
            return {
                top, {cx, top.y + h + gap, w, h},
                 above
            };
        }
        case LabelSpots::corners:
            return {
                {b.x + gap,           b.y + gap, w, h},
                {b.x + b.w - w - gap, b.y + gap, w, h}
            };
        case LabelSpots::badge:  // a progress mark's disc holds its symbol; the word goes beside it
            if (s.object->caption == "finished" || s.object->caption == "locked")
                return {below, above, right, left};
            return {centre, below, above, right, left};
        case LabelSpots::beside:
            return {right, above, below, left};
        case LabelSpots::quiet:
            return {
                {cx, b.y, w, h},
                below
            };
        case LabelSpots::around:
            return {below, above, right, left};
        case LabelSpots::onIt:
            break;
    }
    return {centre, below, above, right, left};
}

// Where a shape's label goes first, as measured now.
Rect firstSpot(const Shape& s, const TextMeasure& measure) {
    auto [w, h] = measure(s.label, s.fontPixels, s.wraps ? s.box.w : 0, lookOf(s.role).bold);
    return spotsFor(s, w, h).front();
}

// Labels that stand where they are written, made to stand apart at a large text size: a heading that would
// run under a control beside it narrows and wraps, and of two such labels that would stand over each
// other (a heading grown to two lines over the story line under it) the lower one's shape steps down below
// the upper one's, top to bottom, within each overlay and the screen beneath them.
void setFixedLabelsApart(Layout& layout, const TextMeasure& measure) {
    auto& shapes = layout.shapes;
    std::vector<int> layers(shapes.size());  // each overlay's shade begins a layer of its own
    for (std::size_t i = 0, shades = 0; i < shapes.size(); ++i)
        layers[i] = static_cast<int>(shades += shapes[i].role == Role::Shade);
    auto layer = [&](std::size_t i) { return layers[i]; };
    std::vector<std::size_t> fixed;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Shape& s = shapes[i];
        // a heading drawn as its picture stays where its picture goes
        if (s.label.empty() || s.box.empty() || !fixedLabel(s.role) || !s.object->art.empty()) continue;
        fixed.push_back(i);
        if (s.role != Role::Caption) continue;
        for (std::size_t j = 0; j < shapes.size(); ++j) {
            const Rect& c = shapes[j].box;
            if (!shapes[j].tappable || layer(j) != layer(i) || !overlaps(firstSpot(s, measure), c)) continue;
            double mid = s.box.x + s.box.w / 2, gap = labelGap(s.fontPixels);
            double half = std::min(s.box.w / 2, c.x >= mid ? c.x - gap - mid : mid - (c.x + c.w) - gap);
            if (half <= 0) continue;
            s.box = {mid - half, s.box.y, 2 * half, s.box.h};
            fitWords(s, measure,
                     {0, 0, static_cast<double>(layout.width), static_cast<double>(layout.height)});
        }
    }
    std::stable_sort(fixed.begin(), fixed.end(),
                     [&](std::size_t a, std::size_t b) { return shapes[a].box.y < shapes[b].box.y; });
    for (std::size_t k = 0; k < fixed.size(); ++k) {
        Shape& s = shapes[fixed[k]];
        for (std::size_t guard = 0; guard <= k; ++guard) {
            double below = s.box.y;
            Rect mine = firstSpot(s, measure);
            for (std::size_t m = 0; m < k; ++m) {
                const Shape& upper = shapes[fixed[m]];
                if (layer(fixed[m]) == layer(fixed[k]) && overlaps(mine, firstSpot(upper, measure)))
                    below = std::max(below, upper.box.y + upper.box.h + 1);
            }
            if (below == s.box.y) break;
            s.box.y = below;
        }
    }
}

}  // namespace

Layout layOut(Stage& stage, const TextMeasure& measure) {
    Layout layout;
    layout.width = stage.pixelWidth();
    layout.height = stage.pixelHeight();
    double s = designScale(layout.width, layout.height);
    layout.design = {(layout.width - 550 * s) / 2, (layout.height - 400 * s) / 2, 550 * s, 400 * s};
    double minSide = minTapPixels(stage);
    layout.hotspotKey = stage.hotspotKey;
    const double leastText = leastTextPixels(stage, false), leastBody = leastTextPixels(stage, true);
    std::vector<TapTarget> targets = tapTargets(stage);  // drawn where a press reaches them

    std::vector<Rect> laidOut;  // each shape's box before its words were fitted
    for (DisplayObject* o : stage.drawOrder()) {
        if (o == &stage) continue;
        Shape shape;
        shape.role = roleOf(*o);
        bool screenPicture = shape.role == Role::None && !o->art.empty() && o->bounds.empty();
        if (screenPicture) shape.role = Role::Backdrop;  // a screen's own picture, behind all it holds
        shape.alpha = opacity(*o);
        if (shape.role == Role::None || shape.alpha <= 0) continue;  // see-through objects are hit, not drawn
        shape.object = o;
        shape.tappable = tappable(*o);
        shape.label = labelOf(*o);
        shape.box = screenPicture ? layout.design : pixelBox(stage, *o);
        const RoleLook& look = lookOf(shape.role);
        double least = look.readAtLength ? leastBody : leastText;
        // the player's text size multiplies whatever size the text would have, a finger's least included
        const double size = std::max(look.labelSize * scaleOf(*o), std::ceil(least)) * stage.textScale;
        shape.fontPixels = static_cast<int>(std::clamp(std::lround(size), 8L, 160L));
        if (auto* button = dynamic_cast<const StateButton*>(o)) {
            shape.lookAlpha = std::clamp(button->currentLook().alpha, 0.0, 1.0);
            shape.down = button->state == StateButton::State::Down;
            shape.over = button->state == StateButton::State::Over;
        }
        if (shape.box.empty()) {
            if (shape.label.empty()) continue;
            double px = 0, py = 0;
            stage.toStage(*o, px, py);
            auto [w, h] = measure(shape.label, shape.fontPixels, 0, lookOf(shape.role).bold);
            shape.box = {px, py, w, h};
        }
        if (shape.tappable) {
            auto target = std::find_if(targets.begin(), targets.end(),
                                       [o](const TapTarget& t) { return t.object == o; });
            shape.box = target != targets.end() ? target->look : atLeast(shape.box, minSide);
        }
        shape.wraps = lookOf(shape.role).wraps && !o->bounds.empty();
        Rect standsOn{0, 0, static_cast<double>(layout.width), static_cast<double>(layout.height)};
        for (const Shape& under : layout.shapes)  // the last plate drawn beneath that holds it
            if (lookOf(under.role).raised && contains(under.box, shape.box)) standsOn = under.box;
        laidOut.push_back(shape.box);
        fitWords(shape, measure, standsOn);
        layout.shapes.push_back(std::move(shape));
    }
    stepAside(layout.shapes, laidOut,
              {0, 0, static_cast<double>(layout.width), static_cast<double>(layout.height)});

    // Labels: the topmost shapes choose first; a label wholly under a later card or panel is not drawn. The
    // labels above the topmost shade (an open overlay) are placed among themselves, so the screen beneath
    // never pushes an overlay's words off its buttons.
    std::size_t shadeAt = 0;
    for (std::size_t i = 0; i < layout.shapes.size(); ++i)
        if (layout.shapes[i].role == Role::Shade) shadeAt = i;
    setFixedLabelsApart(layout, measure);
    std::vector<LabelRequest> requests[2];  // above the shade, and beneath it
    std::vector<std::size_t> owners[2];
    for (std::size_t i = layout.shapes.size(); i-- > 0;) {
        Shape& shape = layout.shapes[i];
        if (shape.label.empty()) continue;
        auto [w, h] =
            measure(shape.label, shape.fontPixels, shape.wraps ? shape.box.w : 0, lookOf(shape.role).bold);
        auto spots = spotsFor(shape, w, h);
        bool covered = false;
        for (std::size_t j = i + 1; j < layout.shapes.size() && !covered; ++j) {
            const Shape& above = layout.shapes[j];
            if (!lookOf(above.role).raised) continue;
            bool inside = false;
            for (DisplayObject* p = above.object->parent(); p && !inside; p = p->parent())
                inside = p == shape.object;
            const Rect& a = above.box;
            const Rect& r = spots.front();
            covered = !inside && r.x >= a.x && r.y >= a.y && r.x + r.w <= a.x + a.w && r.y + r.h <= a.y + a.h;
        }
        if (covered) continue;
        // a shape that stands across the window's edge (a card scrolled half out) keeps its labels where they
        // are
        const Rect& b = shape.box;
        bool inWindow = b.x >= 0 && b.y >= 0 && b.x + b.w <= layout.width && b.y + b.h <= layout.height;
        const int layer = shadeAt > 0 && i < shadeAt ? 1 : 0;
        requests[layer].push_back({std::move(spots), fixedLabel(shape.role), inWindow});
        owners[layer].push_back(i);
    }
    for (int layer : {0, 1}) {
        auto placed = placeLabels(
            requests[layer], {0, 0, static_cast<double>(layout.width), static_cast<double>(layout.height)});
        for (std::size_t k = 0; k < owners[layer].size(); ++k)
            layout.shapes[owners[layer][k]].labelBox = placed[k];
    }
    return layout;
}

}  // namespace mirlox

namespace mirlox {

std::uint64_t fingerprint(const Layout& layout) {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&](const void* data, std::size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    auto addRect = [&](const Rect& r) {
        double v[4] = {r.x, r.y, r.w, r.h};
        add(v, sizeof v);
    };
    add(&layout.width, sizeof layout.width);
    add(&layout.height, sizeof layout.height);
    add(&layout.hotspotKey, sizeof layout.hotspotKey);
    for (const Shape& s : layout.shapes) {
        add(&s.object, sizeof s.object);
        add(&s.role, sizeof s.role);
        addRect(s.box);
        addRect(s.labelBox);
        double v[2] = {s.alpha, s.lookAlpha};
        add(v, sizeof v);
        bool b[3] = {s.down, s.over, s.wraps};
        add(b, sizeof b);
        add(&s.fontPixels, sizeof s.fontPixels);
        add(s.label.data(), s.label.size());
        add(s.object->caption.data(), s.object->caption.size());
        add(s.object->art.data(), s.object->art.size());
        add(&s.object->ready, sizeof s.object->ready);
    }
    return h;
}

}  // namespace mirlox
