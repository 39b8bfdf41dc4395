#include "episode_timeline.h"

namespace mirlox {

namespace {

std::shared_ptr<DisplayObject> makeShape(const ObjectInfo& info) {
    std::shared_ptr<DisplayObject> shape;
    switch (info.kind) {
        case ObjectKind::hotspot: {
            auto button = std::make_shared<StateButton>(std::string(info.name));
            button->up.alpha = 0;  // the art's invisible tap area
            button->role = "hotspot";
            shape = button;
            break;
        }
        case ObjectKind::button:
            shape = std::make_shared<StateButton>(std::string(info.name));
            shape->role = "hotspot";
            break;
        case ObjectKind::prop:
            shape = std::make_shared<DisplayObject>(std::string(info.name));
            shape->role = "prop";
            break;
        case ObjectKind::slot:
            shape = std::make_shared<DisplayObject>(std::string(info.name));
            shape->role = "item";
            break;
    }
    return shape;
}

}  // namespace

EpisodeTimeline::EpisodeTimeline(PackageContent content, Platform& platform)
    : m(std::move(content), platform.log, platform.audio, &platform.stores),
      clip(std::make_shared<Clip>(std::string(m.content().params.name), m.content().names.lastFrame)),
      shapes(m.content().names.objects.size()),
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
    clip->tapped.add("episode", [this](DisplayObject& target) { onTapped(target); });
    mirror();
}

EpisodeTimeline::~EpisodeTimeline() {
    clip->added.remove("episode");
    clip->removed.remove("episode");
    clip->tapped.remove("episode");
    stopTicks();
}

void EpisodeTimeline::run(Host& host, const std::string& customstart) {
    m.run(host, customstart);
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
        mirror();
    });
}

void EpisodeTimeline::stopTicks() {
    if (tickingOn) tickingOn->ticked.remove(tickKey);
    tickingOn = nullptr;
}

void EpisodeTimeline::onTapped(DisplayObject& target) {
    DisplayObject* object = &target;
    while (object && object->parent() != clip.get()) object = object->parent();
    if (!object) return;
    if (auto id = m.objectNamed(object->name)) {
        m.tap(*id);
        mirror();
    }
}

void EpisodeTimeline::mirror() {
    const EpisodeState& s = m.state;
    clip->visible = s.shown;
    if (s.frame >= 1 && s.frame != clip->currentFrame()) clip->stopAt(s.frame);

    std::vector<DisplayObject*> wanted;
    for (std::size_t i = 0; i < s.objects.size(); ++i) {
        if (!s.objects[i].live) continue;
        if (!shapes[i]) shapes[i] = makeShape(m.content().names.objects[i]);
        wanted.push_back(shapes[i].get());
    }
    const auto& kids = clip->children();
    bool same = kids.size() == wanted.size();
    for (std::size_t i = 0; same && i < kids.size(); ++i) same = kids[i].get() == wanted[i];
    if (!same) {
        clip->removeChildren();
        for (std::size_t i = 0; i < s.objects.size(); ++i)
            if (s.objects[i].live) clip->addChild(shapes[i]);
    }
    for (std::size_t i = 0; i < s.objects.size(); ++i) {
        if (!s.objects[i].live) continue;
        shapes[i]->visible = s.objects[i].visible;
        if (auto* button = dynamic_cast<StateButton*>(shapes[i].get()))
            button->over.alpha = s.objects[i].overClear ? 0 : 1;
    }
}

}  // namespace mirlox
