#pragma once
// The keyboard's focus: one tap target at a time, moved with Tab and the arrow keys, tapped with Enter.
#include <memory>
#include <vector>

#include "tap_targets.h"

namespace mirlox {

class KeyFocus {
  public:
    // The focused object if it is still one of `targets`, else nullptr.
    DisplayObject* current(const std::vector<TapTarget>& targets) const;
    // Tab: the next target in reading order (top to bottom, left to right), wrapping round; back for
    // Shift+Tab.
    void step(const std::vector<TapTarget>& targets, bool forward);
    // An arrow key: the nearest target whose centre lies that way (dx, dy one of -1, 0, 1).
    void move(const std::vector<TapTarget>& targets, int dx, int dy);
    void clear() { focused.reset(); }

  private:
    std::weak_ptr<DisplayObject> focused;
};

}  // namespace mirlox
