// The window playing the whole platform; apart, so a program that plays a bare stage links no more than that.
#include "window_front_end.h"

namespace mirlox {

WindowFrontEnd::WindowFrontEnd(Platform& platform, AppCallbacks callbacks, WindowSettings settings)
    : WindowFrontEnd(
          platform.stage, platform.clock, platform.log, [&platform] { platform.tick(); },
          std::move(callbacks), std::move(settings)) {}

}  // namespace mirlox
