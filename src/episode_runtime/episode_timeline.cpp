#include "episode_timeline.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/display/button.h"
#include "platform/display/stage.h"

namespace mirlox {

namespace {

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
    return shape;
}

// Whether two values show the same: everything the clip, its shapes and the look are made from. A tap or a
// host call is a change of its own (the look starts a new run of the timeline) and is always mirrored.
bool sameOnScreen(const EpisodeState& a, const EpisodeState& b) {
    // the objects byte for byte: a standing tick compares them all, and memcmp does that many at a time
    static_assert(std::is_trivially_copyable_v<ObjectState> &&
                  std::has_unique_object_representations_v<ObjectState>);
    auto sameObjects = [&] {
        return a.objects.size() == b.objects.size() &&
               (a.objects.empty() ||
                std::memcmp(a.objects.data(), b.objects.data(), a.objects.size() * sizeof(ObjectState)) == 0);
    };
    return a.frame == b.frame && a.playing == b.playing && a.shown == b.shown && a.watching == b.watching &&
           a.gamePart == b.gamePart && sameObjects() && a.attached == b.attached && a.flags == b.flags;
}

}  // namespace

EpisodeTimeline::EpisodeTimeline(PackageContent content, const EpisodeContext& context)
    : m(std::move(content), context.log, context.audio, &context.stores),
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
    if (dressing) dressing->interrupted();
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
        // most ticks of a standing scene change only the autosave's count: nothing on the screen to show
        // again
        if (!mirroredOnce || !sameOnScreen(m.state, mirrored) || (dressing && dressing->moving()))
            mirror();
        else if (dressing)
            dressing->idle(m);
    });
}

void EpisodeTimeline::stopTicks() {
    if (tickingOn) tickingOn->ticked.remove(tickKey);
    tickingOn = nullptr;
}

void EpisodeTimeline::onTapped(ObjId object) {
    playerTapped();
    m.tap(object);
    if (dressing) {
        dressing->tapped(object);
        dressing->interrupted();
    }
    mirror();
}

// Only what changed since the last mirror is shown again: the clip's children when an object comes or goes,
// and an object's shape when its own value or its wiring changed. The first mirror, and the first after a
// new dressing, shows everything.
void EpisodeTimeline::mirror() {
    const EpisodeState& s = m.state;
    clip->visible = s.shown;
    if (s.frame >= 1 && s.frame != clip->currentFrame()) clip->stopAt(s.frame);

    const std::size_t n = s.objects.size();
    const bool everything = !mirroredOnce || mirrored.objects.size() != n;
    wiredNow.assign(n, 0);
    for (const Attachment& a : s.attached) wiredNow[a.object] = 1;
    if (wiredShown.size() != n) wiredShown.assign(n, 0);

    bool cameOrWent = everything;
    auto showObject = [&](std::size_t i) {
        const ObjectState& o = s.objects[i];
        if (!everything && o.live != mirrored.objects[i].live) cameOrWent = true;
        if (!o.live) return;
        if (!shapes[i]) {
            shapes[i] = makeShape(m.content().names.objects[i]);
        } else if (!everything && o == mirrored.objects[i] && wiredNow[i] == wiredShown[i]) {
            return;  // shown as it is
        }
        DisplayObject& shape = *shapes[i];
        shape.visible = o.visible;
        shape.tapsIgnored = o.tapsIgnored;  // a tap there reaches what lies beneath
        const ObjectKind kind = m.content().names.objects[i].kind;
        if (kind == ObjectKind::hotspot || kind == ObjectKind::button)
            static_cast<StateButton&>(shape).over.alpha = o.overClear ? 0 : 1;
        if (!wiredNow[i])
            shape.tapped.remove("episode");
        else
            shape.tapped.add("episode", [this, id = static_cast<ObjId>(i)](DisplayObject&) { onTapped(id); });
        wiredShown[i] = wiredNow[i];
    };
    if (everything) {
        for (std::size_t i = 0; i < n; ++i) showObject(i);
    } else {
        // a tap changes a few objects of many: stretches that are byte for byte as shown are passed over
        constexpr std::size_t stretch = 32;
        for (std::size_t start = 0; start < n; start += stretch) {
            const std::size_t end = std::min(n, start + stretch);
            if (std::memcmp(&s.objects[start], &mirrored.objects[start],
                            (end - start) * sizeof(ObjectState)) == 0)
                continue;
            for (std::size_t i = start; i < end; ++i) showObject(i);
        }
        for (const Attachment& a : s.attached) showObject(a.object);  // wired or unwired without other change
        for (const Attachment& a : mirrored.attached) showObject(a.object);
    }
    if (cameOrWent) {
        // the clip holds the parts beneath, the live objects in their order, the parts above; the objects
        // that stay are left where they are
        std::vector<std::shared_ptr<DisplayObject>> wanted(beneath);
        for (std::size_t i = 0; i < n; ++i)
            if (s.objects[i].live) wanted.push_back(shapes[i]);
        wanted.insert(wanted.end(), above.begin(), above.end());
        clip->setChildren(std::move(wanted));
    }
    if (dressing) dressing->dress(m, shapes);
    mirrored = m.state;
    mirroredOnce = true;
}

void EpisodeTimeline::dressWith(std::unique_ptr<TimelineDressing> look) {
    dressing = std::move(look);
    mirroredOnce = false;  // the parts around the objects are new: everything is shown again
    markShown = {};        // a new dressing shows no mark yet
    beneath = dressing ? dressing->beneath() : std::vector<std::shared_ptr<DisplayObject>>{};
    above = dressing ? dressing->above() : std::vector<std::shared_ptr<DisplayObject>>{};
    mirror();
}

void EpisodeTimeline::setMark(const HintMark& mark) {
    // every tap takes the mark away, mostly where there is none: then nothing on the screen changes
    if (mark == markShown && mirroredOnce && sameOnScreen(m.state, mirrored)) return;
    markShown = mark;
    if (dressing) dressing->markStep(mark);
    mirror();
}

}  // namespace mirlox
