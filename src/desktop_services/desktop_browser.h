#pragma once
// The desktop's browser: hands web links to the desktop's opener; anything but an http or https link is
// refused with one log line.
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/services/services.h"

namespace mirlox {

class DesktopBrowser : public Browser {
  public:
    // `opener` is the program given the link as its only argument, found on PATH unless it holds a '/'.
    explicit DesktopBrowser(Log& log, std::string opener = "xdg-open");
    // Starts the opener without a shell and without waiting for it.
    bool open(std::string_view url) override;

  private:
    Log& log;
    std::string opener;
};

}  // namespace mirlox
