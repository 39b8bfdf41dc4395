#pragma once
// A browser that only records the links it is given (tests and headless play), refusing anything but http and
// https links as every browser does; the desktop's own is in desktop_services/desktop_browser.h.
#include <string>
#include <string_view>
#include <vector>

#include "../log.h"
#include "services.h"

namespace mirlox {

// A link as it may appear in a log line: cut to a sane length, control characters shown as '?'.
std::string linkForLog(std::string_view url);

class RecordingBrowser : public Browser {
  public:
    explicit RecordingBrowser(Log& log) : log(log) {}
    bool open(std::string_view url) override;
    const std::vector<std::string>& opened() const { return links; }

  private:
    Log& log;
    std::vector<std::string> links;
};

}  // namespace mirlox
