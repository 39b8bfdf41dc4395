#include "episode_timeline.h"

namespace mirlox {

namespace {

// What the art would show of an object of that kind.
const char* kindRole(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::prop: return "prop";
        case ObjectKind::slot: return "item";
        default: return "hotspot";
    }
}

std::shared_ptr<DisplayObject> makeShape(const ObjectInfo& info) {
    std::shared_ptr<DisplayObject> shape;
    switch (info.kind) {
        case ObjectKind::hotspot: {
            auto button = std::make_shared<StateButton>(std::string(info.name));
            button->up.alpha = 0;  // the art's invisible tap area
            shape = button;
            break;
        }
        case ObjectKind::button:
            shape = std::make_shared<StateButton>(std::string(info.name));
            break;
        case ObjectKind::prop:
        case ObjectKind::slot:
            shape = std::make_shared<DisplayObject>(std::string(info.name));
            break;
    }
    shape->role = kindRole(info.kind);
    return shape;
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

EpisodeTimeline::EpisodeTimeline(PackageContent content, Platform& platform)
    : m(std::move(content), platform.log, platform.audio, &platform.stores),
      clip(std::make_shared<Clip>(std::string(m.content().params.name), m.content().names.lastFrame)),
      shapes(m.content().names.objects.size()),
      look(m.content()),
      backdrop(scenePart("scene_backdrop", "backdrop")),
      strip(scenePart("inventory_strip", "panel")),
      caption(scenePart("scene_caption", "caption")),
      progress(scenePart("scene_progress", "indicator")),
      mark(scenePart("hint_mark", "hint")),
      tickKey("episode:" + std::string(m.content().params.name)) {
    clip->stopAt(1);  // the clip only shows the value's frame; it never plays by itself
    clip->added.add("episode", [this] {
        m.onAdded();
        if (m.state.watching) startTicks();
        mirror();
    });
    clip->removed.add("episode", [this] {
        stopTicks();
        m.onRemoved();
        mirror();
    });
    mirror();
}

EpisodeTimeline::~EpisodeTimeline() {
    clip->added.remove("episode");
    clip->removed.remove("episode");
    for (auto& shape : shapes)
        if (shape) shape->tapped.remove("episode");  // the clip may outlive the timeline on someone's stage
    stopTicks();
}

void EpisodeTimeline::run(Host& host, const std::string& customstart) {
    m.run(host, customstart);
    runStarts = true;
    mirror();
}

void EpisodeTimeline::setSnd(const std::string& what, double value) { m.setSnd(what, value); }

void EpisodeTimeline::startTicks() {
    Stage* stage = clip->stage();
    if (!stage || stage == tickingOn) return;
    stopTicks();
    tickingOn = stage;
    tickingOn->ticked.add(tickKey, [this] {
        m.tick();
        ticked();
        mirror();
    });
}

void EpisodeTimeline::stopTicks() {
    if (tickingOn) tickingOn->ticked.remove(tickKey);
    tickingOn = nullptr;
}

void EpisodeTimeline::onTapped(ObjId object) {
    playerTapped();
    m.tap(object);
    runStarts = true;
    mirror();
}

void EpisodeTimeline::mirror() {
    const EpisodeState& s = m.state;
    clip->visible = s.shown;
    if (s.frame >= 1 && s.frame != clip->currentFrame()) clip->stopAt(s.frame);

    std::vector<DisplayObject*> wanted{backdrop.get(), strip.get()};
    for (std::size_t i = 0; i < s.objects.size(); ++i) {
        if (!s.objects[i].live) continue;
        if (!shapes[i]) shapes[i] = makeShape(m.content().names.objects[i]);
        wanted.push_back(shapes[i].get());
    }
    wanted.push_back(caption.get());
    wanted.push_back(progress.get());
    wanted.push_back(mark.get());
    const auto& kids = clip->children();
    bool same = kids.size() == wanted.size();
    for (std::size_t i = 0; same && i < kids.size(); ++i) same = kids[i].get() == wanted[i];
    if (!same) {
        clip->removeChildren();
        clip->addChild(backdrop);
        clip->addChild(strip);
        for (std::size_t i = 0; i < s.objects.size(); ++i)
            if (s.objects[i].live) clip->addChild(shapes[i]);
        clip->addChild(caption);
        clip->addChild(progress);
        clip->addChild(mark);
    }
    std::vector<bool> wired(s.objects.size());
    for (const Attachment& a : s.attached) wired[a.object] = true;
    for (std::size_t i = 0; i < s.objects.size(); ++i) {
        if (!s.objects[i].live) continue;
        shapes[i]->visible = s.objects[i].visible;
        shapes[i]->tapsIgnored = s.objects[i].tapsIgnored;  // a tap there reaches what lies beneath
        if (auto* button = dynamic_cast<StateButton*>(shapes[i].get()))
            button->over.alpha = s.objects[i].overClear ? 0 : 1;
        if (!wired[i])
            shapes[i]->tapped.remove("episode");
        else
            shapes[i]->tapped.add("episode", [this, id = static_cast<ObjId>(i)](DisplayObject&) { onTapped(id); });
    }
    applyLook();
}

// Where and how each live object is drawn, and the scene around them.
void EpisodeTimeline::applyLook() {
    const EpisodeState& s = m.state;
    if (!s.playing) {
        runStarts = true;
    } else if (runStarts) {
        playStart = s.frame;
        runStarts = false;
    }
    const SceneLayout& layout = look.of(m, playStart);
    for (std::size_t i = 0; i < s.objects.size(); ++i) {
        if (!s.objects[i].live) continue;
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
    applyMark(layout);
}

void EpisodeTimeline::setMark(EpisodeHint::Kind kind, ObjId object, int taps) {
    markKind = kind;
    markObject = object;
    markTaps = taps;
    mirror();
}

// The walkthrough's mark: on the object to tap, named by its label ("→ The hall" reads "Tap → The hall").
void EpisodeTimeline::applyMark(const SceneLayout& layout) {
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
