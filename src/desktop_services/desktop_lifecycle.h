#pragma once
// The application's lifecycle on a desktop: the window front end (or the headless runner) reports focus
// and the back key here and polls exitRequested() to know when to stop.
#include <string>
#include <string_view>

#include "platform/services/services.h"

namespace mirlox {

// The plain name of a uname(2) machine: "x86_64" for x86_64/amd64, "x86" for i386 to i686, "ARM" for
// every arm* and aarch64/arm64 (the shell only asks "is it ARM?"), any other machine as it stands.
std::string architectureName(std::string_view machine);

class DesktopLifecycle : public Lifecycle {
  public:
    // A non-empty `deviceArch` (the --device-arch setting) stands in for the machine's own architecture.
    explicit DesktopLifecycle(std::string deviceArch = {});

    std::string architecture() const override;
    void keepScreenAwake(bool on) override { awake = on; }
    bool screenAwake() const { return awake; }  // what the front end should do about the screen saver
    void exitApplication() override;
    bool exitRequested() const override { return requested; }

    void reportFocusLost() { focusLost.fire(); }
    void reportFocusGained() { focusGained.fire(); }
    // True when a handler suppressed the back key's default (the app then stays open).
    bool reportBackKey();

  private:
    std::string arch;
    bool awake = false;
    bool exitStarted = false;
    bool requested = false;
};

}  // namespace mirlox
