/*
 * Settles the architecture name once at construction, then passes exit requests and back key
 * presses on to the handlers of their notifications.
 */
#include "desktop_lifecycle.h"

#include <sys/utsname.h>

namespace mirlox {

std::string architectureName(std::string_view machine) {
    if (machine == "x86_64" || machine == "amd64") return "x86_64";
    // "i686" passes: four characters, an 'i', a '6' within '3' to '6', then "86".
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86" && machine[1] >= '3' &&
        machine[1] <= '6')
        return "x86";
    if (machine.starts_with("arm") || machine.starts_with("aarch64")) return "ARM";
    return std::string(machine);
}

DesktopLifecycle::DesktopLifecycle(std::string deviceArch) : arch(std::move(deviceArch)) {
    if (!arch.empty()) return;
    utsname name{};
    arch = uname(&name) == 0 ? architectureName(name.machine) : "unknown";
}

std::string DesktopLifecycle::architecture() const { return arch; }

void DesktopLifecycle::exitApplication() {
    if (exitStarted) return;  // a handler of `exiting` may ask again; the notification goes out once
    exitStarted = true;
    exiting.fire();
    // Set last, so exitRequested() stays false while the handlers of `exiting` run.
    requested = true;
}

bool DesktopLifecycle::reportBackKey() {
    BackKey key;
    backKey.fire(key);
    return key.suppressDefault;
}

}  // namespace mirlox
