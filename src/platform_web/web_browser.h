#pragma once
// Links from the game open in a new tab of the same browser; only http and https links.
#include "platform/log.h"
#include "platform/services/services.h"

namespace mirlox {

class WebBrowser : public Browser {
  public:
    explicit WebBrowser(Log& log) : log(log) {}
    bool open(std::string_view url) override;

  private:
    Log& log;
};

}  // namespace mirlox
