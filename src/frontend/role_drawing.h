#pragma once
// The drawing of a frame on a painter: the quiet backdrop beside the design, then every shown object by its
// role (see look.h), its labels, and the keyboard's focus ring.
#include <cstdint>

#include "art_book.h"
#include "layout.h"
#include "painter.h"

namespace mirlox {

struct DrawExtras {
    Rect focusBox;           // the keyboard's focus, in pixels; drawn as a ring when not empty
    std::int64_t ticks = 0;  // the game clock, for the indicators' moving highlight and the hint's pulse
    const ArtBook* art = nullptr;  // the pictures; none: everything in the plain look
    bool hotspotKey = false;       // every tappable thing also in its plain look, with its label and frame
    Rect window{};  // the whole window in pixels, which a composed view's backdrop fills; drawFrame sets it
    double pointerX = -1,
           pointerY = -1;  // where the pointer is or last touched, in pixels; -1: not in the window
};

// The part of a composed view's picture that fills `window` where `part` fills `design` (pixels both).
Rect widenedPart(const Rect& part, const Rect& design, const Rect& window);

// The stage laid out with the painter's own text measure.
Layout layOut(Stage& stage, Painter& painter);
void drawFrame(Painter& painter, const Layout& layout, const DrawExtras& extras = {});

}  // namespace mirlox
