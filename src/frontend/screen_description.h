#pragma once
// What the screen shows, as one value: its title, the picture behind it, every text drawn with its size and
// line box, and every drawn thing with its path, label, role, picture and boxes. It is read off the frame's
// layout and a pass of the frame's own drawing (drawFrame) on a painter that records what it is asked to
// draw, so it says what the drawing draws. Scripted play's `describe` and `where` answer from it, and so do
// the page's describe() and where().
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "role_drawing.h"

namespace mirlox {

struct DescribedText {
    std::string text;
    int size = 0;      // the font size in pixels
    Rect box;          // its line box: where it is drawn, as large as the text measures
    std::string path;  // the thing it belongs to; empty when it belongs to none
};

struct DescribedThing {
    const DisplayObject* object = nullptr;
    std::string path;  // Stage::pathOf(): unique on the screen, taken by `tap` and `where`
    std::string label;
    Role role = Role::None;
    std::string picture;      // the file drawn for it, within the art folder; empty when it is drawn plain
    Rect box;                 // where it is drawn
    std::optional<Rect> hit;  // where a press reaches it (its tap target); none when no press does
    bool tappable = false;    // a tap on it runs a handler
};

struct ScreenDescription {
    // The largest caption drawn, the first of the largest in drawing order (a scene's caption, a screen's
    // heading, the front card's name), else the largest title (the game's name on the main menu).
    std::string title;
    std::string backdrop;  // the picture drawn behind the view (the first backdrop's); empty when none is
    // The part of the backdrop the view shows, in the picture's own units, where the view shows part of a
    // larger picture; none while it shows the picture whole.
    std::optional<Rect> backdropPart;
    std::vector<DescribedText> texts;    // in drawing order
    std::vector<DescribedThing> things;  // in drawing order

    const DescribedThing* thingOf(const DisplayObject* object) const;
};

// The stage laid out with `measure` (the front end's own text measure) and drawn as drawFrame draws it with
// `extras`.
ScreenDescription describeScreen(Stage& stage, const TextMeasure& measure, const DrawExtras& extras = {});
ScreenDescription describeScreen(Stage& stage, Painter& measuring, const DrawExtras& extras = {});
// Headless, with no font: the text measured roughly (roughMeasure).
ScreenDescription describeScreen(Stage& stage, const DrawExtras& extras = {});

// The `describe` line's object: {"title", "backdrop": {"picture", "part"}, "texts", "things"}, in that order,
// with every box as [x, y, w, h] (a whole number where it is whole) and null for what is not there.
nlohmann::ordered_json toJson(const ScreenDescription& description);

// The drawn box of the thing at `path`, found as `tap` finds it (Stage::findPath); none when no drawn thing
// is there.
std::optional<Rect> drawnBox(Stage& stage, const ScreenDescription& description, std::string_view path);

}  // namespace mirlox
