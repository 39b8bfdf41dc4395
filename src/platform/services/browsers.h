#pragma once
// The browsers of a desktop: one that hands web links to the desktop's opener, and one that only records
// them (tests and headless play). Both refuse anything but http and https links.
#include <string>
#include <string_view>
#include <vector>

#include "../log.h"
#include "services.h"

namespace mirlox {

// A link as it may appear in a log line: cut to a sane length, control characters shown as '?'.
std::string linkForLog(std::string_view url);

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
