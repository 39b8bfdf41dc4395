#pragma once
// Google Analytics 4 over its measurement protocol from the browser: each screen view and event is one
// fetch() with keepalive, so a hit sent as the page goes away still leaves. Event mapping:
// analytics_events.h.
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/services/services.h"

namespace mirlox {

struct FetchAnalyticsSettings {
    std::string measurementId;
    std::string apiSecret;  // never logged
    std::string clientId;   // stable per install
    std::string endpoint = "https://www.google-analytics.com/mp/collect";
};

class FetchAnalytics : public Analytics {
  public:
    FetchAnalytics(Log& log, FetchAnalyticsSettings settings);

    // Present when both a measurement id and an API secret are configured.
    bool present() const override { return ready; }
    void createTracker(std::string_view trackingId) override;
    void screenView(std::string_view name) override;
    void event(std::string_view category, std::string_view action, std::string_view label) override;

  private:
    void send(const std::string& eventJson);

    Log& log;
    FetchAnalyticsSettings settings;
    std::string trackingId;
    bool ready = false;
    bool noFetchLogged = false;
};

}  // namespace mirlox
