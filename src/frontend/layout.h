#pragma once
// What a frame shows, worked out from the display list before anything is drawn: one shape per drawn object
// in drawing order, in pixels, with its label placed clear of every other label.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "look.h"
#include "platform/display/stage.h"

namespace mirlox {

struct Shape {
    DisplayObject* object = nullptr;
    Role role = Role::None;
    Rect box;              // where the shape is drawn, in pixels; tap targets are at least the minimum size
    double alpha = 1;      // the object's opacity through its ancestors
    double lookAlpha = 1;  // a state button's current look; 1 for everything else
    bool tappable = false;
    bool down = false, over = false;  // a state button's look
    std::string label;  // the text drawn with it (a text field's text, a button's label, a caption)
    Rect labelBox;      // where the label goes; empty when it has none
    int fontPixels = 0;
    bool wraps = false;  // body text broken into lines within its box
};

struct Layout {
    int width = 0, height = 0;  // the stage in pixels
    Rect design;                // where the 550 by 400 design stands, for the backdrop beside it
    std::vector<Shape> shapes;  // bottom first
    bool hotspotKey = false;    // the stage asks for the hotspot key
};

// Width and height in pixels of `text` at `pixels` size; `wrapWidth` > 0 breaks it into lines that wide.
using TextMeasure = std::function<std::pair<double, double>(const std::string& text, int pixels,
                                                            double wrapWidth, bool bold)>;
// A rough measure for drawing without a font: about half the size per character.
std::pair<double, double> roughMeasure(const std::string& text, int pixels, double wrapWidth);

// The role the object is drawn by: its own, or, where that has no look of its own, what the object is.
Role roleOf(const DisplayObject& object);
Layout layOut(Stage& stage, const TextMeasure& measure);

}  // namespace mirlox

namespace mirlox {
// A digest of everything a layout would draw: two layouts with the same digest draw the same picture.
std::uint64_t fingerprint(const Layout& layout);
}  // namespace mirlox
