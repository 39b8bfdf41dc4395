#pragma once
// The keyboard's focus: one tap target at a time, moved with Tab and the arrow keys, tapped with Enter.
#include <memory>
#include <vector>

#include "tap_targets.h"

namespace mirlox {

// The targets in reading order (top to bottom, left to right): the order Tab visits them in.
std::vector<const TapTarget*> readingOrder(const std::vector<TapTarget>& targets);

// A gamepad's D-pad or stick pushed toward (dx, dy) from the target `from`: the nearest other target by
// centre distance whose centre lies within 45 degrees of that direction; nullptr when none does.
const TapTarget* nearestToward(const std::vector<TapTarget>& targets, const TapTarget& from, double dx,
                               double dy);

class KeyFocus {
  public:
    // The focused object if it is still one of `targets`, else nullptr.
    DisplayObject* current(const std::vector<TapTarget>& targets) const;
    // Tab: the next target in reading order (top to bottom, left to right), wrapping round; back for
    // Shift+Tab.
    void step(const std::vector<TapTarget>& targets, bool forward);
    // An arrow key: the nearest target whose centre lies that way (dx, dy one of -1, 0, 1).
    void move(const std::vector<TapTarget>& targets, int dx, int dy);
    // A gamepad's push toward (dx, dy): nearestToward() from the focused target; from nothing, the first.
    void aim(const std::vector<TapTarget>& targets, double dx, double dy);
    // Focus on `object` (a screen reader's or a gamepad's choice), whether or not it is a target now.
    void focusOn(DisplayObject& object) { focused = object.weak_from_this(); }
    void clear() { focused.reset(); }

  private:
    std::weak_ptr<DisplayObject> focused;
};

}  // namespace mirlox
