#include "episode_look/scene_dressing.h"

namespace mirlox {

namespace {

// The episodes' animations are made for 24 frames a second: a run longer than two seconds of them gets the
// hint that holding speeds it up.
constexpr int longRunTicks = 2 * 24;

// What the art would show of an object of that kind.
const char* kindRole(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::prop: return "prop";
        case ObjectKind::slot: return "item";
        default: return "hotspot";
    }
}

// A part of the scene around the episode's objects: drawn, never tapped.
std::shared_ptr<DisplayObject> scenePart(std::string name, std::string role) {
    auto part = std::make_shared<DisplayObject>(std::move(name));
    part->role = std::move(role);
    part->tapsIgnored = true;
    return part;
}

void place(DisplayObject& object, const Rect& box) {
    object.x = box.x;
    object.y = box.y;
    object.bounds = {0, 0, box.w, box.h};
}

}  // namespace

SceneDressing::SceneDressing(const PackageContent& content, PackageLook look)
    : look(content, look),
      backdrop(scenePart("scene_backdrop", "backdrop")),
      strip(scenePart("inventory_strip", "panel")),
      caption(scenePart("scene_caption", "caption")),
      progress(scenePart("scene_progress", "indicator")),
      speedHint(scenePart("speed_hint", "advice")),
      mark(scenePart("hint_mark", "hint")) {
    speedHint->caption = "Hold Space (or press and hold) to speed up";
}

// Where and how each live object is drawn, and the scene around them.
void SceneDressing::dress(const EpisodeMachine& m, std::span<const std::shared_ptr<DisplayObject>> shapes) {
    const EpisodeState& s = m.state;
    bool started = false;
    if (!s.playing) {
        runStarts = true;
    } else if (runStarts) {
        playStart = s.frame;
        runStarts = false;
        started = true;
    }
    const SceneLayout& layout = look.of(m, playStart);
    look.restartAhead();  // a changed value: its taps lead elsewhere
    if (started) runLength = layout.runTicks;
    for (std::size_t i = 0; i < s.objects.size() && i < shapes.size(); ++i) {
        if (!s.objects[i].live || !shapes[i]) continue;
        DisplayObject& shape = *shapes[i];
        const ObjectLook& o = layout.objects[i];
        shape.alpha = o.drawn ? 1 : 0;  // an invisible tap area that nobody listens to stays invisible
        place(shape, o.drawn ? o.box : Rect{});
        shape.role = o.drawn ? o.role : kindRole(m.content().names.objects[i].kind);
        shape.caption = o.caption;
    }
    bool scene = layout.shown;
    backdrop->visible = strip->visible = scene;
    place(*backdrop, {0, 0, sceneArea::width, sceneArea::height});
    backdrop->caption = layout.area;
    place(*strip, layout.stripBox);
    strip->caption = layout.holding ? "Inventory" : "Inventory (empty)";
    caption->visible = scene && !layout.moving;
    caption->caption = layout.caption;
    place(*caption, layout.captionBox);
    progress->visible = scene && layout.moving;
    progress->caption = layout.restsAt.empty() ? std::string() : "\u2192 " + layout.restsAt;
    place(*progress, layout.progressBox);
    speedHint->visible = scene && layout.moving && runLength > longRunTicks;
    place(*speedHint, layout.hintBox);
    dressMark(m, layout);
}

void SceneDressing::markStep(EpisodeHint::Kind kind, ObjId object, int taps) {
    markKind = kind;
    markObject = object;
    markTaps = taps;
}

// The walkthrough's mark: on the object to tap, named by its label ("→ The hall" reads "Tap → The hall").
void SceneDressing::dressMark(const EpisodeMachine& m, const SceneLayout& layout) {
    const std::string left = " \u00b7 " + std::to_string(markTaps) + (markTaps == 1 ? " tap left" : " taps left");
    const bool onObject = markKind == EpisodeHint::Kind::tap && markObject < layout.objects.size() &&
                          m.state.objects[markObject].live && layout.objects[markObject].drawn;
    mark->visible = layout.shown && (onObject || markKind == EpisodeHint::Kind::wait);
    if (onObject) {
        std::string label = layout.objects[markObject].caption;
        if (label.starts_with("\u2192 ")) label.erase(0, std::string("\u2192 ").size());
        if (label.empty()) label = std::string(m.content().names.objects[markObject].name);
        mark->caption = "Tap \u2192 " + label + left;
        place(*mark, layout.objects[markObject].box);
    } else {
        mark->caption = "Wait: the scene plays on" + left;
        place(*mark, layout.captionBox);
    }
}

}  // namespace mirlox
