#include "stage.h"

#include <functional>

#include "clip.h"

namespace mirlox {

Stage::Stage() : DisplayObject("stage") { isStage = true; }

void Stage::resize(int w, int h) {
    width = w;
    height = h;
    resized.fire(w, h);
}

void Stage::tick() {
    if (clipsStale) {
        clips.clear();
        std::function<void(DisplayObject&)> collect = [&](DisplayObject& o) {
            for (auto& kid : o.children()) {
                // Adding a clip before descending into it puts parents ahead of their children in
                // the list.
                if (auto* clip = dynamic_cast<Clip*>(kid.get())) clips.push_back(clip);
                collect(*kid);
            }
        };
        collect(*this);
        clipsStale = false;
    }
    ticking = clips;  // the clips on the stage when the tick began; a script may change the display list
    inTick = true;
    for (Clip* clip : ticking)
        if (clip->stage() == this) clip->advance();  // a parent's script may have taken a child off
    inTick = false;
    ticking.clear();
    // Emptied after the loop and after ticking, since this may free clips that ticking pointed at.
    leftInTick.clear();
    ticked.fire();
}

void Stage::clipLeft(Clip& clip) {
    clipsStale = true;
    if (inTick) leftInTick.push_back(clip.shared_from_this());  // this tick's list still points at it
}

namespace {

// Goes from the last child to the first because later children are drawn on top, and tries a
// child's descendants before the child itself. A child's bounds do not limit its descendants,
// which may be hit outside them. With a child at x 100 and scaleX 2, a point at 130 becomes 15 in
// the child's units.
DisplayObject* hitIn(DisplayObject& o, double px, double py) {
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& kid = **it;
        // A zero scale is skipped here because the next line divides by it.
        if (!kid.visible || kid.tapsIgnored || kid.scaleX == 0 || kid.scaleY == 0) continue;
        double lx = (px - kid.x) / kid.scaleX, ly = (py - kid.y) / kid.scaleY;
        if (auto* hit = hitIn(kid, lx, ly)) return hit;
        if (kid.bounds.contains(lx, ly)) return &kid;
    }
    return nullptr;
}

void preOrder(DisplayObject& o, const std::function<void(DisplayObject&)>& visit) {
    visit(o);
    for (auto& kid : o.children()) preOrder(*kid, visit);
}

// The target and its ancestors, kept alive while their handlers run.
struct Chain {
    std::vector<DisplayObject*> objects;
    std::vector<std::shared_ptr<DisplayObject>> keep;
    explicit Chain(DisplayObject& target) {
        for (DisplayObject* o = &target; o; o = o->parent()) {
            objects.push_back(o);
            // The root is left out, so the stage itself need not be owned by a shared pointer. For
            // a target that is the root, keep stays empty.
            if (o->parent()) keep.push_back(o->shared_from_this());
        }
    }
};

}  // namespace

DisplayObject* Stage::hitTest(double px, double py) {
    double lx = (px - x) / (scaleX == 0 ? 1 : scaleX), ly = (py - y) / (scaleY == 0 ? 1 : scaleY);
    return hitIn(*this, lx, ly);
}

std::vector<DisplayObject*> Stage::drawOrder() {
    std::vector<DisplayObject*> order;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
        if (!o.visible) return;
        order.push_back(&o);
        for (auto& kid : o.children()) walk(*kid);
    };
    walk(*this);
    return order;
}

namespace {

// One name of a path: the object's name and, where it is given, which child of that name of its parent.
struct Step {
    std::string_view name;
    std::size_t nth = 0;  // from 1; 0: any of them
};

Step stepOf(std::string_view part) {
    auto hash = part.rfind('#');
    if (hash == std::string_view::npos || hash + 1 == part.size() || part[hash + 1] == '0') return {part};
    std::size_t nth = 0;
    for (char c : part.substr(hash + 1)) {
        if (c < '0' || c > '9' || nth > 100000) return {part};
        nth = nth * 10 + static_cast<std::size_t>(c - '0');
    }
    return {part.substr(0, hash), nth};
}

// Which child of its name `object` is among its parent's children (from 1), and how many have that name.
std::pair<std::size_t, std::size_t> placeAmongNamesakes(const DisplayObject& object) {
    const DisplayObject* parent = object.parent();
    if (!parent) return {1, 1};
    std::size_t at = 0, count = 0;
    for (auto& kid : parent->children())
        if (kid->name == object.name) {
            ++count;
            if (kid.get() == &object) at = count;
        }
    return {at, count};
}

bool matches(const DisplayObject& object, const Step& step) {
    return object.name == step.name && (step.nth == 0 || placeAmongNamesakes(object).first == step.nth);
}

}  // namespace

DisplayObject* Stage::findPath(std::string_view path) {
    std::vector<Step> steps;
    while (!path.empty()) {
        auto cut = path.find('/');
        auto part = path.substr(0, cut);
        if (!part.empty()) steps.push_back(stepOf(part));
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    if (steps.empty()) return nullptr;
    const bool fromStage = steps.front().name == name && steps.front().nth == 0;
    DisplayObject* topmost = nullptr;
    preOrder(*this, [&](DisplayObject& o) {
        if (!matches(o, steps.back())) return;
        const DisplayObject* at = &o;
        for (std::size_t i = steps.size() - 1; i > 0; --i) {
            at = at->parent();
            if (!at || !matches(*at, steps[i - 1])) return;
        }
        if (fromStage && at != this) return;
        if (o.shownOnScreen()) topmost = &o;  // later in drawing order is higher on the screen
    });
    return topmost;
}

std::string Stage::pathOf(const DisplayObject& object) const {
    std::vector<std::string> names;
    const DisplayObject* o = &object;
    for (; o && o != this; o = o->parent()) {
        auto [at, count] = placeAmongNamesakes(*o);
        // a name that reads as a numbered one ("a#2") keeps its own number apart by one of its own
        bool numbered = count > 1 || o->name.empty() || stepOf(o->name).nth != 0;
        names.push_back(numbered ? o->name + "#" + std::to_string(at) : o->name);
    }
    if (o != this) return {};
    std::string path = name;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += "/" + *it;
    return path;
}

void Stage::press(DisplayObject& target) {
    Moment moment(moments);
    if (!target.takesTaps() || target.stage() != this) return;
    Chain chain(target);
    pressedObject = chain.keep.empty() ? std::weak_ptr<DisplayObject>() : chain.keep.front();
    target.onPressState();
    for (DisplayObject* o : chain.objects) o->pressed.fire(target);
}

void Stage::release(DisplayObject& target) {
    Moment moment(moments);
    auto wasPressed = pressedObject.lock();
    // Cleared before the checks, so a release that is refused still ends the press.
    pressedObject.reset();
    if (!target.takesTaps() || target.stage() != this) return;
    Chain chain(target);
    // Runs before the comparison below, so the target gets its release state even when the press
    // was on another object.
    target.onReleaseState();
    if (wasPressed.get() != &target) return;  // a tap is a press and a release on the same object
    for (DisplayObject* o : chain.objects) {
        if (target.stage() != this) break;  // a handler took the target off the screen
        o->tapped.fire(target);
    }
}

void Stage::tap(DisplayObject& target) {
    Moment moment(moments);  // the press and the release are one moment
    if (target.parent()) {
        auto keep = target.shared_from_this();
        press(target);
        // A press handler may have taken the target off the stage, and then there is no release.
        if (target.stage() == this) release(target);
    }
}

void Stage::toStage(const DisplayObject& object, double& px, double& py) const {
    // Works from the object outwards: local x 10 in an object at x 5 with scaleX 2 gives 25, and a
    // parent at x 100 with scale 1 makes it 125.
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        px = o->x + px * o->scaleX;
        py = o->y + py * o->scaleY;
    }
}

void Stage::toLocal(const DisplayObject& object, double& px, double& py) const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = &object; o; o = o->parent()) chain.push_back(o);
    // The steps of toStage are undone in reverse, root first: 125 becomes 25 and then 10. A zero
    // scale divides by 1 instead.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const DisplayObject* o = *it;
        px = (px - o->x) / (o->scaleX == 0 ? 1 : o->scaleX);
        py = (py - o->y) / (o->scaleY == 0 ? 1 : o->scaleY);
    }
}

}  // namespace mirlox
