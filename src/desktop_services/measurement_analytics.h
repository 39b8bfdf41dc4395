#pragma once
// Google Analytics 4 over its measurement protocol. Screen views and events are queued and posted by one
// worker thread, so a tick never waits on the network. Event mapping: analytics_events.h.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>

#include "platform/log.h"
#include "platform/services/services.h"

namespace mirlox {

struct MeasurementSettings {
    std::string measurementId;
    std::string apiSecret;  // never logged
    std::string clientId;   // stable per install (newClientId() makes one); one per run when empty
    std::string endpoint = "https://www.google-analytics.com/mp/collect";
    std::size_t queueLimit = 100;              // hits waiting beyond this are dropped
    std::chrono::milliseconds exitWait{2000};  // how long the destructor lets pending hits go out
};

class MeasurementAnalytics : public Analytics {
  public:
    MeasurementAnalytics(Log& log, MeasurementSettings settings);
    ~MeasurementAnalytics() override;
    MeasurementAnalytics(const MeasurementAnalytics&) = delete;
    MeasurementAnalytics& operator=(const MeasurementAnalytics&) = delete;

    // Present when both a measurement id and an API secret are configured.
    bool present() const override { return ready; }
    // The tracking identifier is the measurement id the hits go to from now on.
    void createTracker(std::string_view trackingId) override;
    void screenView(std::string_view name) override;
    void event(std::string_view category, std::string_view action, std::string_view label) override;

    // A fresh client id in the service's usual form: a random number, a dot, the time in seconds.
    static std::string newClientId();

  private:
    void enqueue(nlohmann::json hit);
    void run();

    Log& log;
    const MeasurementSettings settings;
    std::string clientId;
    bool ready = false;

    std::mutex guard;
    std::condition_variable wake, idle;
    std::deque<nlohmann::json> queue;
    std::string trackingId;
    std::size_t inFlight = 0;
    bool stopping = false;
    bool dropping = false;
    std::atomic<bool> abandon{false};  // set at exit: the transfer under way gives up
    std::thread worker;
};

}  // namespace mirlox
