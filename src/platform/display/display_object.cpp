/*
 * Keeps a tree in which parents share ownership of their children and each child points back with
 * a plain pointer. Both sides must change together, since being on the stage is worked out by
 * following the back pointers to the root. An object that arrives or leaves is told together with
 * its subtree, after its own parent link has changed. A mere change of order is reported to the
 * stage alone.
 */
#include "display_object.h"

#include <algorithm>

#include "stage.h"

namespace mirlox {

DisplayObject::DisplayObject(std::string n) : name(std::move(n)) {}

DisplayObject::~DisplayObject() {
    // A child may outlive its parent through another shared pointer, so its back pointer must not
    // be left dangling.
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
            // Erasing an earlier child shifts the rest down. Moving A to index 2 in A, B, C
            // becomes index 1 after the erase and gives B, A, C, with A still just before C.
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
    // The shared pointer is moved into the list on the next line, so the object has to be reached
    // another way for its notification.
    DisplayObject* raw = child.get();
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (onStage()) raw->notifyAdded();
}

std::shared_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject& child) {
    auto it = std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == &child; });
    if (it == kids.end()) return nullptr;
    // The list may hold the last reference, so this copy keeps the object alive through its
    // notification and back to the caller.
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
        // Asked again on each round, because a handler told of the previous removal may have taken
        // this object off the stage.
        bool wasOnStage = onStage();
        kids.pop_back();
        keep->parentObject = nullptr;
        if (wasOnStage) keep->notifyRemoved();
    }
}

void DisplayObject::setChildren(std::vector<std::shared_ptr<DisplayObject>> wanted) {
    const bool wasOnStage = onStage();
    std::vector<const DisplayObject*> staying;
    for (const auto& w : wanted)
        if (w->parentObject == this) staying.push_back(w.get());
    // Sorted so that each old child can be looked up by binary search instead of a scan of the
    // wanted list.
    std::sort(staying.begin(), staying.end());
    auto stays = [&](const DisplayObject* o) {
        return std::binary_search(staying.begin(), staying.end(), o);
    };
    // those that go, from the last to the first as removeChildren tells them
    std::vector<std::shared_ptr<DisplayObject>> old = std::move(kids);
    kids.clear();
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        if (stays(it->get())) continue;
        (*it)->parentObject = nullptr;
        if (wasOnStage) (*it)->notifyRemoved();
    }
    // The newcomers must be noted before the parent pointers are set below, after which they look
    // the same as the children that stayed. They are told only once the whole list is in place.
    std::vector<DisplayObject*> coming;
    for (const auto& w : wanted) {
        if (w->parentObject == this) continue;
        if (w->parentObject) w->parentObject->removeChild(*w);  // taken from another parent first
        coming.push_back(w.get());
    }
    kids = std::move(wanted);
    for (auto& kid : kids) kid->parentObject = this;
    if (!onStage()) return;
    for (DisplayObject* c : coming)
        if (c->parentObject == this) c->notifyAdded();
    // Children that merely changed places send no notification, so without this the stage would go
    // on ticking clips in the old order.
    if (Stage* on = stage()) on->orderChanged();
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
    // The Stage constructor sets this flag, so the cast is valid whenever the flag is true. A
    // detached tree ends at an ordinary object and gives nullptr.
    return o->isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

// Parents are told before their children. The object must be owned by a shared pointer, or
// shared_from_this throws; holding one here lets a handler drop the other references.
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
    // Handlers may change the child list while it is walked, hence the copy, and a child that has
    // since moved elsewhere is skipped.
    auto copy = kids;
    for (auto& kid : copy)
        if (kid->parentObject == this) kid->notifyRemoved();
    leftStage();
    removed.fire();
}

}  // namespace mirlox
