#include "display_object.h"

#include <algorithm>

#include "stage.h"

namespace mirlox {

DisplayObject::DisplayObject(std::string n) : name(std::move(n)) {}

DisplayObject::~DisplayObject() {
    for (auto& kid : kids) kid->parentObject = nullptr;
}

void DisplayObject::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), kids.size());
}

void DisplayObject::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child || child.get() == this) return;
    if (child->parentObject) {
        // Moving within the same parent keeps the object on the stage: no removal notification.
        DisplayObject* old = child->parentObject;
        auto it = std::find(old->kids.begin(), old->kids.end(), child);
        bool wasOnStage = old->onStage();
        if (it != old->kids.end()) {
            std::size_t oldIndex = static_cast<std::size_t>(it - old->kids.begin());
            old->kids.erase(it);
            if (old == this && oldIndex < index) --index;
        }
        child->parentObject = nullptr;
        if (old != this && wasOnStage) child->notifyRemoved();
        if (old == this) {
            index = std::min(index, kids.size());
            child->parentObject = this;
            kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
            if (Stage* on = stage()) on->orderChanged();
            return;
        }
    }
    index = std::min(index, kids.size());
    child->parentObject = this;
    DisplayObject* raw = child.get();
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (onStage()) raw->notifyAdded();
}

std::shared_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject& child) {
    auto it = std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == &child; });
    if (it == kids.end()) return nullptr;
    auto keep = *it;
    bool wasOnStage = onStage();
    kids.erase(it);
    keep->parentObject = nullptr;
    if (wasOnStage) keep->notifyRemoved();
    return keep;
}

// From the last child to the first, each told as removeChild tells it; taken off the back, where no search is
// needed (a scene's clip holds every object the frame shows).
void DisplayObject::removeChildren() {
    while (!kids.empty()) {
        auto keep = std::move(kids.back());
        bool wasOnStage = onStage();
        kids.pop_back();
        keep->parentObject = nullptr;
        if (wasOnStage) keep->notifyRemoved();
    }
}

std::size_t DisplayObject::indexOf(const DisplayObject& child) const {
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == &child) return i;
    return kids.size();
}

DisplayObject* DisplayObject::child(std::string_view childName) const {
    for (auto& kid : kids)
        if (kid->name == childName) return kid.get();
    return nullptr;
}

DisplayObject* DisplayObject::find(std::string_view objectName) {
    if (name == objectName) return this;
    for (auto& kid : kids)
        if (auto* hit = kid->find(objectName)) return hit;
    return nullptr;
}

bool DisplayObject::shownOnScreen() const {
    for (const DisplayObject* o = this; o; o = o->parentObject)
        if (!o->visible) return false;
    return true;
}

bool DisplayObject::takesTaps() const {
    for (const DisplayObject* o = this; o; o = o->parentObject)
        if (o->tapsIgnored) return false;
    return true;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return o->isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

void DisplayObject::notifyAdded() {
    auto keep = shared_from_this();
    enteredStage();
    added.fire();
    auto copy = kids;
    for (auto& kid : copy)
        if (kid->parentObject == this) kid->notifyAdded();
}

void DisplayObject::notifyRemoved() {
    auto keep = shared_from_this();
    auto copy = kids;
    for (auto& kid : copy)
        if (kid->parentObject == this) kid->notifyRemoved();
    leftStage();
    removed.fire();
}

}  // namespace mirlox
