#pragma once
// The application's lifecycle in a browser tab: the page reports the tab hidden or shown as focus loss and
// gain and the back gesture as the back key; keeping the screen awake takes the screen wake lock; the end
// of the game shows "Play again", since a page cannot close itself.
#include <string>

#include "platform/services/services.h"

namespace mirlox {

class WebLifecycle : public Lifecycle {
  public:
    // `deviceArch`: "ARM" on a touch-first device (or as the page's address says), else empty.
    explicit WebLifecycle(std::string deviceArch);

    std::string architecture() const override { return arch; }
    void keepScreenAwake(bool on) override;
    void exitApplication() override;
    bool exitRequested() const override { return requested; }

    void reportFocusLost();
    void reportFocusGained();
    // True when a handler kept the back key (the page then stays where it is).
    bool reportBackKey();

  private:
    std::string arch;
    bool awake = false;
    bool exitStarted = false;
    bool requested = false;
    bool focused = true;
};

}  // namespace mirlox
