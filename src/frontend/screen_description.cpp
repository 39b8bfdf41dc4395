/*
 * Turns one frame of the stage into a value and into JSON by drawing it for real on a painter that
 * only takes notes. The describeScreen overloads that take a painter or no measure supply a text
 * measure to the main one, which lays the stage out, runs drawFrame on the recorder, then walks
 * the shapes in drawing order to build things, texts, backdrop and title. The recorder, the path
 * list and the layout share one index per shape, so the drawing must be given the same layout the
 * recorder was built on.
 */
#include "screen_description.h"

#include <cmath>

#include "tap_targets.h"

namespace mirlox {

namespace {

// A painter that draws nothing: it notes, shape by shape, what the frame's drawing asks it to draw. Every
// picture counts as drawn, as the front ends' own look-ahead of a frame's pictures takes them.
class RecordingPainter : public Painter {
  public:
    struct Text {
        const Shape* shape;
        std::string text;
        int pixels;
        Rect box;
    };
    struct Drawn {
        bool anything = false;
        std::vector<std::string> pictures;
    };

    // Keeps references to the layout and the measure, so both must outlive the recorder; the notes
    // start with one blank entry per shape.
    RecordingPainter(const Layout& layout, const TextMeasure& measure)
        : layout(layout), measure(measure), drawn(layout.shapes.size()) {}

    std::vector<Text> texts;
    const Drawn& of(std::size_t shape) const { return drawn[shape]; }

    // Later calls are credited to this shape until the next one is set; with null they are
    // credited to none.
    void drawing(const Shape* shape) override { current = shape; }
    void clear(Colour) override {}
    void fill(const Rect& box, Colour colour, double alpha) override { note(!box.empty(), colour, alpha); }
    void fillRounded(const Rect& box, double, Colour colour, double alpha) override {
        note(!box.empty(), colour, alpha);
    }
    void line(double x0, double y0, double x1, double y1, double thickness, Colour colour,
              double alpha) override {
        note(thickness > 0 && (x0 != x1 || y0 != y1), colour, alpha);
    }
    std::pair<double, double> measureText(const std::string& text, int pixels, double wrapWidth,
                                          bool bold) override {
        return measure(text, pixels, wrapWidth, bold);
    }
    void drawText(const std::string& text, int pixels, double wrapWidth, bool bold, double x, double y,
                  Colour colour, double alpha) override {
        // The order matters: empty text returns before note() runs, so it doesn't mark its shape
        // as drawn.
        if (text.empty() || !note(true, colour, alpha)) return;
        auto [w, h] = measure(text, pixels, wrapWidth, bold);
        Rect box{x, y, w, h};
        texts.push_back(Text{current, text, pixels, box});
    }
    bool drawPicture(const std::string& file, const Rect& box, double alpha, bool) override {
        // note() returns true only when index() lies within the list, which is what makes the
        // indexing here valid.
        if (note(!box.empty(), palette::paper, alpha)) drawn[index()].pictures.push_back(file);
        return true;
    }
    bool drawPicturePart(const std::string& file, const Rect&, const Rect& box, double alpha) override {
        return drawPicture(file, box, alpha, true);
    }

  private:
    // Works by pointer distance, so the current shape must be an element of layout.shapes. With no
    // shape it gives drawn.size(), one past the end, which note() refuses.
    std::size_t index() const {
        return current ? static_cast<std::size_t>(current - layout.shapes.data()) : drawn.size();
    }
    // Whether the call shows anything; if it does, its shape is drawn.
    bool note(bool hasArea, Colour colour, double alpha) {
        bool shows = hasArea && alpha > 0 && colour.a > 0;
        if (shows && index() < drawn.size()) drawn[index()].anything = true;
        return shows && index() < drawn.size();
    }

    const Layout& layout;
    const TextMeasure& measure;
    std::vector<Drawn> drawn;
    const Shape* current = nullptr;
};

// ScreenDescription::title; a heading drawn as its picture is read by its label all the same.
std::string titleOf(const Layout& layout, const RecordingPainter& recorder) {
    // Any drawn caption beats every title, whatever their sizes. The strict comparison keeps the
    // earlier of equals: captions of 20, 28 and 28 pixels give the second.
    for (Role heading : {Role::Caption, Role::Title}) {
        const Shape* best = nullptr;
        for (std::size_t i = 0; i < layout.shapes.size(); ++i) {
            const Shape& s = layout.shapes[i];
            bool drawn = recorder.of(i).anything && !s.label.empty();
            if (drawn && s.role == heading && (!best || s.fontPixels > best->fontPixels)) best = &s;
        }
        if (best) return best->label;
    }
    return {};
}

// 12.346 becomes 12.35, while 12.001 rounds to 12 and is written as an integer. The 1e15 bound
// keeps the cast well inside the range of std::int64_t.
nlohmann::ordered_json number(double v) {
    double r = std::round(v * 100) / 100;  // a hundredth of a pixel is finer than anything drawn
    if (r == std::floor(r) && std::abs(r) < 1e15) return static_cast<std::int64_t>(r);
    return r;
}

nlohmann::ordered_json boxOf(const Rect& r) { return {number(r.x), number(r.y), number(r.w), number(r.h)}; }

nlohmann::ordered_json textOrNull(const std::string& s) {
    return s.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(s);
}

}  // namespace

// An object with several drawn shapes is found by its first in drawing order.
const DescribedThing* ScreenDescription::thingOf(const DisplayObject* object) const {
    for (const DescribedThing& t : things)
        if (t.object == object) return &t;
    return nullptr;
}

ScreenDescription describeScreen(Stage& stage, const TextMeasure& measure, const DrawExtras& extras) {
    Layout layout = layOut(stage, measure);
    RecordingPainter recorder(layout, measure);
    drawFrame(recorder, layout, extras);

    ScreenDescription d;
    // Runs parallel to layout.shapes. An entry stays empty for a shape the loop passes over, and
    // the texts below read their paths from here.
    std::vector<std::string> paths(layout.shapes.size());
    auto targets = tapTargets(stage);
    bool backdropSeen = false;
    for (std::size_t i = 0; i < layout.shapes.size(); ++i) {
        const Shape& s = layout.shapes[i];
        const auto& drawn = recorder.of(i);
        if (!drawn.anything || ArtBook::isMotion(s.object->art)) continue;  // a loop of life is no thing
        DescribedThing t;
        t.object = s.object;
        t.path = paths[i] = stage.pathOf(*s.object);
        t.label = s.label;
        t.role = s.role;
        std::string own = extras.art ? extras.art->fileFor(s.object->art) : std::string();
        // A shape may draw several files, so only the one the art book names for the object's own
        // art counts as its picture.
        for (const std::string& file : drawn.pictures)
            if (file == own) t.picture = extras.art->inArt(own);  // not the cell or the ring drawn around it
        t.box = s.box;
        for (const TapTarget& target : targets)
            if (target.object == s.object) t.hit = target.box;
        t.tappable = s.tappable;
        // Only the first backdrop that is drawn supplies these. If it is drawn plain, the backdrop
        // stays empty even when a later one has a picture.
        if (t.role == Role::Backdrop && !backdropSeen) {
            d.backdrop = t.picture;
            if (!t.picture.empty()) d.backdropPart = ArtBook::partOf(s.object->art);  // the design's part
        }
        backdropSeen = backdropSeen || t.role == Role::Backdrop;
        d.things.push_back(std::move(t));
    }
    for (const auto& text : recorder.texts) {
        // Turns the recorded pointer back into the shape's index, to look up its path. Text drawn
        // for a motion shape is still listed, but with an empty path.
        std::size_t i =
            text.shape ? static_cast<std::size_t>(text.shape - layout.shapes.data()) : paths.size();
        d.texts.push_back({text.text, text.pixels, text.box, i < paths.size() ? paths[i] : std::string()});
    }
    d.title = titleOf(layout, recorder);
    return d;
}

ScreenDescription describeScreen(Stage& stage, const DrawExtras& extras) {
    // The rough measure has no notion of weight, so bold is dropped here.
    return describeScreen(
        stage, [](const std::string& t, int px, double wrap, bool) { return roughMeasure(t, px, wrap); },
        extras);
}

// The given painter is asked only for text sizes; the drawing itself still goes to the recorder.
ScreenDescription describeScreen(Stage& stage, Painter& measuring, const DrawExtras& extras) {
    return describeScreen(
        stage,
        [&measuring](const std::string& t, int px, double wrap, bool bold) {
            return measuring.measureText(t, px, wrap, bold);
        },
        extras);
}

// ordered_json keeps keys in the order they are inserted, so the order of the statements is the
// order of the output.
nlohmann::ordered_json toJson(const ScreenDescription& d) {
    using J = nlohmann::ordered_json;
    J j;
    j["title"] = textOrNull(d.title);
    j["backdrop"] = {
        {"picture", textOrNull(d.backdrop)                              },
        {"part",    d.backdropPart ? boxOf(*d.backdropPart) : J(nullptr)}
    };
    // Made as an array from the start, so a screen without texts gives [] and not null; the things
    // below do the same.
    J texts = J::array();
    for (const DescribedText& t : d.texts)
        texts.push_back({
            {"text", t.text            },
            {"size", t.size            },
            {"box",  boxOf(t.box)      },
            {"path", textOrNull(t.path)}
        });
    j["texts"] = std::move(texts);
    J things = J::array();
    for (const DescribedThing& t : d.things)
        things.push_back({
            {"path",     t.path                            },
            {"label",    t.label                           },
            {"role",     std::string(roleWord(t.role))     },
            {"picture",  textOrNull(t.picture)             },
            {"box",      boxOf(t.box)                      },
            {"hit",      t.hit ? boxOf(*t.hit) : J(nullptr)},
            {"tappable", t.tappable                        }
        });
    j["things"] = std::move(things);
    return j;
}

// An object that is on the stage but was not drawn in this description gives none, as does a path
// that finds nothing.
std::optional<Rect> drawnBox(Stage& stage, const ScreenDescription& d, std::string_view path) {
    const DescribedThing* t = d.thingOf(stage.findPath(path));
    if (!t) return std::nullopt;
    return t->box;
}

}  // namespace mirlox
