#include "web_lifecycle.h"

#include "page_calls.h"

namespace mirlox {

// A browser tab does not say which processor it runs on; "wasm" stands for it unless the page says "ARM".
WebLifecycle::WebLifecycle(std::string deviceArch)
    : arch(deviceArch.empty() ? "wasm" : std::move(deviceArch)) {}

void WebLifecycle::keepScreenAwake(bool on) {
    if (on == awake) return;
    awake = on;
    page::keepScreenAwake(on);
}

void WebLifecycle::exitApplication() {
    if (exitStarted) return;  // a handler of `exiting` may ask again; the notification goes out once
    exitStarted = true;
    exiting.fire();
    requested = true;
    page::showEnded();
}

// visibilitychange and pagehide both come when a tab goes away: the game hears one loss and one gain.
void WebLifecycle::reportFocusLost() {
    if (!focused) return;
    focused = false;
    focusLost.fire();
}

void WebLifecycle::reportFocusGained() {
    if (focused) return;
    focused = true;
    focusGained.fire();
}

bool WebLifecycle::reportBackKey() {
    BackKey key;
    backKey.fire(key);
    return key.suppressDefault;
}

}  // namespace mirlox
