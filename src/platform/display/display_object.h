#pragma once
// A node of the display list: a named object with its look properties, its children and its notifications.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "role.h"

namespace mirlox {

class Stage;

// A rectangle in an object's own units, relative to its origin.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
};

// Handlers are kept under a key: adding a handler under a key that is already there changes nothing,
// so wiring the same handler twice still gives one call per notification.
template <class... Args>
class Notifier {
  public:
    using Fn = std::function<void(Args...)>;
    bool add(std::string key, Fn fn) {
        for (auto& h : handlers)
            if (h.first == key) return false;
        handlers.emplace_back(std::move(key), std::move(fn));
        return true;
    }
    bool remove(std::string_view key) {
        for (auto it = handlers.begin(); it != handlers.end(); ++it)
            if (it->first == key) {
                handlers.erase(it);
                return true;
            }
        return false;
    }
    bool has(std::string_view key) const {
        for (auto& h : handlers)
            if (h.first == key) return true;
        return false;
    }
    bool empty() const { return handlers.empty(); }
    std::size_t size() const { return handlers.size(); }
    void clear() { handlers.clear(); }
    // Calls every handler; a copy is taken first, so a handler may add or remove handlers.
    void fire(Args... args) const {
        auto copy = handlers;
        for (auto& h : copy) h.second(args...);
    }

  private:
    std::vector<std::pair<std::string, Fn>> handlers;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    explicit DisplayObject(std::string name = {});
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    bool visible = true;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double alpha = 1;
    Rect bounds;               // where the object itself can be hit, in its own units
    bool tapsIgnored = false;  // the object and everything inside it ignore taps
    Role role = Role::None;    // what the object is to the player (a hotspot, an item...), for the front end
    std::string caption;       // a short text the front end may draw on or beside the object
    std::string art;           // the picture that stands for the object, as the front end's art book names it
    bool ready = false;        // a place to use an item whose item is in hand: the front end rings it

    DisplayObject* parent() const { return parentObject; }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return kids; }

    // Adds `child` on top (or at `index`), taking it out of its previous parent first.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    // Takes `child` out; nullptr when it is not a child of this object.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    void removeChildren();
    // Makes `wanted` (distinct, none null) the children, in that order. A child that stays is not taken out
    // and put back, so it is told nothing; one that goes is told it left, one that comes that it arrived.
    void setChildren(std::vector<std::shared_ptr<DisplayObject>> wanted);
    std::size_t indexOf(const DisplayObject& child) const;  // children().size() when absent

    DisplayObject* child(std::string_view childName) const;  // first direct child of that name
    DisplayObject* find(std::string_view objectName);        // this object or a descendant, depth first
    template <class T>
    T* findAs(std::string_view objectName) {
        return dynamic_cast<T*>(find(objectName));
    }

    // Visible itself and through all its ancestors.
    bool shownOnScreen() const;
    // Not ignoring taps itself, and no ancestor ignores taps.
    bool takesTaps() const;
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }

    Notifier<DisplayObject&> tapped;   // a completed tap (press and release on this object or inside it)
    Notifier<DisplayObject&> pressed;  // a press on this object or inside it
    Notifier<> added;                  // the object came onto the stage
    Notifier<> removed;                // the object left the stage

    virtual void onPressState() {}  // press and release move a button between its looks
    virtual void onReleaseState() {}

  protected:
    virtual void enteredStage() {}
    virtual void leftStage() {}

  private:
    friend class Stage;
    void notifyAdded();
    void notifyRemoved();

    DisplayObject* parentObject = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> kids;
    bool isStage = false;
};

}  // namespace mirlox
